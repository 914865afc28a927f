#!/usr/bin/env bash
# A recording made in the page plays in the window as well, ending by
# itself and saying what the page said.
# Usage: bash playback_page_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
recordings=$here/../fixtures/recordings
source "$here/lib/xvfb.bash"
start_watchdog 180

start_xvfb
start_vexa page --play "$recordings/page.vexa"
await_normal_end "the page's recording" 30
cmp -s "$run/stdout" "$recordings/page.console.txt" ||
  fail "the page's recording: the console differs from the page's"

echo "playback page test passed"
