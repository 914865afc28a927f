#!/usr/bin/env bash
# vexa in a real window under Xvfb: the blue screen shows, and closing the
# window, SIGTERM, Ctrl+C and SIGHUP all leave the normal way with the scores
# saved.
# Usage: bash window_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
source "$(dirname "$0")/lib/xvfb.bash"

# Every pixel of the window is a palette colour, and most of them are blue.
check_blue_window() {
  xwd -id "$window" -silent >"$work/window.xwd"
  "$python" "$lib/window_picture.py" blue "$work/window.xwd" || fail "window not blue"
}

# Asks the window to close as a window manager's close button does.
close_window() {
  "$python" "$vexa_lib/x11.py" close "$window"
}

start_xvfb

start_vexa closed
check_blue_window
close_window
expect_normal_exit "window closed"

start_vexa terminated
kill -TERM "$vexa_pid"
expect_normal_exit "SIGTERM in the menu"

start_vexa interrupted
kill -INT "$vexa_pid"
expect_normal_exit "SIGINT in the menu"

start_vexa hung-up
kill -HUP "$vexa_pid"
expect_normal_exit "SIGHUP in the menu"

echo "window test passed"
