#!/usr/bin/env bash
# Fuzzes the decoder of downloaded pictures (PNG and JPEG, with the size caps) with libFuzzer
# (AddressSanitizer and UndefinedBehaviorSanitizer on) for SECONDS seconds (default 60),
# starting from the pictures in tests/fixtures/images. Needs clang++; without it, says so and
# does nothing.
#
#   tools/image-fuzz/fuzz.sh [SECONDS]       build and corpus go to build-fuzz/ (or $FUZZ_OUT)
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${FUZZ_OUT:-$root/build-fuzz}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ not found; nothing done" >&2
  exit 0
fi

mkdir -p "$out/corpus"
cp "$root"/tests/fixtures/images/* "$out/corpus/"

# SDL_image itself is the system's, built without the sanitizers; the target checks our side.
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" $(pkg-config --cflags sdl2 SDL2_image) \
  "$root/tools/image-fuzz/fuzz_image.cpp" "$root/platform/web/ImageDecoder.cpp" \
  $(pkg-config --libs sdl2 SDL2_image) \
  -o "$out/fuzz_image"

"$out/fuzz_image" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=1024 \
  -print_final_stats=1 "$out/corpus"
