#!/usr/bin/env bash
# The zip's vexa.exe started as Explorer starts it (no console, no standard
# streams), in a fresh wine prefix of its own: with no vexa.dat beside it, a
# session keeps its score in %APPDATA%\VEXA and nothing beside it; a vexa.dat
# beside it is the one played with. A damaged vexa.dat there, and one the
# player may not write, end the game in a message box with the error's
# line, the file's whole path and what to do, and the error's exit status.
# Usage: bash explorer_start_test.sh UNPACKED-FOLDER
set -euo pipefail

game=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/wine.bash"
start_desktop 400

# Explorer starts a program in its own folder, so each run's folder is a
# copy of the game, where its screenshots land.
copy_game() { cp -r "$game" "$work/$1"; }

echo "-- no table beside the program: the player's data folder"
copy_game fresh
vexa=$(explorer_runner "$work/fresh/vexa.exe")
start_vexa fresh
play_a_named_game fresh
kept="$(roaming)/VEXA/vexa.dat"
expect_named_table "$kept" "%APPDATA%\\VEXA"
[[ ! -e "$work/fresh/vexa.dat" ]] || fail "a vexa.dat beside the program as well"

echo "-- a table beside the program: a game carried on a stick keeps it"
copy_game stick
cp "$repo/tests/fixtures/golden/menu-tour.vexa.dat" "$work/stick/vexa.dat"
before=$(md5sum <"$kept")
vexa=$(explorer_runner "$work/stick/vexa.exe")
start_vexa stick
play_a_named_game stick
expect_named_table "$work/stick/vexa.dat" "the stick"
[[ $(md5sum <"$kept") == "$before" ]] || fail "%APPDATA%\\VEXA\\vexa.dat changed"

echo "-- a damaged table: a box at the start"
copy_game damaged
printf 'damaged' >"$work/damaged/vexa.dat"
start_for_a_box damaged "$work/damaged/vexa.exe"
expected="Runtime error 100 at LoadHighScores.\\n\\n$(traced_path "$work/damaged/vexa.dat")"
expected+="\\n\\nThe high-score file cannot be read. Put back a good copy, or move it away"
[[ "$(box_text)" == "$expected"* ]] || fail "the box says: $(box_text)"
close_box_expecting damaged 100
[[ $(cat "$work/damaged/vexa.dat") == damaged ]] || fail "the damaged file was changed"

echo "-- a table the player may not write: a box at the save"
copy_game locked
cp "$repo/tests/fixtures/golden/menu-tour.vexa.dat" "$work/locked/vexa.dat"
chmod a-w "$work/locked/vexa.dat"  # the read-only attribute to Windows
vexa=$(explorer_runner "$work/locked/vexa.exe")
start_vexa locked
xdotool mousemove --window "$window" 100 100
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
select_item 7
press Return
await_box locked
expected="Runtime error 13 at SaveHighScores.\\n\\n$(traced_path "$work/locked/vexa.dat")"
expected+="\\n\\nThe scores cannot be saved to that file."
[[ "$(box_text)" == "$expected"* ]] || fail "the box says: $(box_text)"
close_box_expecting locked 13
cmp -s "$repo/tests/fixtures/golden/menu-tour.vexa.dat" "$work/locked/vexa.dat" ||
  fail "the read-only file was changed"
echo "explorer start: ok"
