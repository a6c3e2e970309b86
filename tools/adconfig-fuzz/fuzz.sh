#!/usr/bin/env bash
# Fuzzes the advertising configuration's check (and the JSON reader under it) with libFuzzer
# (AddressSanitizer and UndefinedBehaviorSanitizer on) for SECONDS seconds (default 60), starting
# from the documents in tests/fixtures/adconfig. Needs clang++; without it, says so and does
# nothing (under CI, CI=true, it fails).
#
#   tools/adconfig-fuzz/fuzz.sh [SECONDS]    build and corpus go to build-fuzz/ (or $FUZZ_OUT)
set -euo pipefail
source "$(dirname "$0")/../fuzz-lib.sh"
fuzz_start adconfig "$@"
cp "$root"/tests/fixtures/adconfig/*.json "$corpus/"

fuzz_build fuzz_adconfig tools/adconfig-fuzz/fuzz_adconfig.cpp ads/AdConfiguration.cpp \
  platform/web/JsonNode.cpp

# The real document is a few hundred bytes; the check refuses anything above 64 KiB unread.
"$out/fuzz_adconfig" -max_total_time="$seconds" -timeout=10 -seed="${FUZZ_SEED:-0}" -max_len=4096 -malloc_limit_mb=64 \
  -rss_limit_mb=1024 -print_final_stats=1 -dict=<(printf '%s\n' '"update"' '"interstitial"' \
  '"admob"' '"saVideo"' '"saIntertitial"' '"banners"' '"admobBanner"' '"saBanner"' '"True"') \
  "$corpus"
