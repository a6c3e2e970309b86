# "audio/fx/gate-close": the parent gate's close sound, a soft swoosh of filtered noise that
# swells and fades.
recipe() {
  local out=$1
  tone air.wav 0.4 pinknoise vol 0.6 fade h 0.16 0.4 0.22
  finish air.wav "$out" sinc 500-2500 norm -8
}
