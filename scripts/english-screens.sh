#!/usr/bin/env bash
# Writes tests/fixtures/screens/en/*.png, the English screens as they should
# look, with vexa-replay from the screens' scripts. A test checks that the
# checked-in pictures are still what the scripts show.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target vexa-replay
fixtures=$PWD/tests/fixtures
out=$fixtures/screens/en
mkdir -p "$out"
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
for script in screens/menu.txt screens/game.txt pinned/deliveries.txt; do
  rm -rf "${run:?}"/*
  (cd "$run" && "$OLDPWD/build/default/vexa-replay" --language en "$fixtures/$script" >/dev/null)
  cp "$run"/*.png "$out/"
done
echo "$out written"
