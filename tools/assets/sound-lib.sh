# Helpers for the sound recipes under assets/sounds/. Sourced by make-sound.sh; every helper
# writes mono 16-bit 22050 Hz WAV files, the format of all game sounds.
#
#   tone FILE SECONDS SOX_SYNTH_ARGS...   one synthesised sound, e.g. tone a.wav 0.3 sine 440
#   at FILE OFFSET                        prints a sox input that starts FILE OFFSET seconds late
#   mix OUT IN...                         mixes inputs (files or 'at' inputs) without clipping
#   concat OUT IN...                      plays inputs one after the other
#   finish IN OUT [sox effects...]        applies the effects and writes the final sound
#   calc EXPRESSION                       prints the value of an arithmetic expression
#   freq NOTE                             prints the frequency of a note name (A4, C#5, Bb3)
#   silence FILE SECONDS                  a silent stretch

RATE=22050
FMT=(-r "$RATE" -c 1 -b 16)

tone() {
  local file=$1 seconds=$2
  shift 2
  sox -n "${FMT[@]}" "$file" synth "$seconds" "$@"
}

at() {
  printf '|sox %q -p pad %s 0' "$1" "$2"
}

mix() {
  local out=$1
  shift
  if [ $# -eq 1 ]; then
    sox "$1" "${FMT[@]}" "$out"
  else
    sox -m "$@" "${FMT[@]}" "$out"
  fi
}

concat() {
  local out=$1
  shift
  sox "$@" "${FMT[@]}" "$out"
}

finish() {
  local in=$1 out=$2
  shift 2
  sox "$in" "${FMT[@]}" "$out" "$@"
}

calc() {
  awk "BEGIN { printf \"%.6f\", $* }"
}

freq() {
  local name=$1 letter octave accidental=0 semis
  letter=${name:0:1}
  case "${name:1:1}" in '#') accidental=1 ;; b) accidental=-1 ;; esac
  octave=${name: -1}
  case "$letter" in
    C) semis=-9 ;; D) semis=-7 ;; E) semis=-5 ;; F) semis=-4 ;; G) semis=-2 ;; A) semis=0 ;;
    B) semis=2 ;;
    *) echo "freq: bad note '$name'" >&2; return 1 ;;
  esac
  semis=$((semis + accidental + 12 * (octave - 4)))
  awk "BEGIN { printf \"%.3f\", 440 * 2 ^ ($semis / 12) }"
}

silence() {
  sox -n "${FMT[@]}" "$1" trim 0 "$2"
}
