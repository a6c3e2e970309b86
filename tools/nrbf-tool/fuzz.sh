#!/usr/bin/env bash
# Fuzzes the MS-NRBF reader and the save-file layouts with libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on) for SECONDS seconds (default 60), starting from the fixtures in
# tests/fixtures/nrbf. Needs clang++; without it, says so and does nothing. Not part of CI.
#
#   tools/nrbf-tool/fuzz.sh [SECONDS]        build and corpus go to build-fuzz/ (or $FUZZ_OUT)
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${FUZZ_OUT:-$root/build-fuzz}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ not found; nothing done" >&2
  exit 0
fi

mkdir -p "$out/corpus"
cp "$root"/tests/fixtures/nrbf/*.dat "$out/corpus/"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" \
  "$root/tools/nrbf-tool/fuzz_nrbf.cpp" \
  "$root"/platform/storage/Nrbf*.cpp "$root/platform/storage/AtomicFile.cpp" \
  "$root"/shell/save/*.cpp \
  "$root/platform/core/Log.cpp" "$root/platform/core/Config.cpp" \
  -o "$out/fuzz_nrbf"

# A stream of a few kilobytes never needs more than a few megabytes.
"$out/fuzz_nrbf" -max_total_time="$seconds" -max_len=8192 -malloc_limit_mb=32 \
  -rss_limit_mb=1024 -print_final_stats=1 "$out/corpus"
