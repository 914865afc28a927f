#!/usr/bin/env bash
# A whole session in the real window, recorded with --record while xdotool
# plays it: the speed set to the fastest, a game with a pick-up, a delivery,
# the weapon, a lost life and the pause box, a name typed with Backspace, a
# second game paused by losing the window, the viewer, KONIEC.
# vexa-replay on the recording must give the live run's console and
# vexa.dat, and every F12 screenshot of the live run pixel for pixel; its
# --verify must find both games claimed as they replay.
# Usage: bash recorded_session_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
replay=$(realpath "${2:-$(dirname "$vexa")/vexa-replay}")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
source "$here/lib/recording.bash"
start_watchdog 510

# The boxes and texts the session waits for: colour, least pixels, box.
weapon_full=(00AA00 10 66 50 106 57)    # ZBRAN's value in green
lost_life=(FF5555 5000 170 70 470 130)  # SI MRTVY

# NORMALNA's table: Ivan 3 and Maja 1 above every "pruk" 0.
seed_table() {
  "$python" - "$1" <<'PY'
import sys
def record(name, score):
    return bytes([len(name)]) + name.encode().ljust(10, b"\0") + score.to_bytes(2, "little")
table = [record("pruk", 0)] * 30
table[10], table[11] = record("Ivan", 3), record("Maja", 1)
open(sys.argv[1], "wb").write(b"".join(table))
PY
}

start_xvfb

# The whole session.
mkdir -p "$work/session"
seed_table "$work/session/vexa.dat"
start_vexa session --record session.vexa
xdotool mousemove --window "$window" 100 100
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"

select_item 4
press Right  # RYCHLOST 5 -> 0: frames of 10 ms
select_item 0
# The opening: Space held from the menu (which ignores it) takes the pearl
# dealt beside the diver in the game's first frame, however late that frame
# comes; then Up and Right bring it up and to the right into the air over
# the boat, and Up stays held to keep the diver at the surface. Up and
# Right from 10 to 400 frames into the game, Right held 10 to 150 frames,
# deliver the pearl, so a slow machine's fewer frames a second still do.
xdotool keydown space
press_until Return "the game's surface line" "${surface_line[@]}"
xdotool keyup space keydown Up keydown Right sleep 0.6 keyup Right
shoot delivered
# The weapon fills in 1000 frames and the air and energy run out in up to
# 2000: the deadlines leave room for a sanitizer build drawing a quarter of
# its frames a second.
await_screen "a full weapon" "${weapon_full[@]}" 150
press Alt_L
shoot weapon
xdotool keyup Up keydown Down sleep 2 keyup Down  # down among the fish, out of air
await_screen "the lost life's box" "${lost_life[@]}" 240
press Return
await_gone "the lost life's box" "${lost_life[@]}"
press Escape
await_screen "the pause box" "${pause_box[@]}"
press Return  # ENTER - KONIEC
await_screen "the name dialog" "${name_dialog[@]}"
type_name Zuzkx
press BackSpace
# shellcheck disable=SC2046
await_gone "the x rubbed out" FFFFFF 1 $(name_cell 5)
type_name a 4
press Return

select_item 0
press_until Return "the second game's surface line" "${surface_line[@]}"
lose_focus game  # the pause box, as Esc would open it
press Return
await_screen "the second name dialog" "${name_dialog[@]}"
type_name Bo
press Return

select_item 5
press_until Return "the high-score viewer" "${viewer[@]}"
shoot viewer
press Escape
select_item 7
press Return
expect_normal_exit "the session"
[[ ! -s "$run/stderr" ]] || fail "vexa wrote to standard error"

replay_and_compare session
verify_claims session 2
"$python" - "$work/session-replayed/trace.jsonl" "$run/vexa.dat" "$run/session.vexa" <<'PY' ||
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

echo "recorded session test passed"
