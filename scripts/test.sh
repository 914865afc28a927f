#!/usr/bin/env bash
# Sets up, checks the formatting of every C++ file and that includes point
# down the layers, builds, and runs the whole test suite: once optimised,
# once more under AddressSanitizer and UndefinedBehaviorSanitizer, once built
# with Clang; then the release (the package with Debian's flags, its install,
# lintian), the page in headless Chromium, and the Windows build under wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
echo "== formatting and layers"
scripts/check-format.sh
scripts/check-layers.py
for preset in default sanitize clang; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "== release"
scripts/test-package.sh
echo "== web build"
scripts/test-web.sh
echo "== Windows build"
scripts/test-windows.sh
