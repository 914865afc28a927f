#!/usr/bin/env bash
# Sets up, builds, and starts the game in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target vexa
exec build/default/vexa
