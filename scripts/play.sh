#!/usr/bin/env bash
# Sets up, builds, and starts the game in its window, in the player's data
# directory ($XDG_DATA_HOME/vexa, else ~/.local/share/vexa), so that vexa.dat
# and F12's screenshots never land in the work tree. Arguments go to vexa.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash
scripts/setup.sh
configure_and_build default --target vexa
vexa="$PWD/build/default/vexa"
data_home="${XDG_DATA_HOME:-}"
[[ $data_home == /* ]] || data_home="$HOME/.local/share"
mkdir -p "$data_home/vexa"
cd "$data_home/vexa"
exec "$vexa" "$@"
