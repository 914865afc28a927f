#!/usr/bin/env bash
# The loop for every change: formatting, includes down the layers, the
# optimised build, and the tiers that need no display (unit and replay).
# Under a minute on two cores with the build warm; scripts/test.sh is the
# whole suite, as CI runs it. Run scripts/setup.sh once first.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash
scripts/check-format.sh
scripts/check-layers.py
configure_and_build default
scripts/check-tiers.sh build/default
ctest --preset quick
