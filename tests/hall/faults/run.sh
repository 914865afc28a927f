#!/usr/bin/env bash
# Runs vexa-hall's fault cases on an SQLite file, then on a PostgreSQL 15
# started for them and stopped after.
# Usage: run.sh VEXA_HALL VEXA_REPLAY FIXTURES
set -euo pipefail
here=$(dirname "$(realpath "$0")")
source "$here/../../../scripts/lib/postgres.bash"
python3 "$here/hall_faults_test.py" "$@" --sqlite
start_postgres
python3 "$here/hall_faults_test.py" "$@" "$(postgres_address)"
