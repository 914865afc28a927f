#!/usr/bin/env bash
# The real vexa's options under Xvfb: the command line's help, version,
# printed config and bad options (nothing opened or written); --data-dir with
# a fresh directory; a config file found under XDG_CONFIG_HOME with a broken
# entry; losing the window in the menu and in a game (openbox moves the
# focus to another window); and the fill scale fullscreen on a 1366 x 768
# screen checked against a screenshot of the frame.
# Usage: bash options_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
start_watchdog 300

source "$here/lib/play.bash"

mkdir -p "$work/cli"

# The command line, with no display at all: nothing may open or be written.
(
  cd "$work/cli"
  unset DISPLAY
  "$vexa" --help >help.txt || fail "--help: exit status $?"
  grep -q "^Usage: vexa \[OPTIONS\]" help.txt || fail "--help: no usage"
  [[ "$("$vexa" --version)" == "vexa 0.53" ]] || fail "--version"
  "$vexa" --print-config >printed.toml || fail "--print-config: exit status $?"
  # Each bad command line, and what its one line of error must name.
  for case in "--bogus|--bogus" "--scale 0|--scale: 0" "--scale fill2|--scale: fill2" \
    "--scale|--scale" "--config /nonexistent/vexa.toml|--config" "--data-dir /nonexistent|--data-dir" \
    "--fullscreen --window|--fullscreen" "stray|stray"; do
    bad=${case%|*} named=${case#*|}
    read -r -a args <<<"$bad"
    status=0
    "$vexa" "${args[@]}" >out.txt 2>err.txt || status=$?
    [[ $status -eq 2 ]] || fail "$bad: exit status $status"
    [[ "$(head -n1 err.txt)" == "vexa: "*"$named"* ]] || fail "$bad: first line $(head -n1 err.txt)"
    grep -q "^Usage: vexa" err.txt || fail "$bad: no usage"
    [[ ! -s out.txt ]] || fail "$bad: wrote to standard output"
  done
  leftovers=$(ls | grep -vx -e help.txt -e printed.toml -e out.txt -e err.txt || true)
  [[ -z "$leftovers" ]] || fail "the command line left files: $leftovers"
)

start_xvfb 1366x768x24

# The printed config read back gives no warning; --data-dir keeps the scores
# in a fresh directory.
mkdir -p "$work/fresh"
start_vexa datadir --config "$work/cli/printed.toml" --data-dir "$work/fresh"
kill -TERM "$vexa_pid"
wait "$vexa_pid" || fail "--data-dir: exit status $?"
vexa_pid=""
[[ ! -s "$run/stderr" ]] || fail "the printed config gave warnings: $(cat "$run/stderr")"
[[ $(stat -c %s "$work/fresh/vexa.dat") -eq 390 ]] || fail "--data-dir: no vexa.dat there"
[[ ! -e "$run/vexa.dat" ]] || fail "--data-dir: vexa.dat in the current directory"

# The config file under XDG_CONFIG_HOME: its broken entry reported, the
# rest applied (fullscreen, fill).
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME/vexa"
printf '[window]\nfullscreen = true\nscale = "fill"\npause_on_focus_loss = "yes"\n' \
  >"$XDG_CONFIG_HOME/vexa/vexa.toml"
start_vexa focus
xdotool windowactivate --sync "$window"
expected="vexa: $XDG_CONFIG_HOME/vexa/vexa.toml:4: window.pause_on_focus_loss: expected true or false; ignored"
[[ "$(cat "$run/stderr")" == "$expected" ]] || fail "the config warning: $(cat "$run/stderr")"

# In the menu the lost window moves nothing; in a game it opens the pause box.
for _ in 1 2 3; do  # a press whose press and release one pass took moves nothing
  press Down
  await_steady_item
  ((item > 0)) && break
done
before=$item
((before > 0 && before < 7)) || fail "the highlight did not move down ($before)"
lose_focus menu
shoot menu
[[ $(screen selected "$work/shots/menu.png") -eq $before ]] || fail "losing the window moved the menu"
select_item 0
press_until Return "the game's surface line" "${surface_line[@]}"
lose_focus game

# Fullscreen at fill: the paused frame against the screen.
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$WIDTH" -eq 1366 && "$HEIGHT" -eq 768 ]] || fail "not fullscreen: ${WIDTH}x$HEIGHT"
shoot paused
# The paused frame stays: the screen shows it once vexa has presented it.
deadline=$((SECONDS + 10))
until xwd -root -silent -display "$DISPLAY" >"$work/screen.xwd" &&
  screen fill-centres "$work/shots/paused.png" "$work/screen.xwd" >"$work/fill.txt" 2>&1; do
  ((SECONDS < deadline)) || fail "the fill picture: $(cat "$work/fill.txt")"
  sleep 0.1
done
cat "$work/fill.txt"

press Escape
await_gone "the pause box" "${pause_box[@]}"
kill -TERM "$vexa_pid"
wait "$vexa_pid" || fail "exit status $?"
vexa_pid=""

echo "options test passed"
