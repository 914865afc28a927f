#!/usr/bin/env bash
# The whole suite, as CI runs it: sets up, checks the formatting of every
# C++ file and that includes point down the layers, then builds and runs
# each tier where it can catch something (CMakePresets.json says why): every
# tier optimised and again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the units and byte-for-byte runs built with
# Clang; then the release (the package with Debian's flags, its install,
# lintian), the page in headless Chromium, and the Windows build under wine.
# Ends with each stage's time.
set -euo pipefail
cd "$(dirname "$0")/.."

timings=()
# Runs the command after NAME as one stage, timed.
stage() {
  local name=$1 start=$SECONDS
  echo "== $name"
  "${@:2}"
  timings+=("$(printf '%-12s %5d s' "$name" $((SECONDS - start)))")
}

build_and_test() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
  scripts/check-tiers.sh "build/$1"
  ctest --preset "$1"
}

stage setup scripts/setup.sh
stage format scripts/check-format.sh
stage layers scripts/check-layers.py
for preset in default sanitize clang; do
  stage "$preset" build_and_test "$preset"
done
stage release scripts/test-package.sh
stage page scripts/test-web.sh
stage windows scripts/test-windows.sh
echo "== time of each stage"
printf '%s\n' "${timings[@]}"
printf '%-12s %5d s\n' total "$SECONDS"
