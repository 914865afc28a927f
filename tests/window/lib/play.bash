# Shared by the scripts that play vexa in its window: key presses and F12
# screenshots, in $work/shots. Source it after xvfb.bash.

screen() { python3 "$(dirname "${BASH_SOURCE[0]}")/screen.py" "$@"; }

# One press of a key, held long enough for a menu pass or a frame to see it.
press() { xdotool keydown "$1" sleep "${2:-0.1}" keyup "$1"; }

# F12 makes vexa write vexa-0001.png; once whole it becomes shots/NAME.png,
# so the next shot gets the same free name again.
shoot() {
  local png="$run/vexa-0001.png"
  press F12
  for _ in $(seq 50); do
    [[ -f "$png" ]] && screen complete "$png" && break
    sleep 0.1
  done
  screen complete "$png" || fail "no screenshot for $1"
  mv "$png" "$work/shots/$1.png"
}

# Presses KEY, then shoots until at least MIN pixels of COLOUR lie in the
# box; the screens come up when vexa gets to them, later on a busy machine.
# A press that vexa never saw (it slept through both events) is repeated
# once the screen has stayed unchanged for a few seconds.
press_until() {
  local key=$1 what=$2 colour=$3 min=$4 box=("${@:5}") shot
  for shot in $(seq 24); do
    ((shot % 8 == 1)) && press "$key"
    shoot await
    (($(screen count "$work/shots/await.png" "$colour" "${box[@]}") >= min)) && return 0
    sleep 0.2
  done
  fail "$what never showed"
}
