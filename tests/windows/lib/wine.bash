# Shared by the Windows scripts that play as a Windows player would: a wine
# prefix of the script's own in $work/wine, fresh and removed with $work,
# and vexa started as Explorer starts a program, with no console and no
# standard streams, played with the window scripts' xvfb.bash and
# play.bash, which it sources. Source it after `set -euo pipefail`.

repo=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../..")
source "$repo/tests/window/lib/xvfb.bash"
source "$repo/tests/window/lib/play.bash"
prefix="$work/wine"
# A program of the prefix, as scripts/wine-run.sh runs the build's.
wine_run() { VEXA_WINEPREFIX="$prefix" "$repo/scripts/wine-run.sh" "$@"; }
# Waits for every program of the prefix to end (an uninstaller copies
# itself and runs on).
wine_settle() { WINEPREFIX="$prefix" timeout "${1:-60}" wineserver --wait; }
trap 'WINEPREFIX="$prefix" wineserver --kill 2>/dev/null || true; cleanup' EXIT

# The script's time limit in seconds, a display for the programs, and the
# prefix made before any program waits on it (that takes a good part of
# the time a window gets to show).
start_desktop() {
  start_watchdog "$1"
  start_xvfb
  wine_run wineboot --init >/dev/null 2>&1
  wine_settle
}

# Plays a game to its name entry, enters Zuzka, and quits with KONIEC.
play_a_named_game() {
  reach_name_entry
  type_name Zuzka
  press Return
  select_item 7
  press Return
  await_normal_end "$1" 20
}

# Checks that FILE (named WHERE in the failure) is a whole table holding the
# name play_a_named_game entered.
expect_named_table() {
  [[ -f "$1" && $(stat -c %s "$1") -eq 390 ]] || fail "no 390-byte vexa.dat in $2"
  grep -aq Zuzka "$1" || fail "the name is not in $2's vexa.dat"
}

# The player's folders in the prefix.
player_home() { echo "$prefix/drive_c/users/$(id -un)"; }
roaming() { echo "$(player_home)/AppData/Roaming"; }

# A command that runs wine's start /wait with ARGS, as Explorer starts a
# program, with wine's trace of its message boxes on the standard error,
# and ends with the program's exit status: for start_vexa, as $vexa.
starter() {
  local runner="$work/start-$1"
  {
    printf '#!/usr/bin/env bash\nexec env WINEDEBUG=-all,+msgbox VEXA_WINEPREFIX=%q %q start /wait' \
      "$prefix" "$repo/scripts/wine-run.sh"
    printf ' %q' "${@:2}"
    printf '\n'
  } >"$runner"
  chmod +x "$runner"
  echo "$runner"
}
# FILE started from Explorer, in its own folder.
explorer_runner() { starter "$(basename "$1")" /unix "$1"; }
# The shortcut FILE's command: its program with its arguments, in its
# working folder. (start waits for no program started through a shortcut.)
shortcut_runner() {
  local command arguments
  mapfile -t command < <("$python" "$repo/tests/windows/shortcut_command.py" "$1")
  read -ra arguments <<<"${command[2]}"
  starter shortcut /d "${command[1]}" "${command[0]}" "${arguments[@]}"
}

# Waits for the message box of the run NAME: sets box_window to its window.
await_box() {
  local deadline=$((SECONDS + 30))
  until grep -q "MSGBOX_OnInit" "$run/stderr" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "$1: no message box"
    kill -0 "$vexa_pid" 2>/dev/null || fail "$1: ended with no message box"
    sleep 0.1
  done
  # The window of that title that is not the game's own.
  deadline=$((SECONDS + 10))
  until box_window=$(xdotool search --name '^VEXA$' | grep -vx "${window:-none}" | head -n1); do
    ((SECONDS < deadline)) || fail "$1: no box window"
    sleep 0.1
  done
}

# Starts FILE as Explorer does in $work/NAME, for a run that shows a box
# before any window of its own.
start_for_a_box() {
  run="$work/$1"
  mkdir -p "$run"
  local runner
  runner=$(explorer_runner "$2")
  (cd "$run" && exec "$runner" >stdout 2>stderr) &
  vexa_pid=$!
  await_box "$1"
}

# The text the box of the run showed, as wine's trace writes it: a line
# break as \n, a backslash doubled, a long text cut short with "... after it.
box_text() { sed -n 's/.*MSGBOX_OnInit L"\(.*\)"\(\.\.\.\)\{0,1\}$/\1/p' "$run/stderr"; }
# A Windows path of the prefix's Z: drive for a file of the machine, as in
# box_text.
traced_path() { local path="Z:${1//\//\\}"; echo "${path//\\/\\\\}"; }

# Closes the box with Enter; checks that the program then ends with STATUS.
close_box_expecting() {
  xdotool windowactivate --sync "$box_window" key Return
  await_end "$1" 15
  ((status == $2)) || fail "$1: exit status $status, not $2"
}
