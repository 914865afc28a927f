#!/usr/bin/env bash
# The whole suite, as CI runs it: sets up, checks the formatting of every
# C++ file and that includes point down the layers, then builds and runs
# each tier where it can catch something (CMakePresets.json says why): every
# tier optimised and again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the units and byte-for-byte runs built with
# Clang; then the release (the package with Debian's flags, its install,
# lintian), the page in headless Chromium, and the Windows build under wine.
#
# After the optimised build and its tests, whose vexa-replay the later
# stages compare with, the builds go one after another at low priority, and
# each build's tests run as soon as it is done, beside the next build: the
# tests mostly wait on real time (windows, pages, wine), which the builds
# fill. A build's output is shown when it fails. Ends with each stage's time.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash

timings=()
# Runs the command after NAME as one stage, timed.
stage() {
  local name=$1 start=$SECONDS
  echo "== $name"
  "${@:2}"
  timings+=("$(printf '%-18s %5d s' "$name" $((SECONDS - start)))")
}

# The builds run where a failure does not end the script by itself, so each
# goes on only while its steps succeed.
build_tiered() { configure_and_build "$1" && scripts/check-tiers.sh "build/$1"; }
build_sanitize() { build_tiered sanitize; }
build_clang() { build_tiered clang; }
build_release() { scripts/package.sh; }
build_page() { scripts/web.sh --build-only; }
build_windows() { scripts/build-windows.sh && cmake --build --preset windows; }
test_default() { build_tiered default && ctest --preset default; }
test_sanitize() { ctest --preset sanitize; }
test_clang() { ctest --preset clang; }
test_release() { scripts/test-package.sh --built; }
test_page() { scripts/test-web.sh --built; }
test_windows() { scripts/test-windows.sh --built; }
later=(sanitize clang release page windows)

logs=build/logs
rm -rf "$logs"
mkdir -p "$logs"
builds_pid=""
trap '[[ -n $builds_pid ]] && kill -- -"$builds_pid" 2>/dev/null; true' EXIT

# Builds the later stages in turn; STAGE.built or STAGE.failed says how each
# went, with its seconds.
build_lane() {
  local name start
  for name in "${later[@]}"; do
    start=$SECONDS
    if "build_$name" >"$logs/$name.build.log" 2>&1; then
      echo $((SECONDS - start)) >"$logs/$name.built"
    else
      echo $((SECONDS - start)) >"$logs/$name.failed"
      return 1
    fi
  done
}

# Every package any stage installs, here, so no two stages run apt at once.
stage setup scripts/setup.sh emscripten node-acorn brotli chromium nodejs npm \
  mingw-w64 wine wine64 dpkg-dev zip
stage format scripts/check-format.sh
stage layers scripts/check-layers.py
stage default test_default

set -m  # the build lane in a process group of its own, to end it whole
(
  renice -n 10 -p "$BASHPID" >/dev/null
  build_lane
) &
builds_pid=$!
set +m
for name in "${later[@]}"; do
  while [[ ! -e $logs/$name.built && ! -e $logs/$name.failed ]]; do sleep 1; done
  if [[ -e $logs/$name.failed ]]; then
    echo "== $name build failed"
    cat "$logs/$name.build.log"
    exit 1
  fi
  timings+=("$(printf '%-18s %5d s' "$name build" "$(cat "$logs/$name.built")")")
  stage "$name tests" "test_$name"
done
wait "$builds_pid"
builds_pid=""

echo "== time of each stage (the builds beside the tests)"
printf '%s\n' "${timings[@]}"
printf '%-18s %5d s\n' total "$SECONDS"
