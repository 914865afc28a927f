#!/usr/bin/env bash
# Sets up, checks the formatting of every C++ file and that includes point
# down the layers, builds, and runs the whole test suite: once optimised, and
# once more under AddressSanitizer and UndefinedBehaviorSanitizer, then the
# page in headless Chromium, then the Windows build under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "== formatting and layers"
scripts/check-format.sh
scripts/check-layers.py
for preset in default sanitize; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "== web build"
scripts/test-web.sh
echo "== Windows build"
scripts/test-windows.sh
