#!/usr/bin/env bash
# Builds the page and runs its tests in Debian's headless Chromium, with
# reference pictures from the native vexa-replay.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build-only chromium nodejs npm
cmake --preset default >/dev/null
cmake --build --preset default --target vexa-replay

cd web
# playwright-core drives the system's Chromium; it never downloads one.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
export VEXA_REPLAY="$PWD/../build/default/vexa-replay" VEXA_WEB_DIR="$PWD/../build/web/site"
# Each file at once, as node --test runs them; like the native suite, a file
# that fails under a loaded machine's timing gets one more run before it
# counts as failed, and its first run's output is kept in the log.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
declare -A runs
for file in tests/*.test.mjs; do
  node --test "$file" >"$logs/$(basename "$file").log" 2>&1 &
  runs[$file]=$!
done
failed=0
for file in "${!runs[@]}"; do
  log="$logs/$(basename "$file").log"
  if wait "${runs[$file]}"; then
    grep -E '^# (pass|fail) ' "$log" | sed "s|^|$file: |"
    continue
  fi
  cat "$log"
  echo "== $file failed; once more"
  node --test "$file" || failed=1
done
exit "$failed"
