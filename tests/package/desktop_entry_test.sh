#!/usr/bin/env bash
# The installed vexa started as its menu entry starts it, under Xvfb: from a
# working directory it may not write, with HOME, XDG_DATA_HOME and TMPDIR in
# a fresh tree. It starts, a game's name reaches $XDG_DATA_HOME/vexa/vexa.dat
# (the missing directories made on the way), and nothing else is written.
# Run as root, the game runs as nobody, so the directory is read-only to it.
# Usage: bash desktop_entry_test.sh STAGE   (a DESTDIR of the install, prefix /usr)
set -euo pipefail

stage=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/../window/lib/xvfb.bash"
source "$here/../window/lib/play.bash"
start_watchdog 300

entry=$(ls "$stage"/usr/share/applications/*.desktop)
read -r program options < <(sed -n 's/^Exec=//p' "$entry")
vexa="$stage$program"
[[ -x $vexa ]] || fail "the entry's $program is not in the stage"

# The player's tree; logs and shots are the test's own, outside it.
chmod 755 "$work"
player="$work/player"
home="$player/home" data="$player/data" tmp="$player/tmp" cwd="$player/cwd"
mkdir -p "$home" "$tmp" "$cwd" "$work/logs" "$work/shots"
run_as=()
if ((EUID == 0)); then
  chown nobody:nogroup "$player" "$home" "$tmp"
  run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
chmod 555 "$cwd"

snapshot() { (cd "$player" && find . -printf '%y %m %s %p\n' | sort); }
before=$(snapshot)

# F12 would write into the read-only directory: the screen is read off X.
shoot() {
  xwd -id "$window" -silent >"$work/window.xwd" || fail "xwd could not read the window"
  "$python" "$lib/window_picture.py" png "$work/window.xwd" "$work/shots/$1.png"
}

start_xvfb
# A desktop starts the entry with its own small environment.
# shellcheck disable=SC2086  # the options are words, as the desktop splits them
(cd "$cwd" && exec env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$home" \
  XDG_DATA_HOME="$data" TMPDIR="$tmp" "${run_as[@]}" "$vexa" $options) \
  >"$work/logs/stdout" 2>"$work/logs/stderr" &
vexa_pid=$!
window=$(timeout 20 xdotool search --sync --name '^VEXA$' | head -n1) || fail "no window titled VEXA"
await_shown "the menu entry's vexa"
reach_name_entry
type_name Perla
press Return
select_item 7
press Return

await_end "the menu entry's vexa"
((status == 0)) || fail "exit status $status: $(cat "$work/logs/stderr")"
expected=$'VEXA v 0.53\nsubor vexa.dat neexistuje, vytvaram novy....\nsubor vytvoreny....\nsubor vytvoreny....\n'
[[ "$(cat "$work/logs/stdout"; echo x)" == "${expected}x" ]] ||
  fail "the console text: $(cat -A "$work/logs/stdout")"
[[ ! -s "$work/logs/stderr" ]] || fail "standard error: $(cat "$work/logs/stderr")"

scores="$data/vexa/vexa.dat"
[[ -f $scores ]] || fail "no $scores"
"$python" - "$scores" <<'PY' || fail "vexa.dat records"
import sys
data = open(sys.argv[1], "rb").read()
assert len(data) == 390, len(data)
# NORMALNA's rank 1: the name over the old record's name bytes, score 0.
assert data[13 * 10:13 * 11] == b"\x05Perla" + bytes(7), data[130:143]
PY
# The whole change to the player's tree: the data directory, made, the file
# and the lock its saves take turns with; and the window's place, kept for
# the next start.
after=$(snapshot)
added=$(comm -13 <(echo "$before") <(echo "$after") | cut -d' ' -f4 | LC_ALL=C sort)
removed=$(comm -23 <(echo "$before") <(echo "$after"))
made=$'./data\n./data/vexa\n./data/vexa/vexa.dat\n./data/vexa/vexa.dat.lock\n./home/.local'
made+=$'\n./home/.local/state\n./home/.local/state/vexa\n./home/.local/state/vexa/window'
[[ -z $removed && $added == "$made" ]] ||
  fail "written besides the scores: $(diff <(echo "$before") <(echo "$after"))"

echo "desktop entry test passed"
