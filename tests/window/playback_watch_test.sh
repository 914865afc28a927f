#!/usr/bin/env bash
# Watching in the window: the title tells where the recording is; \ pauses
# and resumes, [ and ] change the speed, full stop skips to the next game
# and comma goes back to the previous one, none of them reaching the run;
# Esc stops it. A link made the page's way plays the same recording, and a
# damaged one is refused before any window opens.
# Usage: bash playback_watch_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
recordings=$here/../fixtures/recordings
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
start_watchdog 240

# Waits up to 20 s for the window's title to match the extended regex.
await_title() {
  local deadline=$((SECONDS + 20)) title=""
  while ((SECONDS < deadline)); do
    title=$(xdotool getwindowname "$window" 2>/dev/null) || title=""
    [[ $title =~ $1 ]] && return 0
    kill -0 "$vexa_pid" 2>/dev/null || fail "vexa ended waiting for the title $1"
    sleep 0.1
  done
  fail "the title never matched $1; it says: $title"
}

# The address the page's "Copy link" makes of a recording.
link_of() {
  python3 -c 'import base64, sys, zlib
data = base64.urlsafe_b64encode(zlib.compress(open(sys.argv[1], "rb").read())).decode()
print("http://127.0.0.1:8000/index.html#watch=" + data.rstrip("="))' "$1"
}

start_xvfb
start_vexa watch --play "$recordings/two_games.replay"
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
# The first game begins at 0.6 s of the session.
await_title '^VEXA: (menu|game 1, level 1), 0:0[0-9] of 1:0[0-9], ×1$'
press backslash
await_title ', paused$'
paused_at=$(xdotool getwindowname "$window" | grep -o ' [0-9]*:[0-9][0-9] of')
press bracketright
press bracketright
press bracketright
await_title ', ×16, paused$'
press bracketleft
await_title ', ×4, paused$'
[[ "$(xdotool getwindowname "$window")" == *"$paused_at"* ]] ||
  fail "the time went on while paused: $(xdotool getwindowname "$window")"
press backslash
await_title '^VEXA: game 1, level 1, [0-9:]+ of 1:0[0-9], ×4$'
press bracketleft
press bracketleft
await_title '^VEXA: game 1, level 1, [0-9:]+ of 1:0[0-9], ×1$'
# At full speed to the second game, 55 s into the session.
press period
await_title '^VEXA: game 2, level [0-9]+, 0:5[5-9] of 1:0[0-9], ×1$'
# Back to the first, from the start at full speed.
press comma
await_title '^VEXA: game 1, level 1, 0:0[0-9] of 1:0[0-9], ×1$'
press Escape
await_normal_end "the watching stopped by Esc" 10
[[ "$(grep -c '^VEXA v 0.53$' "$run/stdout")" == 2 ]] ||
  fail "going back did not start the program afresh: $(cat "$run/stdout")"

# The whole recording from its link, at its own pace, ending by itself.
start_vexa linked --play "$(link_of "$recordings/window.vexa")"
await_title '^VEXA: menu, 0:0[0-9] of 0:1[0-9], ×1$'
await_normal_end "the linked recording" 60
cmp -s "$run/stdout" "$recordings/window.console.txt" ||
  fail "the link's playback: the console differs from the session's: $(cat "$run/stdout")"

mkdir -p "$work/refused"
status=0
(cd "$work/refused" && "$vexa" --play '#watch=eJ*zLw' >stdout 2>stderr) || status=$?
((status == 2)) || fail "a damaged link: exit status $status"
grep -qx "vexa: the link holds no recording: character 3 of its data is not base64url" \
  "$work/refused/stderr" || fail "a damaged link: $(cat "$work/refused/stderr")"

echo "playback watch test passed"
