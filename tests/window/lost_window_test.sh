#!/usr/bin/env bash
# The window destroyed by another program (xdotool windowclose) keeps the
# scores: once during the name entry, reached with Alt still held on Enter
# in the pause box, and once after a name was entered; and so does the X
# server going away during the name entry. Each time vexa says so on one
# line, ends with status 1, and leaves vexa.dat with the name, its save
# lock and no temporary file.
# Usage: bash lost_window_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
start_watchdog 300

# Waits for vexa to end after its window or display was taken away, and
# checks what it left: status 1, its one line saying WHAT, NORMALNA's rank 1
# holding NAME, and nothing else in its directory.
expect_lost() {
  local name=$1 what=$2 status said
  await_end "$name"
  ((status == 1)) || fail "$name: exit status $status"
  said="vexa: $what; the scores are saved"  # a pattern: WHAT may hold a *
  # shellcheck disable=SC2053
  [[ "$(cat "$run/stderr")" == $said ]] || fail "$name: standard error: $(cat "$run/stderr")"
  [[ "$(ls "$run")" == $'stderr\nstdout\nvexa.dat\nvexa.dat.lock' ]] ||
    fail "$name: left $(ls "$run")"
  "$python" - "$run/vexa.dat" "$name" <<'PY' || fail "$name: not in vexa.dat"
import sys
data = open(sys.argv[1], "rb").read()
name = sys.argv[2].encode()
assert len(data) == 390, len(data)
record = data[13 * 10:13 * 11]  # NORMALNA, rank 1
assert record[0] == len(name) and record[1:1 + len(name)] == name, record
assert record[11:13] == b"\0\0", record
PY
  echo "$name: kept"
}

mkdir -p "$work/shots"
start_xvfb

start_vexa during
reach_name_entry alt
type_name Ab
xdotool windowclose "$window"
expect_lost Ab "the window was lost (X error: *)"

start_vexa after
reach_name_entry
type_name Zed
press Return
await_menu  # the name entry is over
xdotool windowclose "$window"
expect_lost Zed "the window was lost (X error: *)"

start_vexa server-gone
reach_name_entry
type_name Cy
kill "$xvfb_pid"
expect_lost Cy "the connection to the display was lost"

echo "lost window test passed"
