# Shared by the scripts that play vexa in its window: key presses, F12
# screenshots in $work/shots, waits for what the screen shows, the menu's
# highlight, a short game, a typed name and a lost window. Source it after
# xvfb.bash; a script that may not use F12 defines its own shoot NAME after
# it, and one whose screenshots must keep the names vexa gave them (a
# recording names them) sets shots_stay=yes.

mkdir -p "$work/shots"
shots_stay=no

# The screens and boxes the scripts wait for: colour, least pixels, box.
surface_line=(FFFFFF 400 0 100 639 100)   # the game has begun
pause_box=(5555FF 1000 219 0 419 30)      # ESC - POKRACOVAT
name_dialog=(5555FF 5000 169 70 469 130)  # Zadaj meno
viewer=(00AA00 20 20 325 229 335)         # the high-score viewer

screen() { "$python" "$lib/screen.py" "$@"; }

# One press of a key, held long enough for a menu pass or a frame to see it.
press() { xdotool keydown "$1" sleep "${2:-0.1}" keyup "$1"; }

# F12 makes vexa write the first vexa-NNNN.png that is not there yet; once
# whole it becomes shots/NAME.png, or is copied there with shots_stay=yes.
# It is sent to vexa's window, so it works while another window has the
# keyboard.
shoot() {
  local number=1 png
  while [[ -e $(printf '%s/vexa-%04d.png' "$run" "$number") ]]; do number=$((number + 1)); done
  png=$(printf '%s/vexa-%04d.png' "$run" "$number")
  xdotool key --window "$window" F12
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

# Shoots until fewer than MAX pixels of COLOUR lie in the box.
await_gone() {
  local what=$1 colour=$2 max=$3 box=("${@:4:4}") deadline=$((SECONDS + 15))
  while ((SECONDS < deadline)); do
    shoot await
    (($(screen count "$work/shots/await.png" "$colour" "${box[@]}") < max)) && return 0
    sleep 0.2
  done
  fail "$what never went"
}

# Milliseconds on the clock, to time presses.
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }

# Presses KEY, then shoots until at least MIN pixels of COLOUR lie in the
# box; the screens come up when vexa gets to them, later on a busy machine.
# vexa reads which keys are held, as the DOS game did, so a press whose
# press and release it takes in one pass is never seen: a press that shows
# nothing for 6 s is made again. One seen late and pressed again would act
# twice, so the wait is long beside the few tenths a busy vexa takes.
press_until() {
  local key=$1 what=$2 colour=$3 min=$4 box=("${@:5}") pressed deadline=$((SECONDS + 30))
  press "$key"
  pressed=$(now_ms)
  while ((SECONDS < deadline)); do
    shoot await
    (($(screen count "$work/shots/await.png" "$colour" "${box[@]}") >= min)) && return 0
    if (($(now_ms) - pressed > 6000)); then
      press "$key"
      pressed=$(now_ms)
    fi
    sleep 0.2
  done
  fail "$what never showed"
}

# Up and Down move the highlight once per menu pass while held, so a press
# moves it by one item or more, or by none when it falls between two passes:
# look at the highlight after every press, and shorten the press after an
# overshoot, lengthen it after a miss. A press counts as missed only after
# 3 s with the highlight unmoved: one still on its way when the next is made
# would move it past the item wanted after it was seen there. A press still
# held in a later pass moves it again, so the item counts as reached once
# three shots in a row, each from a later pass, show it.
select_item() {
  local want=$1 hold=0.04 got before=-1 pressed=0 steady=0 deadline=$((SECONDS + 40))
  while ((SECONDS < deadline)); do
    shoot menu
    got=$(screen selected "$work/shots/menu.png")
    if ((got < 0)); then  # the menu is not back yet
      sleep 0.2
      continue
    fi
    if ((got == want)); then
      steady=$((steady + 1))
      ((steady == 3)) && return 0
      continue
    fi
    steady=0
    if ((got == before && $(now_ms) - pressed < 3000)); then
      continue
    fi
    if ((before >= 0)); then
      if ((got == before)); then
        hold=$("$python" -c "print(min(0.2, $hold * 1.5))")
      elif (((before - want) * (got - want) < 0)); then
        hold=$("$python" -c "print(max(0.01, $hold * 0.6))")
      fi
    fi
    before=$got
    if ((got < want)); then press Down "$hold"; else press Up "$hold"; fi
    pressed=$(now_ms)
  done
  fail "menu item $want never highlighted (last $got)"
}

# Shoots until three shots in a row, each from a later pass, show the same
# highlighted item, once a press has ended; sets item to it.
await_steady_item() {
  local got steady=0 deadline=$((SECONDS + 15))
  item=-1
  while ((steady < 3)); do
    ((SECONDS < deadline)) || fail "the highlight never stayed (last $item)"
    shoot menu
    got=$(screen selected "$work/shots/menu.png")
    if ((got >= 0 && got == item)); then steady=$((steady + 1)); else steady=1 item=$got; fi
  done
}

# From the menu to the name entry of a game quit from the pause box, with
# MODIFIER (if any) held on the Enter that ends the game.
reach_name_entry() {
  xdotool mousemove --window "$window" 100 100
  timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
  press_until Return "the game's surface line" "${surface_line[@]}"
  press_until Escape "the pause box" "${pause_box[@]}"
  [[ -n "${1:-}" ]] && xdotool keydown "$1"
  press_until Return "the name dialog" "${name_dialog[@]}"
  [[ -n "${1:-}" ]] && xdotool keyup "$1"
  return 0
}

# Another window takes the keyboard, then vexa gets it back. SDL reports a
# lost window only once the loss has lasted 200 ms of its own clock, read
# when vexa takes its events: so the other window keeps the keyboard until
# vexa shows it saw the loss, the pause box in a game (WHEN=game), or in the
# menu (WHEN=menu) two frames drawn after it, 250 ms and two more frames on.
lose_focus() {
  xlogo 2>/dev/null &
  local logo_pid=$!
  helper_pids+=("$logo_pid")
  local logo
  logo=$(timeout 10 xdotool search --sync --name '^xlogo$' | head -n1) || fail "no xlogo window"
  xdotool windowactivate --sync "$logo"
  if [[ $1 == game ]]; then
    await_screen "the pause box after losing the window" "${pause_box[@]}"
  else
    await_frames 2
    sleep 0.25  # SDL's own 200 ms, counted from the frames that took the loss
    await_frames 2
  fi
  kill "$logo_pid"
  xdotool windowactivate --sync "$window"
}

# Waits until the window has shown COUNT new pictures of the water.
await_frames() {
  local changes=0 deadline=$((SECONDS + 15))
  xwd -id "$window" -silent >"$work/frame.xwd" || fail "xwd could not read the window"
  while ((changes < $1)); do
    ((SECONDS < deadline)) || fail "the window showed $changes new pictures, not $1"
    xwd -id "$window" -silent >"$work/next-frame.xwd" || fail "xwd could not read the window"
    if "$python" "$lib/window_picture.py" changed "$work/frame.xwd" "$work/next-frame.xwd"; then
      mv "$work/next-frame.xwd" "$work/frame.xwd"
      changes=$((changes + 1))
    fi
  done
}

# The box of the name dialog's cell for letter N (from 1).
name_cell() { echo "$((284 + 8 * $1)) 92 $((291 + 8 * $1)) 108"; }

# Types NAME in the name dialog after the COUNT letters there (none unless
# given), and waits until its last letter is drawn.
type_name() {
  xdotool type --delay 150 "$1"
  # shellcheck disable=SC2046
  await_screen "the name $1 typed" FFFFFF 1 $(name_cell $((${2:-0} + ${#1})))
}

# Shoots until the menu shows a highlight again.
await_menu() {
  local deadline=$((SECONDS + 15))
  while ((SECONDS < deadline)); do
    shoot menu
    (($(screen selected "$work/shots/menu.png") >= 0)) && return 0
    sleep 0.2
  done
  fail "the menu never came back"
}
