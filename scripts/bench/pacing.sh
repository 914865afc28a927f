#!/usr/bin/env bash
# Frame pacing of Delay(5) and Delay(0) in the real window under Xvfb.
# Usage: scripts/bench/pacing.sh [path/to/vexa_pacing]
# CAPTURE=import (or xwd) reads the window with that tool over and over
# while the frames run, as a screen recorder would.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/common.bash"
pacing=$(realpath "${1:-$here/../../build/default/bench/vexa_pacing}")
work=$(mktemp -d)
xvfb_pid=""
capture_pid=""
cleanup() {
  if [[ -n "$capture_pid" ]] && kill -0 "$capture_pid" 2>/dev/null; then kill "$capture_pid"; fi
  if [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid"; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
open_display "$work" || { cat "$work/xvfb.log" >&2; exit 1; }
if [[ -n "${CAPTURE:-}" ]]; then
  (
    window=$(timeout 20 xdotool search --sync --name '^VEXA$' | head -n1)
    captures=0
    while :; do
      case $CAPTURE in
        import) import -window "$window" "$work/capture.png" 2>/dev/null || break ;;
        xwd) xwd -id "$window" -silent >"$work/capture.xwd" 2>/dev/null || break ;;
      esac
      captures=$((captures + 1))
      echo "$captures" >"$work/captures"
    done
  ) &
  capture_pid=$!
fi
"$pacing"
[[ -n "${CAPTURE:-}" ]] && echo "$CAPTURE read the window $(cat "$work/captures" 2>/dev/null || echo 0) times"
exit 0
