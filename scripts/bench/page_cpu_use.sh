#!/usr/bin/env bash
# CPU use of the page beside the window program's, in one run: first
# scripts/bench/cpu_use.sh on the real vexa under Xvfb (its game with the
# controller subsystem open against closed), then web/bench/cpu_use.mjs on
# the built page in headless Chromium (every process of the browser
# counted; its game against a bare canvas), each for the same seconds in a
# game at the default speed, in the pause box and in the name entry.
# Usage: scripts/bench/page_cpu_use.sh [path/to/vexa] [path/to/site] [seconds] [WIDTHxHEIGHT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
vexa=${1:-$here/../../build/default/vexa}
site=${2:-$here/../../build/web/site}
seconds=${3:-10}
size=${4:-1920x1080}
echo "== the window (vexa under Xvfb)"
"$here/cpu_use.sh" "$vexa" "$seconds"
echo "== the page (headless Chromium, $size)"
(cd "$here/../../web" && node bench/cpu_use.mjs "$(realpath "$site")" "$seconds" "$size")
