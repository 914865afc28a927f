#!/usr/bin/env bash
# Writes docs/screenshot.png, the picture of the README and the AppStream
# data, with vexa-replay from docs/screenshot.replay. A test checks that the
# checked-in picture is still what the script shows.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash
scripts/setup.sh
configure_and_build default --target vexa-replay
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
(cd "$run" && "$OLDPWD/build/default/vexa-replay" "$OLDPWD/docs/screenshot.replay" >/dev/null)
cp "$run/screenshot.png" docs/screenshot.png
echo "docs/screenshot.png written"
