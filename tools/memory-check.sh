#!/usr/bin/env bash
# Long play must not make the game grow: the scripted player walks the menus and plays every
# category for SECONDS of game time (default 7200), headless, and the memory the game holds
# (logged every minute) may not rise by more than SLACK_KIB (default 384) between the first
# and the last third of the run (the first third goes once through every category, so every
# picture and clip the run needs has been loaded by its end).
#   tools/memory-check.sh GAME_BINARY [SECONDS]
set -euo pipefail
game=${1:?usage: memory-check.sh GAME_BINARY [SECONDS]}
seconds=${2:-7200}
slack=${SLACK_KIB:-384}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$game" --headless --seed 7 --autoplay --seconds "$seconds" --log --data-dir "$work/data" \
  >"$work/summary" 2>"$work/log"
# Game seconds of each sample are not logged; the samples come one a minute in the game scene.
mapfile -t samples < <(sed -n 's/^autoplay: \([0-9]*\) KiB resident$/\1/p' "$work/log")
n=${#samples[@]}
if [ "$n" -lt 6 ]; then
  echo "memory-check: only $n samples of memory; play longer" >&2
  exit 1
fi
third=$((n / 3))
early=$(printf '%s\n' "${samples[@]:0:$third}" | sort -n | tail -1)
late=$(printf '%s\n' "${samples[@]:$((n - third))}" | sort -n | tail -1)
echo "memory-check: $(cat "$work/summary"); at most $early KiB early, $late KiB late ($n samples)"
if [ "$late" -gt $((early + slack)) ]; then
  echo "memory-check: the game grew by $((late - early)) KiB while playing" >&2
  exit 1
fi
