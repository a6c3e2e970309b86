#!/usr/bin/env bash
# Speaks one voice clip. STAMP is a file written by voice-stamps.sh (voice, speed, pitch, text);
# OUT becomes a mono 16-bit 22050 Hz WAV with the silence at both ends trimmed to a short pause
# and the level normalised, so that clips played back to back sound even.
#
# Usage: make-voice.sh STAMP OUT.wav
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 STAMP OUT.wav" >&2
  exit 2
fi
stamp=$1 out=$2
for tool in espeak-ng sox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "error: $tool is missing; run tools/setup.sh to install the content tools" >&2
    exit 1
  fi
done

voice='' speed='' pitch='' text=''
while IFS= read -r line; do
  case "$line" in
    voice\ *) voice=${line#voice } ;;
    speed\ *) speed=${line#speed } ;;
    pitch\ *) pitch=${line#pitch } ;;
    text\ *) text=${line#text } ;;
  esac
done <"$stamp"
if [ -z "$voice" ] || [ -z "$speed" ] || [ -z "$pitch" ] || [ -z "$text" ]; then
  echo "error: $stamp is not a complete voice stamp" >&2
  exit 1
fi

mkdir -p "$(dirname "$out")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf '%s\n' "$text" >"$tmp/words.txt"
espeak-ng -v "$voice" -s "$speed" -p "$pitch" -w "$tmp/raw.wav" -f "$tmp/words.txt"
# Trim leading and trailing silence, keep a short pause at the end, normalise to -1 dBFS.
sox "$tmp/raw.wav" -r 22050 -c 1 -b 16 "$tmp/clip.wav" \
  silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse pad 0.02 0.12 norm -1
mv -f "$tmp/clip.wav" "$out"
