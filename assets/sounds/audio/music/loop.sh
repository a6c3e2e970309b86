# "audio/music/loop": gentle background music, 12 bars at 100 beats a minute (28.8 s), a music-box
# melody over soft pad chords and a quiet bass. Every note dies away inside its own beat and the
# last bar leads back to the first chord, so the file loops without a seam.
BEAT=0.6
CHORDS=(C G Am F C G F C Am F G G)
MELODY=(
  E5 G5 E5 C5   D5 G5 B4 D5   C5 E5 A5 E5   F5 A5 F5 C5
  E5 G5 C6 G5   D5 B4 G4 B4   A4 C5 F5 A5   G5 E5 C5 -
  A4 C5 E5 C5   F5 E5 D5 C5   B4 D5 G5 D5   F5 D5 B4 -
)

chord_notes() {
  case "$1" in
    C) echo "C4 E4 G4 C3" ;; G) echo "B3 D4 G4 G2" ;; Am) echo "C4 E4 A4 A2" ;;
    F) echo "C4 F4 A4 F2" ;;
  esac
}

recipe() {
  local out=$1 bar=2.4 i n f pads=() bells=() basses=() chord notes
  silence rest.wav "$BEAT"
  for i in "${!MELODY[@]}"; do
    n=${MELODY[$i]}
    if [ "$n" = - ]; then
      bells+=(rest.wav)
      continue
    fi
    f=$(freq "$n")
    if [ ! -f "bell-$n.wav" ]; then
      sox -n "${FMT[@]}" "bell-$n.wav" synth "$BEAT" sine "$f" synth "$BEAT" sine mix "$(calc "$f * 3")" \
        vol 0.45 fade l 0.005 "$BEAT" 0.56
    fi
    bells+=("bell-$n.wav")
  done
  for i in "${!CHORDS[@]}"; do
    chord=${CHORDS[$i]}
    read -r -a notes <<<"$(chord_notes "$chord")"
    if [ ! -f "pad-$chord.wav" ]; then
      # Three soft sines for the chord, faded in and out inside the bar.
      sox -n "${FMT[@]}" "pad-$chord.wav" synth "$bar" sine "$(freq "${notes[0]}")" \
        synth "$bar" sine mix "$(freq "${notes[1]}")" synth "$bar" sine mix "$(freq "${notes[2]}")" \
        vol 0.5 fade q 0.5 "$bar" 0.7
      # Two bass plucks a bar, on beats one and three.
      sox -n "${FMT[@]}" "bass-half-$chord.wav" synth "$(calc "$BEAT * 2")" sine "$(freq "${notes[3]}")" \
        vol 0.7 fade l 0.01 "$(calc "$BEAT * 2")" "$(calc "$BEAT * 2 - 0.02")"
    fi
    pads+=("pad-$chord.wav")
    basses+=("bass-half-$chord.wav" "bass-half-$chord.wav")
  done
  concat bells.wav "${bells[@]}"
  concat pads.wav "${pads[@]}"
  concat bass.wav "${basses[@]}"
  sox -m -v 0.9 bells.wav -v 0.5 pads.wav -v 0.6 bass.wav "${FMT[@]}" music.wav
  # Quiet on purpose: peaks at -12 dBFS so the voice stays on top.
  finish music.wav "$out" lowpass 5000 norm -12
}
