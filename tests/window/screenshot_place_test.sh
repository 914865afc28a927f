#!/usr/bin/env bash
# Where F12 puts its pictures and what the title bar says of each: with
# --user-data in VEXA in the pictures folder that user-dirs.dirs names (else
# ~/Pictures), without it in the current directory as ever; the title says
# what was saved where, then comes back, a playback's own title too.
# Usage: bash screenshot_place_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
recordings=$here/../fixtures/recordings
source "$here/lib/xvfb.bash"
start_watchdog 120

start_xvfb

# Waits up to 10 s for the window's title to match the extended regex.
await_title() {
  local deadline=$((SECONDS + 10)) title=""
  while ((SECONDS < deadline)); do
    title=$(xdotool getwindowname "$window" 2>/dev/null) || title=""
    [[ $title =~ $1 ]] && return 0
    sleep 0.05
  done
  fail "the title never matched $1; it says: $title"
}

# F12, then FOLDER/NAME whole; the title says so, then TITLE again.
expect_shot() {
  local folder=$1 name=$2 title=$3 deadline=$((SECONDS + 10))
  xdotool key --window "$window" F12
  until [[ -s "$folder/$name" ]] && "$python" "$lib/screen.py" complete "$folder/$name"; do
    ((SECONDS < deadline)) || fail "no $folder/$name"
    sleep 0.1
  done
  await_title "^VEXA: $name saved in $folder\$"
  await_title "$title"
}

stop_vexa() {
  kill -TERM "$vexa_pid"
  wait "$vexa_pid" || fail "$1: exit status $?"
  vexa_pid=""
}

# From a terminal with no options: here, as ever.
start_vexa here
expect_shot "$run" vexa-0001.png '^VEXA$'
expect_shot "$run" vexa-0002.png '^VEXA$'
stop_vexa here

# The menu entry's --user-data: ~/Pictures/VEXA, made when missing.
start_vexa menu --user-data
expect_shot "$HOME/Pictures/VEXA" vexa-0001.png '^VEXA$'
stop_vexa menu
[[ "$(ls "$run")" == $'stderr\nstdout' ]] || fail "--user-data left $(ls "$run") here"

# The folder user-dirs.dirs names, during a playback whose title comes back.
mkdir -p "$XDG_CONFIG_HOME"
printf '# xdg-user-dirs\nXDG_PICTURES_DIR="$HOME/Obrázky"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
start_vexa watch --user-data --play "$recordings/two_games.replay"
await_title '^VEXA: (menu|game 1, level 1), '
expect_shot "$HOME/Obrázky/VEXA" vexa-0001.png '^VEXA: (menu|game 1, level 1), [0-9:]+ of 1:0[0-9], ×1$'
stop_vexa watch

echo "screenshot place test passed"
