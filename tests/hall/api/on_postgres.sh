#!/usr/bin/env bash
# Runs the hall's API tests with vexa-hall ($1) and the fixtures ($2) against
# a PostgreSQL 15 started for them and stopped after.
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/../../../scripts/lib/postgres.bash"
start_postgres
python3 "$here/hall_api_test.py" "$1" "$2" "$(postgres_address)"
