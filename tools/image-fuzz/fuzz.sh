#!/usr/bin/env bash
# Fuzzes the decoder of downloaded pictures (PNG and JPEG, with the size caps) with libFuzzer
# (AddressSanitizer and UndefinedBehaviorSanitizer on) for SECONDS seconds (default 60),
# starting from the pictures in tests/fixtures/images. Needs clang++; without it, says so and
# does nothing (under CI, CI=true, it fails).
#
#   tools/image-fuzz/fuzz.sh [SECONDS]       build and corpus go to build-fuzz/ (or $FUZZ_OUT)
set -euo pipefail
source "$(dirname "$0")/../fuzz-lib.sh"
fuzz_start image "$@"
cp "$root"/tests/fixtures/images/* "$corpus/"

# SDL_image itself is the system's, built without the sanitizers; the target checks our side.
fuzz_build fuzz_image tools/image-fuzz/fuzz_image.cpp platform/web/ImageDecoder.cpp \
  -- $(pkg-config --cflags --libs sdl2 SDL2_image)

"$out/fuzz_image" -max_total_time="$seconds" -timeout=10 -seed="${FUZZ_SEED:-0}" -max_len=65536 -rss_limit_mb=1024 \
  -print_final_stats=1 "$corpus"
