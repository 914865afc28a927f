#!/usr/bin/env bash
# Frame pacing of Delay(5) and Delay(0) in the real window under Xvfb.
# Usage: scripts/bench/pacing.sh [path/to/vexa_pacing]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pacing=$(realpath "${1:-$here/../../build/default/bench/vexa_pacing}")
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid"; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
DISPLAY=":$(head -n1 "$work/display")" "$pacing"
