#!/usr/bin/env bash
# Runs the hall's store tests ($1) against a PostgreSQL 15 started for them
# and stopped after: the store's cases the SQLite run passes, but for those
# of the SQLite file itself (HallSqlite*).
set -euo pipefail
source "$(dirname "$(realpath "$0")")/../../scripts/lib/postgres.bash"
start_postgres
VEXA_HALL_TEST_POSTGRES=$(postgres_address) "$1" "--gtest_filter=HallStore.*:HallMigrations.*"
