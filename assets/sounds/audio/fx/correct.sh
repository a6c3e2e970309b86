# "audio/fx/correct": a bright chime rising over four notes (C E G C), bell-like with a soft
# octave overtone, about 0.9 s.
recipe() {
  local out=$1 i=0 inputs=() f
  for f in 1046.50 1318.51 1567.98 2093.00; do
    sox -n "${FMT[@]}" "note$i.wav" synth 0.65 sine "$f" synth 0.65 sine mix "$(calc "$f * 2")" \
      vol 0.5 fade l 0.004 0.65 0.6
    inputs+=("$(at "note$i.wav" "$(calc "$i * 0.075")")")
    i=$((i + 1))
  done
  mix chime.wav "${inputs[@]}"
  finish chime.wav "$out" reverb 20 50 40 norm -3
}
