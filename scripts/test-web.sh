#!/usr/bin/env bash
# Builds the page and runs its tests in Debian's headless Chromium, with
# reference pictures from the native vexa-replay, and the page served by
# the native vexa-hall. With --built, only the tests of the page and the
# vexa-replay and vexa-hall already built.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash
if [[ "${1:-}" != --built ]]; then
  scripts/web.sh --build-only chromium nodejs npm
  configure_and_build default --target vexa-replay vexa-hall
fi

cd web
# playwright-core drives the system's Chromium; it never downloads one.
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
export VEXA_REPLAY="$PWD/../build/default/vexa-replay" VEXA_HALL="$PWD/../build/default/vexa-hall"
export VEXA_WEB_DIR="$PWD/../build/web/site"
# The files side by side, each in its own process, in one run: a file that
# fails has failed, and its output is kept. A test waits for what it needs,
# never for a time, so a loaded machine makes it slower, not red. TAP ends
# with the counts of passed and failed tests.
exec node --test --test-concurrency="${VEXA_WEB_TEST_JOBS:-$(nproc)}" --test-reporter=tap \
  tests/*.test.mjs
