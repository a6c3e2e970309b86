#!/usr/bin/env bash
# Speaks one voice clip with festival. STAMP is a file written by voice-stamps.sh (voice, speed,
# pitch, text); HINTS is the pronunciation list (word, tab, phones with stress digits); OUT
# becomes a mono 16-bit 22050 Hz WAV with the silence at both ends trimmed to a short pause and
# the level normalised, so that clips played back to back sound even.
#
# The voice is a festival voice name, the speed a speaking rate (1 is the voice's own, lower is
# slower) and the pitch a shift in semitones. A clip of one letter is said as the letter's name
# ("a" as in "day", not the article).
#
# Usage: make-voice.sh STAMP HINTS OUT.wav
#        make-voice.sh --script STAMP HINTS   (prints the festival script, speaks nothing)
set -euo pipefail

script_only=0
if [ "${1:-}" = --script ] && [ $# -eq 3 ]; then
  script_only=1
  set -- "$2" "$3" /dev/null
fi
if [ $# -ne 3 ]; then
  echo "usage: $0 STAMP HINTS OUT.wav | $0 --script STAMP HINTS" >&2
  exit 2
fi
stamp=$1 hints=$2 out=$3
tools=(festival sox)
[ "$script_only" -eq 1 ] && tools=()
for tool in "${tools[@]}"; do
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
number_re='^-?[0-9]+([.][0-9]+)?$'
if ! [[ "$voice" =~ ^[A-Za-z0-9_]+$ && "$speed" =~ $number_re && "$pitch" =~ $number_re ]]; then
  echo "error: $stamp: bad voice settings '$voice' '$speed' '$pitch'" >&2
  exit 1
fi

# A Scheme string literal holding $1.
scheme_string() {
  local s=${1//\\/\\\\}
  s=${s//\"/\\\"}
  printf '"%s"' "$s"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

{
  printf '(voice_%s)\n' "$voice"
  printf '(set! hts_engine_params (append hts_engine_params (list (list "-r" %s) (list "-fm" %s))))\n' \
    "$speed" "$pitch"
  if [ -f "$hints" ]; then
    while IFS=$'\t' read -r word phones || [ -n "$word" ]; do
      case "$word" in '' | '#'*) continue ;; esac
      if [ -z "$phones" ] || ! [[ "$phones" =~ ^[a-z]+[0-2]?(\ [a-z]+[0-2]?)*$ ]]; then
        echo "error: $hints: bad entry for '$word'" >&2
        exit 1
      fi
      printf '(lex.add.entry (list %s nil (lex.syllabify.phstress (quote (%s)))))\n' \
        "$(scheme_string "$word")" "$phones"
    done <"$hints"
  fi
  if [[ "$text" =~ ^[A-Za-z]$ ]]; then
    # Said as a noun, a letter is its name.
    printf '(set! clip (Utterance Words ((%s ((pos nn))))))\n' "${text,,}"
  else
    printf '(set! clip (Utterance Text %s))\n' "$(scheme_string "$text")"
  fi
  printf '(utt.synth clip)\n'
  printf '(utt.save.wave clip %s (quote riff))\n' "$(scheme_string "$tmp/raw.wav")"
} >"$tmp/speak.scm"
if [ "$script_only" -eq 1 ]; then
  cat "$tmp/speak.scm"
  exit 0
fi

if ! festival --batch "$tmp/speak.scm" >"$tmp/festival.log" 2>&1 || [ ! -s "$tmp/raw.wav" ]; then
  echo "error: festival could not speak '$text':" >&2
  cat "$tmp/festival.log" >&2
  exit 1
fi
# Normalise, then trim the silence at both ends below -60 dB (the voice's soft endings, the
# hiss of an "f" or the release of a "g", lie around -50 dB and stay), keep a short pause at the
# end and normalise to -1 dBFS.
sox "$tmp/raw.wav" -r 22050 -c 1 -b 16 "$tmp/clip.wav" norm -1 \
  silence 1 0.005 0.1% reverse silence 1 0.005 0.1% reverse pad 0.02 0.12 norm -1
mkdir -p "$(dirname "$out")"
mv -f "$tmp/clip.wav" "$out"
