# "audio/fx/button": the button sound, a short rounded pop.
recipe() {
  local out=$1
  tone pop.wav 0.07 sine 1300:420 fade q 0.002 0.07 0.06
  finish pop.wav "$out" lowpass 4000 norm -3
}
