#!/usr/bin/env bash
# The hall's table under load: a store filled with ENTRIES games (100,000
# unless given), then GET /api/table asked of vexa-hall at 1000 requests a
# second for COUNT requests (10,000 unless given), p50 and p99 from when
# each was due; on SQLite, then on a PostgreSQL 15 of its own. Also the
# server's peak memory.
# Usage: scripts/bench/hall_table.sh [ENTRIES] [COUNT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../lib/common.bash"
source "$here/../lib/postgres.bash"
entries=${1:-100000}
count=${2:-10000}
build=$vexa_root/build/default
work=$(mktemp -d)
hall_pid=
cleanup() {
  if [[ -n $hall_pid ]] && kill -0 "$hall_pid" 2>/dev/null; then kill "$hall_pid"; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

(cd "$vexa_root" && configure_and_build default --target vexa-hall vexa-replay vexa_hall_fill \
  vexa_hall_table_load >/dev/null)
mkdir "$work/site"

# Starts vexa-hall on database $1 and waits, up to 30 s, for its port.
start_hall() {
  "$build/vexa-hall" --db "$1" --site "$work/site" --port 0 \
    --replay "$build/vexa-replay" 2>"$work/hall.log" &
  hall_pid=$!
  local deadline=$((SECONDS + 30))
  until grep -q "listening on" "$work/hall.log"; do
    if ((SECONDS >= deadline)) || ! kill -0 "$hall_pid" 2>/dev/null; then
      cat "$work/hall.log" >&2
      return 1
    fi
    sleep 0.05
  done
  hall_port=$(sed -n 's|.*listening on http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p' "$work/hall.log")
}

measure() {
  echo "== $1"
  "$build/bench/vexa_hall_fill" "$2" "$entries"
  start_hall "$2"
  "$build/bench/vexa_hall_table_load" 127.0.0.1 "$hall_port" "$count" 1000
  echo "vexa-hall peak memory: $(sed -n 's/^VmHWM:[[:space:]]*//p' "/proc/$hall_pid/status")"
  kill "$hall_pid"
  wait "$hall_pid" || true
  hall_pid=
}

measure SQLite "$work/hall.sqlite"
start_postgres
measure PostgreSQL "$(postgres_address)"
