#!/usr/bin/env bash
# Checks the voice list and writes one stamp file per clip: STAMP_DIR/<path>.txt holds the voice
# settings and the words of that clip. A stamp is rewritten only when its content changes, so the
# build remakes exactly the clips whose line (or the voice settings) changed.
# Prints the resource paths of all clips, one per line, for the build to turn into outputs
# (not with -q, which the build uses to restore stamps that went missing).
#
# Usage: voice-stamps.sh [-q] VOICE_LIST STAMP_DIR VOICE SPEED PITCH
set -euo pipefail

quiet=0
if [ "${1:-}" = -q ]; then
  quiet=1
  shift
fi
if [ $# -ne 5 ]; then
  echo "usage: $0 [-q] VOICE_LIST STAMP_DIR VOICE SPEED PITCH" >&2
  exit 2
fi
list=$1 stamp_dir=$2 voice=$3 speed=$4 pitch=$5

# Same rules as the data test of the voice list.
path_re='^audio(/[A-Za-z0-9_-]+)+$'

declare -A seen=()
line_no=0
errors=0
paths=()
while IFS= read -r line || [ -n "$line" ]; do
  line_no=$((line_no + 1))
  line=${line%$'\r'}
  case "$line" in '' | '#'*) continue ;; esac
  if [[ "$line" != *$'\t'* ]]; then
    echo "$list:$line_no: expected a resource path, a tab and the words to speak" >&2
    errors=$((errors + 1)); continue
  fi
  path=${line%%$'\t'*}
  words=${line#*$'\t'}
  words="${words#"${words%%[![:space:]]*}"}"
  words="${words%"${words##*[![:space:]]}"}"
  if ! [[ "$path" =~ $path_re ]]; then
    echo "$list:$line_no: bad resource path '$path' (audio/..., letters, digits, '-', '_' and '/')" >&2
    errors=$((errors + 1)); continue
  fi
  if [ -z "$words" ] || [[ "$words" == *$'\t'* ]]; then
    echo "$list:$line_no: '$path' needs exactly one tab and some words to speak" >&2
    errors=$((errors + 1)); continue
  fi
  if [ -n "${seen[$path]:-}" ]; then
    echo "$list:$line_no: '$path' is listed twice (first on line ${seen[$path]})" >&2
    errors=$((errors + 1)); continue
  fi
  seen[$path]=$line_no
  paths+=("$path")

  content="voice $voice"$'\n'"speed $speed"$'\n'"pitch $pitch"$'\n'"text $words"
  stamp="$stamp_dir/$path.txt"
  if [ -f "$stamp" ] && [ "$(<"$stamp")" == "$content" ]; then
    continue
  fi
  mkdir -p "${stamp%/*}"
  printf '%s\n' "$content" >"$stamp.tmp"
  mv -f "$stamp.tmp" "$stamp"
done <"$list"

if [ "$errors" -ne 0 ]; then
  echo "$list: $errors bad line(s)" >&2
  exit 1
fi
if [ "$quiet" -eq 0 ]; then
  printf '%s\n' "${paths[@]}"
fi
