#!/usr/bin/env bash
# Sets up, builds, and starts the hall of fame on http://127.0.0.1:8080/
# (VEXA_HALL_PORT to change it) with the game's page and the hall's page,
# keeping its SQLite file hall.sqlite in the player's data directory
# ($XDG_DATA_HOME/vexa, else ~/.local/share/vexa). Arguments go to vexa-hall,
# after its own (the last of an option given twice counts).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/common.bash
scripts/setup.sh
configure_and_build default --target vexa-hall vexa-replay
scripts/web.sh --build-only
site="$PWD/build/web/site"
hall="$PWD/build/default/vexa-hall"
data_home="${XDG_DATA_HOME:-}"
[[ $data_home == /* ]] || data_home="$HOME/.local/share"
mkdir -p "$data_home/vexa"
exec "$hall" --db "$data_home/vexa/hall.sqlite" --site "$site" \
  --port "${VEXA_HALL_PORT:-8080}" "$@"
