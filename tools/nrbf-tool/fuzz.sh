#!/usr/bin/env bash
# Fuzzes the MS-NRBF reader and the save-file layouts with libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on) for SECONDS seconds (default 60), starting from the fixtures in
# tests/fixtures/nrbf. Needs clang++; without it, says so and does nothing (under CI, CI=true,
# it fails).
#
#   tools/nrbf-tool/fuzz.sh [SECONDS]        build and corpus go to build-fuzz/ (or $FUZZ_OUT)
set -euo pipefail
source "$(dirname "$0")/../fuzz-lib.sh"
fuzz_start nrbf "$@"
cp "$root"/tests/fixtures/nrbf/*.dat "$corpus/"

fuzz_build fuzz_nrbf tools/nrbf-tool/fuzz_nrbf.cpp \
  $(cd "$root" && echo platform/storage/Nrbf*.cpp shell/save/*.cpp) \
  platform/storage/AtomicFile.cpp platform/core/Log.cpp platform/core/Config.cpp \
  platform/core/Utf8.cpp

# A stream of a few kilobytes never needs more than a few megabytes.
"$out/fuzz_nrbf" -max_total_time="$seconds" -timeout=10 -seed="${FUZZ_SEED:-0}" -max_len=8192 -malloc_limit_mb=32 \
  -rss_limit_mb=1024 -print_final_stats=1 "$corpus"
