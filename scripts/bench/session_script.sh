#!/usr/bin/env bash
# Writes a replay script of a ten-minute session to standard output: games
# started from the menu, the diver kept swimming down, left and right, the
# boxes answered, then a quit from the pause box, a name and the way out.
# Every Enter follows a long Up, which in the menu selects NOVA GAMESA, so a
# game lost early is followed by a new one rather than by the way out.
set -euo pipefail
minutes=${1:-10}
awk -v end=$((minutes * 60000)) '
function press(key, hold) { printf "%d down %s\n%d up %s\n", t, key, t + hold, key; t += hold + 50 }
BEGIN {
  t = 100
  press("Up", 400); press("Enter", 60)
  while (t < end) {
    press("Down", 1500); press("Left", 1500); press("Space", 30); press("Right", 1500)
    press("Up", 600); press("Enter", 60)  # passes a lost-life or next-level box
  }
  for (i = 0; i < 2; i++) {
    press("Esc", 60); press("Down", 400); press("Enter", 60)
    printf "%d type BENCH\n", t; t += 200
    press("Down", 400); press("Enter", 60); press("Down", 400); press("Enter", 60)
  }
}'
