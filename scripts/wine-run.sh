#!/usr/bin/env bash
# Runs a Windows program of the build under wine, in a wine prefix of the
# build's own (build/windows-deps/wine), quietly and without the Mono and
# Gecko installers: the tests' emulator and the scripts' runner.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${VEXA_WINEPREFIX:-$root/build/windows-deps/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
# The first run makes the prefix; runs started meanwhile wait for it.
mkdir -p "$WINEPREFIX"
(
  flock 9
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    wineboot --init >/dev/null 2>&1
    wineserver --wait
  fi
) 9>"$WINEPREFIX/.init.lock"
# With WINEDEBUG=-all wine says nothing of a start that fails: each run that
# ends with a status other than 0 is noted with how long it took, and
# test-windows.sh shows the notes when a test fails.
started=$EPOCHREALTIME
status=0
wine "$@" || status=$?
if ((status != 0)); then
  printf '%s status %d after %.2f s: %s\n' "$(date +%T.%3N)" "$status" \
    "$(awk "BEGIN { print $EPOCHREALTIME - $started }")" "$*" >>"$WINEPREFIX/ended-badly.log"
fi
exit "$status"
