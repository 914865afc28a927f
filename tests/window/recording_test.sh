#!/usr/bin/env bash
# A whole session in the real window, recorded with --record while xdotool
# plays it: the speed set to the fastest, a game with a pick-up, a delivery,
# the weapon, a lost life and the pause box, a name typed with Backspace, a
# second game paused by losing the window, the viewer, KONIEC; then a short
# one ended by SIGTERM.
# vexa-replay on each recording must give the live run's console and
# vexa.dat, and every F12 screenshot of the live run pixel for pixel.
# Usage: bash recording_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
replay=$(realpath "${2:-$(dirname "$vexa")/vexa-replay}")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
shots_stay=yes  # the recording names every screenshot
start_watchdog 280

# The boxes and texts the session waits for: colour, least pixels, box.
weapon_full=(00AA00 10 66 50 106 57)      # ZBRAN's value in green
lost_life=(FF5555 5000 170 70 470 130)    # SI MRTVY
pause_box=(5555FF 1000 219 0 419 30)      # ESC - POKRACOVAT
name_dialog=(5555FF 5000 169 70 469 130)  # Zadaj meno
viewer=(00AA00 20 20 325 229 335)

# NORMALNA's table: Ivan 3 and Maja 1 above every "pruk" 0.
seed_table() {
  python3 - "$1" <<'PY'
import sys
def record(name, score):
    return bytes([len(name)]) + name.encode().ljust(10, b"\0") + score.to_bytes(2, "little")
table = [record("pruk", 0)] * 30
table[10], table[11] = record("Ivan", 3), record("Maja", 1)
open(sys.argv[1], "wb").write(b"".join(table))
PY
}

# Runs vexa-replay on the recording in $work/NAME-replayed and compares
# its console, vexa.dat and screenshots with the live run in $work/NAME.
replay_and_compare() {
  local live="$work/$1" again="$work/$1-replayed" png
  mkdir -p "$again/shots"
  (cd "$again" && "$replay" --trace trace.jsonl --shots shots "$live/session.vexa" \
    >stdout 2>stderr) || fail "$1: vexa-replay failed: $(cat "$again/stderr")"
  cmp -s "$live/stdout" "$again/stdout" || fail "$1: the console differs from vexa-replay's"
  cmp -s "$live/vexa.dat" "$again/vexa.dat" || fail "$1: vexa.dat differs from vexa-replay's"
  [[ "$(cd "$live" && ls vexa-*.png 2>/dev/null)" == "$(cd "$again/shots" && ls)" ]] ||
    fail "$1: vexa-replay's screenshots are not the live run's"
  for png in "$live"/vexa-*.png; do
    screen same "$png" "$again/shots/$(basename "$png")" || fail "$1: $(basename "$png") differs"
  done
}

# Waits up to SECONDS for vexa to end by itself with status 0.
await_normal_end() {
  local status
  await_end "$1" "$2"
  ((status == 0)) || fail "$1: exit status $status"
}

start_xvfb
openbox >"$work/openbox.log" 2>&1 &
helper_pids+=($!)
sleep 1

# The whole session.
mkdir -p "$work/session"
seed_table "$work/session/vexa.dat"
start_vexa session --record session.vexa
xdotool mousemove --window "$window" 100 100
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"

select_item 4
press Right  # RYCHLOST 5 -> 0: frames of 10 ms
select_item 0
# The opening, timed from the Enter that starts the game: the pearl dealt
# beside the diver taken with Space, brought up and to the right into the
# air over the boat, then Up held to stay at the surface.
python3 "$here/lib/keys_at.py" 0:down:Return 60:up:Return 300:down:space 360:up:space \
  450:down:Up 450:down:Right 1050:up:Right
shoot delivered
await_screen "a full weapon" "${weapon_full[@]}" 40
press Alt_L
shoot weapon
xdotool keyup Up keydown Down sleep 2 keyup Down  # down among the fish, out of air
await_screen "the lost life's box" "${lost_life[@]}" 60
press Return
sleep 1
press Escape
await_screen "the pause box" "${pause_box[@]}"
press Return  # ENTER - KONIEC
await_screen "the name dialog" "${name_dialog[@]}"
xdotool type --delay 150 Zuzkx
press BackSpace
xdotool type --delay 150 a
press Return

select_item 0
press Return
sleep 1
lose_focus  # the pause box, as Esc would open it
await_screen "the second game's pause box" "${pause_box[@]}"
press Return
await_screen "the second name dialog" "${name_dialog[@]}"
xdotool type --delay 150 Bo
press Return

select_item 5
press_until Return "the high-score viewer" "${viewer[@]}"
shoot viewer
press Escape
sleep 0.3
select_item 7
press Return
expect_normal_exit "the session"
[[ ! -s "$run/stderr" ]] || fail "vexa wrote to standard error"

replay_and_compare session
python3 - "$work/session-replayed/trace.jsonl" "$run/vexa.dat" "$run/session.vexa" <<'PY' ||
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1])]
games, mode = [], "menu"
for row in rows:
    if row["mode"] == "game":
        if mode == "menu":
            games.append([])
        games[-1].append(row)
    mode = row["mode"]
assert len(games) == 2, f"{len(games)} games"
first = games[0]
steps = {b["t"] - a["t"] for a, b in zip(first, first[1:])}
assert 10 in steps and min(steps) == 10, f"frames {sorted(steps)[:5]} ms apart, not 10"
assert any(r["diver"][6] for r in first), "no pearl picked up"
assert max(r["score"] for r in first) >= 1, "no delivery"
assert any(r["diver"][8] for r in first), "the weapon never went on"
assert {r["lives"] for r in first} == {1, 2}, "no life lost"
data = open(sys.argv[2], "rb").read()
records = [data[13 * i:13 * (i + 1)] for i in range(30)]
names = [r[1:1 + r[0]].decode() for r in records[10:20]]
assert names[:5] == ["Ivan", "Zuzka", "Maja", "Bo", "pruk"], names
recording = open(sys.argv[3]).read()
assert "down Backspace" in recording, "no Backspace recorded"
assert " letgo pause\n" in recording, "no lost window recorded"
PY
  fail "the session was not the one played"
[[ "$(screen count-in "${pause_box[@]}" "$work/session-replayed/shots"/*.png)" -ge 2 ]] ||
  fail "vexa-replay's shots show no pause box"

# A session ended by SIGTERM in the middle of a game.
start_vexa signal --record session.vexa
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
select_item 0
python3 "$here/lib/keys_at.py" 0:down:Return 60:up:Return 300:down:Down 700:up:Down
shoot diving
kill -TERM "$vexa_pid"
expect_normal_exit "the session ended by SIGTERM"
[[ "$(tail -n1 "$run/session.vexa")" == *" quit" ]] || fail "the recording has no quit"
replay_and_compare signal

# --play: what cannot be read or written is refused before a window opens.
mkdir -p "$work/refused"
(
  cd "$work/refused"
  printf '0 table none\n10 down Nope\n' >bad.vexa
  status=0
  "$vexa" --play bad.vexa >out.txt 2>err.txt || status=$?
  [[ $status -eq 2 ]] || fail "--play of a malformed recording: exit status $status"
  [[ "$(cat err.txt)" == "vexa: bad.vexa: line 2: unknown key" ]] || fail "--play: $(cat err.txt)"
  status=0
  "$vexa" --record /nonexistent/session.vexa >out.txt 2>err.txt || status=$?
  [[ $status -eq 2 ]] || fail "--record to nowhere: exit status $status"
  [[ "$(cat err.txt)" == "vexa: /nonexistent/session.vexa: No such file or directory" ]] ||
    fail "--record: $(cat err.txt)"
  [[ "$(ls)" == $'bad.vexa\nerr.txt\nout.txt' ]] || fail "a refused run left files: $(ls)"
)

# --play shows the whole session again, from its own table, with the
# player's keys held and pressed all along: it must end by itself with
# KONIEC, saying what the session said, with no vexa.dat made here.
start_vexa watch --play "$work/session/session.vexa"
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
xdotool keydown Right
started=$SECONDS
shot=no
while kill -0 "$vexa_pid" 2>/dev/null && ((SECONDS - started < 120)); do
  press Return 0.05
  press Up 0.05
  if [[ $shot == no ]] && ((SECONDS - started >= 3)); then
    press F12  # F11 and F12 are the window's, and still work
    shot=yes
  fi
  sleep 0.5
done
xdotool keyup Right
wait "$vexa_pid" || fail "--play: exit status $?"
vexa_pid=""
cmp -s "$run/stdout" "$work/session/stdout" || fail "--play: the console differs from the session's"
[[ "$(cd "$run" && ls)" == $'stderr\nstdout\nvexa-0001.png' ]] || fail "--play left $(ls "$run")"
echo "the session took $(grep -c '' "$work/session/session.vexa") lines; played back in $((SECONDS - started)) s"

# A recording made in the page plays in the window as well.
start_vexa page --play "$here/../fixtures/recordings/page.vexa"
await_normal_end "the page's recording" 30
cmp -s "$run/stdout" "$here/../fixtures/recordings/page.console.txt" ||
  fail "the page's recording: the console differs from the page's"

# Esc stops a playback at once, leaving the normal way.
start_vexa stopped --play "$work/session/session.vexa"
sleep 2
press Escape
await_normal_end "the playback stopped by Esc" 5

echo "recording test passed"
