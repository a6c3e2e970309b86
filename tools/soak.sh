#!/usr/bin/env bash
# Headless soak: the scripted player plays every category for a while, the categories side by
# side (SOAK_JOBS at a time, default: the number of cores). Fails on a non-zero exit (a crash
# or a sanitizer report), a call point or routine that failed, a press of the scripted player
# that missed what it aimed at, a scene whose object count keeps growing, a run that answered
# no question, or fewer questions in all than SOAK_MIN_QUESTIONS.
#   tools/soak.sh GAME_BINARY [SECONDS]
set -uo pipefail
game=${1:?usage: soak.sh GAME_BINARY [SECONDS]}
seconds=${2:-300}
max_objects=${SOAK_MAX_OBJECTS:-3000}
jobs=${SOAK_JOBS:-$(nproc)}
min_questions=${SOAK_MIN_QUESTIONS:-1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The engine's own lines for a call point or routine that threw, and the sanitizers' reports.
# The scripted player's line for a press that missed what it was aimed at, as a child's would.
failure='of a component on .* failed|^Routine .* failed|AddressSanitizer|LeakSanitizer|runtime error:|^autoplay: a press on .* reached|^autoplay: stuck'

label() { if [ "$1" = menu ]; then echo "from the menu"; else echo "category $1"; fi; }

# One run: its verdict line (and, on a failure, the end of its log) into $work/NAME.out. A run
# is a category played in the game scene, or "menu": the player starting at the menu as a
# child does, through the level screen, the games, the settings, the gate and the other screens.
soak_one() {
  local category=$1 log="$work/$1.log" summary rc peak questions problem="" start
  # From the menu the stand-in ad networks show their placeholder adverts, which the player
  # closes as a grown-up would; the internet probe reaches a server of this machine, so the ad
  # scheduler takes the game for online.
  if [ "$category" = menu ]; then
    start=(--seed 99)
    export LG_ADS_STANDIN=placeholder LG_PROBE_URL="http://127.0.0.1:$probe_port/"
  else
    start=(--seed $((category + 1)) --scene GameScene --category "$category"); fi
  summary=$("$game" --headless "${start[@]}" \
            --autoplay --seconds "$seconds" --log --data-dir "$work/data-$category" 2>"$log")
  rc=$?
  peak=$(sed -n 's/^autoplay: \([0-9]*\) objects$/\1/p' "$log" | sort -n | tail -1)
  questions=$(sed -n 's/^autoplay: \([0-9]*\) questions.*/\1/p' <<<"$summary")
  if [ "$rc" -ne 0 ]; then problem="exit $rc"
  elif grep -qE "$failure" "$log"; then
    problem="$(grep -m1 -E "$failure" "$log")"
  elif [ -z "$questions" ]; then problem="no autoplay summary"
  elif [ "$questions" -eq 0 ]; then problem="no question answered"
  elif [ "${peak:-0}" -gt "$max_objects" ]; then problem="$peak objects"
  fi
  if [ -n "$problem" ]; then
    { echo "soak: $(label "$category") FAILED: $problem"; tail -n 20 "$log"; } >"$work/$category.out"
  else
    echo "soak: $(label "$category"): $summary (at most ${peak:-?} objects)" >"$work/$category.out"
  fi
}

# The probe's server: any answer will do.
probe_port=$((20000 + RANDOM % 20000))
mkdir -p "$work/www"
/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$work/www" "$probe_port" \
  >/dev/null 2>&1 &
probe_pid=$!
trap 'kill "$probe_pid" 2>/dev/null; rm -rf "$work"' EXIT

# Every category the game has (its families' too), as it lists them.
listed=$("$game" --categories) || { echo "soak: $game cannot list its categories"; exit 1; }
mapfile -t categories < <(cut -f1 <<<"$listed")
runs=(menu "${categories[@]}")
pids=()
for category in "${runs[@]}"; do
  # The probe's server is a job too.
  while [ "$(jobs -rp | wc -l)" -gt "$jobs" ]; do wait -n; done
  soak_one "$category" &
  pids+=("$!")
done
wait "${pids[@]}"

passed_count=0
failed_count=0
total_questions=0
for category in "${runs[@]}"; do
  cat "$work/$category.out"
  if grep -q FAILED "$work/$category.out"; then
    failed_count=$((failed_count + 1))
  else
    passed_count=$((passed_count + 1))
    n=$(sed -n 's/.*: autoplay: \([0-9]*\) questions.*/\1/p' "$work/$category.out")
    total_questions=$((total_questions + ${n:-0}))
  fi
done
echo "soak: $total_questions questions answered in all"
if [ "$total_questions" -lt "$min_questions" ]; then
  echo "soak: fewer than $min_questions questions in all"
  failed_count=$((failed_count + 1))
fi
echo "soak: $passed_count passed, $failed_count failed"
[ "$failed_count" -eq 0 ]
