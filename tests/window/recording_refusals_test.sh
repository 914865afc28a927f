#!/usr/bin/env bash
# --play and --record: what cannot be read or written is refused before a
# window opens, with exit status 2, one line naming the file and the
# fault, and nothing left behind.
# Usage: bash recording_refusals_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
start_watchdog 90

# No display at all: a window opened would fail the run another way.
unset DISPLAY
mkdir "$work/refused" && cd "$work/refused"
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

echo "recording refusals test passed"
