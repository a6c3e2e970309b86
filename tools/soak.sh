#!/usr/bin/env bash
# Headless soak: the scripted player plays every category for a while. Fails on a non-zero exit
# (a crash or a sanitizer report), a call point or routine that failed, a run that answered
# nothing, or a scene whose object count keeps growing.
#   tools/soak.sh GAME_BINARY [SECONDS]
set -uo pipefail
game=${1:?usage: soak.sh GAME_BINARY [SECONDS]}
seconds=${2:-300}
max_objects=${SOAK_MAX_OBJECTS:-3000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The engine's own lines for a call point or routine that threw, and the sanitizers' reports.
# The scripted player's line for a press that missed what it was aimed at, as a child's would.
failure='of a component on .* failed|^Routine .* failed|AddressSanitizer|LeakSanitizer|runtime error:|^autoplay: a press on .* reached'
failed=0
passed_count=0
failed_count=0
for category in $(seq 0 13); do
  log="$work/$category.log"
  summary=$("$game" --headless --seed $((category + 1)) --scene GameScene --category "$category" \
            --autoplay --seconds "$seconds" --log --data-dir "$work/data-$category" 2>"$log")
  rc=$?
  peak=$(sed -n 's/^autoplay: \([0-9]*\) objects$/\1/p' "$log" | sort -n | tail -1)
  questions=$(sed -n 's/^autoplay: \([0-9]*\) questions.*/\1/p' <<<"$summary")
  problem=""
  if [ "$rc" -ne 0 ]; then problem="exit $rc"
  elif grep -qE "$failure" "$log"; then
    problem="$(grep -m1 -E "$failure" "$log")"
  elif [ -z "$questions" ]; then problem="no autoplay summary"
  elif [ "${peak:-0}" -gt "$max_objects" ]; then problem="$peak objects"
  fi
  if [ -n "$problem" ]; then
    echo "soak: category $category FAILED: $problem"
    tail -n 20 "$log"
    failed=1
    failed_count=$((failed_count + 1))
  else
    echo "soak: category $category: $summary (at most ${peak:-?} objects)"
    passed_count=$((passed_count + 1))
  fi
done
echo "soak: $passed_count passed, $failed_count failed"
exit $failed
