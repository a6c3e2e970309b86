#!/usr/bin/env bash
# Pictures of the game in its real window, to be looked at: every scene, and the first question
# of every category the game lists (its families' too), at 1024x768 and 1920x1080, portrait
# 1080x1920 and 768x1024, and square 1000x1000, each in a window of that size on a virtual
# display of its own (Xvfb), made by the game's own --screenshot at the window's size. SHOT_JOBS
# (default 8) shots are taken side by side.
#   tools/window-shots.sh GAME_BINARY [OUT_DIR]     (default OUT_DIR: screenshots/window beside
#                                                   the game)
set -euo pipefail
game=${1:?usage: window-shots.sh GAME_BINARY [OUT_DIR]}
out=${2:-$(dirname "$game")/screenshots/window}
jobs=${SHOT_JOBS:-8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# A display number nobody uses.
free_display() {
  local n
  for n in $(seq "$1" 999); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then echo "$n"; return; fi
  done
  return 1
}

# One picture: NAME, WIDTH, HEIGHT, DISPLAY, then the game's options.
shoot() {
  local name=$1 width=$2 height=$3 display=$4
  shift 4
  local file="$out/$name-${width}x$height.png" xvfb window i
  Xvfb ":$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for i in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  DISPLAY=":$display" "$game" "$@" --seconds 6 --seed 5 --data-dir "$work/data-$display" \
    --screenshot "$file" >/dev/null 2>&1 &
  local pid=$!
  for i in $(seq 50); do
    window=$(DISPLAY=":$display" xdotool search --pid "$pid" 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] && DISPLAY=":$display" xdotool windowmove "$window" 0 0 \
    windowsize "$window" "$width" "$height" >/dev/null 2>&1
  local rc=0
  wait "$pid" || rc=$?
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  if [ "$rc" -ne 0 ] || [ ! -s "$file" ]; then echo "window-shots: $name at ${width}x$height FAILED"; return 1; fi
  # The picture's size is the window's: bytes 16 to 23 of a PNG.
  local size
  size=$(od -An -tu1 -j16 -N8 "$file" | awk '{print $3*256+$4 "x" $7*256+$8}')
  if [ "$size" != "${width}x$height" ]; then
    echo "window-shots: $name drawn at $size in a ${width}x$height window"; return 1
  fi
}

shots=()
for scene in MenuScreenScene LevelScreenScene SettingScreen CreditScreen StatsScene StickerScene \
             ProgressScene; do
  shots+=("$scene|--scene $scene")
done
# The categories of one kind of question each: all but the mixed ones.
listed=$("$game" --categories) || { echo "window-shots: $game cannot list its categories"; exit 1; }
categories=$(awk -F '\t' '$2 != "mixed" { print $1 }' <<<"$listed")
for category in $categories; do
  shots+=("category-$category|--scene GameScene --category $category")
done

display=$(free_display 140)
failed=0
pids=()
for size in 1024x768 1920x1080 1080x1920 768x1024 1000x1000; do
  for shot in "${shots[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || failed=1; done
    display=$(free_display $((display + 1)))
    # shellcheck disable=SC2086
    shoot "${shot%%|*}" "${size%x*}" "${size#*x}" "$display" ${shot#*|} &
    pids+=("$!")
  done
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
count=$(ls "$out"/*.png | wc -l)
echo "window-shots: $count pictures in $out"
exit $failed
