#!/usr/bin/env bash
# Replay throughput: a ten-minute virtual session through vexa-replay, timed
# with and without the trace; prints frames, seconds and peak memory.
# Usage: scripts/bench/replay_throughput.sh [path/to/vexa-replay]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
replay=$(realpath "${1:-$here/../../build/default/vexa-replay}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$here/session_script.sh" 10 > session.txt

run() {  # run LABEL ARGS...: one timed replay in a fresh directory
  local label=$1
  shift
  rm -f vexa.dat
  /usr/bin/time -f "%e %M" -o time.txt "$replay" "$@" session.txt > /dev/null
  read -r seconds kib < time.txt
  echo "$label: $seconds s, peak resident $kib KiB"
}

run "with --trace" --trace trace.jsonl
frames=$(grep -c '"mode":"game"' trace.jsonl)
virtual=$(tail -n 1 trace.jsonl | sed 's/^{"t":\([0-9]*\).*/\1/')
echo "game frames: $frames, virtual time: $((virtual / 1000)) s"
run "without trace"
