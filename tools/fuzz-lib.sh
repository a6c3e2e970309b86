# What the fuzz scripts (tools/*/fuzz.sh) share; sourced, not run.
#
#   source "$(dirname "$0")/../fuzz-lib.sh"
#   fuzz_start NAME "$@"      # $seconds (first argument, default 60), $root, $out (FUZZ_OUT or
#                             # build-fuzz/), $corpus (fresh); without clang++ it ends the
#                             # script: skipped with a note, or failed under CI (CI=true)
#   fuzz_build NAME SOURCE... [-- EXTRA FLAGS]   # a libFuzzer target $out/NAME with ASan/UBSan
#   "$out/NAME" -max_total_time="$seconds" -timeout=10 -seed="${FUZZ_SEED:-0}" ... "$corpus"
#                             # an input over 10 s is a hang, and a failure; FUZZ_SEED makes a
#                             # run repeatable (0, the default, draws a seed)

fuzz_start() {
  local name=$1
  seconds=${2:-60}
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  out=${FUZZ_OUT:-$root/build-fuzz}
  if ! command -v clang++ >/dev/null 2>&1; then
    # CI must fuzz: there a missing compiler is a failure, not a skip.
    if [ "${CI:-}" = true ]; then
      echo "fuzz.sh: $name: clang++ not found (tools/setup.sh installs it); failing under CI" >&2
      exit 1
    fi
    echo "fuzz.sh: $name: clang++ not found; skipped, nothing done" >&2
    exit 0
  fi
  corpus="$out/corpus-$name"
  mkdir -p "$corpus"
}

fuzz_build() {
  local name=$1
  shift
  local sources=() flags=()
  while [ $# -gt 0 ] && [ "$1" != -- ]; do sources+=("$root/$1"); shift; done
  [ $# -gt 0 ] && shift
  flags=("$@")
  clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" "${sources[@]}" "${flags[@]}" -o "$out/$name"
}
