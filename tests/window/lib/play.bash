# Shared by the scripts that play vexa in its window: key presses, F12
# screenshots in $work/shots, waits for what the screen shows, the menu's
# highlight, a short game and a lost window. Source it after xvfb.bash; a
# script that may not use F12 defines its own shoot NAME after it, and one
# whose screenshots must keep the names vexa gave them (a recording names
# them) sets shots_stay=yes.

mkdir -p "$work/shots"
shots_stay=no

screen() { python3 "$(dirname "${BASH_SOURCE[0]}")/screen.py" "$@"; }

# One press of a key, held long enough for a menu pass or a frame to see it.
press() { xdotool keydown "$1" sleep "${2:-0.1}" keyup "$1"; }

# F12 makes vexa write the first vexa-NNNN.png that is not there yet; once
# whole it becomes shots/NAME.png, or is copied there with shots_stay=yes.
shoot() {
  local number=1 png
  while [[ -e $(printf '%s/vexa-%04d.png' "$run" "$number") ]]; do number=$((number + 1)); done
  png=$(printf '%s/vexa-%04d.png' "$run" "$number")
  press F12
  for _ in $(seq 50); do
    [[ -f "$png" ]] && screen complete "$png" && break
    sleep 0.1
  done
  screen complete "$png" || fail "no screenshot for $1"
  if [[ $shots_stay == yes ]]; then
    cp "$png" "$work/shots/$1.png"
  else
    mv "$png" "$work/shots/$1.png"
  fi
}

# Shoots until at least MIN pixels of COLOUR lie in the box, for up to
# SECONDS (15 unless given); the screens come up when vexa gets to them.
await_screen() {
  local what=$1 colour=$2 min=$3 box=("${@:4:4}") deadline
  deadline=$((SECONDS + ${8:-15}))
  while ((SECONDS < deadline)); do
    shoot await
    (($(screen count "$work/shots/await.png" "$colour" "${box[@]}") >= min)) && return 0
    sleep 0.2
  done
  fail "$what never showed"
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

# Up and Down move the highlight once per menu pass while held, so a press
# moves it by one item or more, or by none when it falls between two passes:
# look at the highlight after every press, and shorten the press after an
# overshoot, lengthen it after a miss.
select_item() {
  local want=$1 hold=0.04 got before=-1
  for _ in $(seq 40); do
    shoot menu
    got=$(screen selected "$work/shots/menu.png")
    if ((got < 0)); then  # the menu is not back yet
      sleep 0.2
      continue
    fi
    ((got == want)) && return 0
    if ((before >= 0)); then
      if ((got == before)); then
        hold=$(python3 -c "print(min(0.2, $hold * 1.5))")
      elif (((before - want) * (got - want) < 0)); then
        hold=$(python3 -c "print(max(0.01, $hold * 0.6))")
      fi
    fi
    before=$got
    if ((got < want)); then press Down "$hold"; else press Up "$hold"; fi
    sleep 0.1
  done
  fail "menu item $want never highlighted (last $got)"
}

# From the menu to the name entry of a game quit from the pause box, with
# MODIFIER (if any) held on the Enter that ends the game.
reach_name_entry() {
  xdotool mousemove --window "$window" 100 100
  timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
  press_until Return "the game's surface line" FFFFFF 400 0 100 639 100
  press_until Escape "the pause box" 5555FF 1000 219 0 419 30
  [[ -n "${1:-}" ]] && xdotool keydown "$1"
  press_until Return "the name dialog" 5555FF 5000 169 70 469 130
  [[ -n "${1:-}" ]] && xdotool keyup "$1"
  return 0
}

# Another window takes the keyboard, then vexa gets it back.
lose_focus() {
  xlogo 2>/dev/null &
  local logo_pid=$!
  helper_pids+=("$logo_pid")
  local logo
  logo=$(timeout 10 xdotool search --sync --name '^xlogo$' | head -n1) || fail "no xlogo window"
  xdotool windowactivate --sync "$logo"
  sleep 0.5
  kill "$logo_pid"
  xdotool windowactivate --sync "$window"
  sleep 0.3
}
