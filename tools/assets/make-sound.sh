#!/usr/bin/env bash
# Runs one sound recipe. RECIPE is a bash file under assets/sounds/ that defines a function
# `recipe` taking the output path; it is run in a scratch directory with the helpers of
# sound-lib.sh. The result is written to OUT only when the recipe succeeds.
#
# Usage: make-sound.sh RECIPE OUT.wav
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 RECIPE OUT.wav" >&2
  exit 2
fi
recipe_file=$(realpath "$1")
out=$2
if ! command -v sox >/dev/null 2>&1; then
  echo "error: sox is missing; run tools/setup.sh to install the content tools" >&2
  exit 1
fi

here=$(dirname "$(realpath "$0")")
# shellcheck source=sound-lib.sh
source "$here/sound-lib.sh"
# shellcheck disable=SC1090
source "$recipe_file"

mkdir -p "$(dirname "$out")"
out_abs=$(realpath -m "$out")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$tmp" && recipe "$tmp/result.wav")
mv -f "$tmp/result.wav" "$out_abs"
