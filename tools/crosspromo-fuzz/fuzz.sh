#!/usr/bin/env bash
# Fuzzes the cross-promotion catalogue handling (parsing, entries, cache file names, store links)
# with libFuzzer (AddressSanitizer and UndefinedBehaviorSanitizer on) for SECONDS seconds
# (default 60), starting from the catalogues in tests/fixtures/crosspromo. Needs clang++;
# without it, says so and does nothing (under CI, CI=true, it fails).
#
#   tools/crosspromo-fuzz/fuzz.sh [SECONDS]   build and corpus go to build-fuzz/ (or $FUZZ_OUT)
set -euo pipefail
source "$(dirname "$0")/../fuzz-lib.sh"
fuzz_start crosspromo "$@"
cp "$root"/tests/fixtures/crosspromo/*.json "$corpus/"

fuzz_build fuzz_crosspromo tools/crosspromo-fuzz/fuzz_crosspromo.cpp \
  ads/crosspromo/CrossPromoCatalogue.cpp platform/web/JsonNode.cpp platform/web/LinkOpener.cpp \
  platform/core/Log.cpp

# A catalogue is a few kilobytes; the parser refuses anything beyond its cap.
"$out/fuzz_crosspromo" -max_total_time="$seconds" -timeout=10 -seed="${FUZZ_SEED:-0}" -max_len=16384 -malloc_limit_mb=64 \
  -rss_limit_mb=1024 -print_final_stats=1 "$corpus"
