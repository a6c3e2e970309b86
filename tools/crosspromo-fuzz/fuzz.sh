#!/usr/bin/env bash
# Fuzzes the cross-promotion catalogue handling (parsing, entries, cache file names, store links)
# with libFuzzer (AddressSanitizer and UndefinedBehaviorSanitizer on) for SECONDS seconds
# (default 60), starting from the catalogues in tests/fixtures/crosspromo. Needs clang++;
# without it, says so and does nothing. Not part of CI.
#
#   tools/crosspromo-fuzz/fuzz.sh [SECONDS]   build and corpus go to build-fuzz/ (or $FUZZ_OUT)
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${FUZZ_OUT:-$root/build-fuzz}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ not found; nothing done" >&2
  exit 0
fi

mkdir -p "$out/crosspromo-corpus"
cp "$root"/tests/fixtures/crosspromo/*.json "$out/crosspromo-corpus/"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" \
  "$root/tools/crosspromo-fuzz/fuzz_crosspromo.cpp" \
  "$root/ads/crosspromo/CrossPromoCatalogue.cpp" \
  "$root/platform/web/JsonNode.cpp" "$root/platform/web/LinkOpener.cpp" \
  "$root/platform/core/Log.cpp" \
  -o "$out/fuzz_crosspromo"

# A catalogue is a few kilobytes; the parser refuses anything beyond its cap.
"$out/fuzz_crosspromo" -max_total_time="$seconds" -max_len=16384 -malloc_limit_mb=64 \
  -rss_limit_mb=1024 -print_final_stats=1 "$out/crosspromo-corpus"
