# "audio/fx/mini-wrong": a soft, low, rounded "bonk" that falls in pitch; gentle, not scary.
recipe() {
  local out=$1
  tone body.wav 0.32 sine 330:140 vol 0.8 fade q 0.004 0.32 0.26
  tone knock.wav 0.05 sine 180 vol 0.4 fade q 0.002 0.05 0.045
  mix bonk.wav body.wav knock.wav
  finish bonk.wav "$out" lowpass 1200 norm -4
}
