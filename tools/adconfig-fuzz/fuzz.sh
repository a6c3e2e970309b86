#!/usr/bin/env bash
# Fuzzes the advertising configuration's check (and the JSON reader under it) with libFuzzer
# (AddressSanitizer and UndefinedBehaviorSanitizer on) for SECONDS seconds (default 60), starting
# from the documents in tests/fixtures/adconfig. Needs clang++; without it, says so and does
# nothing. Not part of CI.
#
#   tools/adconfig-fuzz/fuzz.sh [SECONDS]    build and corpus go to build-fuzz/ (or $FUZZ_OUT)
set -euo pipefail

seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${FUZZ_OUT:-$root/build-fuzz}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ not found; nothing done" >&2
  exit 0
fi

mkdir -p "$out/corpus-adconfig"
cp "$root"/tests/fixtures/adconfig/*.json "$out/corpus-adconfig/"

clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" \
  "$root/tools/adconfig-fuzz/fuzz_adconfig.cpp" \
  "$root/ads/AdConfiguration.cpp" "$root/platform/web/JsonNode.cpp" \
  -o "$out/fuzz_adconfig"

# The real document is a few hundred bytes; the check refuses anything above 64 KiB unread.
"$out/fuzz_adconfig" -max_total_time="$seconds" -max_len=4096 -malloc_limit_mb=64 \
  -rss_limit_mb=1024 -print_final_stats=1 -dict=<(printf '%s\n' '"update"' '"interstitial"' \
  '"admob"' '"saVideo"' '"saIntertitial"' '"banners"' '"admobBanner"' '"saBanner"' '"True"') \
  "$out/corpus-adconfig"
