# A PostgreSQL 15 of its own for the hall's tests and benchmarks: made in a
# temporary directory, run by the unprivileged user `postgres` (as root) or
# by the caller, its socket in that directory and a free port on 127.0.0.1.
# Source it, then `start_postgres` and `postgres_address`; it stops and
# removes itself when the script exits. Without PostgreSQL it fails loudly.

postgres_bin=${VEXA_POSTGRES_BIN:-/usr/lib/postgresql/15/bin}
postgres_dir=
postgres_port=

# Runs a command as the server's own user: initdb refuses root.
as_postgres() {
  if ((EUID == 0)); then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# Stops the server at once and removes its directory.
stop_postgres() {
  [[ -n $postgres_dir ]] || return 0
  if [[ -f $postgres_dir/data/postmaster.pid ]]; then
    as_postgres "$postgres_bin/pg_ctl" stop -D "$postgres_dir/data" -m immediate -s >/dev/null 2>&1
  fi
  rm -rf "$postgres_dir"
  postgres_dir=
}

# Starts the server with a database `hall` and waits, up to 30 s, until it
# takes connections. Keeps any EXIT trap the script has set, and stops the
# server after it.
start_postgres() {
  local command
  for command in initdb pg_ctl pg_isready createdb; do
    if [[ ! -x $postgres_bin/$command ]]; then
      echo "postgres.bash: no $postgres_bin/$command: PostgreSQL 15 is missing" \
        "(scripts/setup.sh installs postgresql-15)" >&2
      return 1
    fi
  done
  postgres_dir=$(mktemp -d "${TMPDIR:-/tmp}/vexa-postgres.XXXXXX")
  local earlier
  earlier=$(trap -p EXIT | sed -e "s/^trap -- '//" -e "s/' EXIT\$//")
  # shellcheck disable=SC2064  # the earlier trap's text is meant to be fixed now
  trap "${earlier:+$earlier; }stop_postgres" EXIT
  ((EUID == 0)) && chown postgres "$postgres_dir"
  chmod 700 "$postgres_dir"
  postgres_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  if ! as_postgres "$postgres_bin/initdb" -D "$postgres_dir/data" -U vexa -A trust -E UTF8 \
    --no-sync >"$postgres_dir/initdb.log" 2>&1; then
    echo "postgres.bash: initdb failed:" >&2
    cat "$postgres_dir/initdb.log" >&2
    return 1
  fi
  if ! as_postgres "$postgres_bin/pg_ctl" start -D "$postgres_dir/data" -l "$postgres_dir/server.log" \
    -o "-k $postgres_dir -p $postgres_port -c listen_addresses=127.0.0.1 -c fsync=on" -s; then
    echo "postgres.bash: the server did not start:" >&2
    cat "$postgres_dir/server.log" >&2
    return 1
  fi
  local deadline=$((SECONDS + 30))
  until "$postgres_bin/pg_isready" -q -h "$postgres_dir" -p "$postgres_port"; do
    if ((SECONDS >= deadline)); then
      echo "postgres.bash: the server took no connection in 30 s:" >&2
      cat "$postgres_dir/server.log" >&2
      return 1
    fi
    sleep 0.1
  done
  "$postgres_bin/createdb" -h "$postgres_dir" -p "$postgres_port" -U vexa hall
}

# The connection address of the database `hall`, through the socket.
postgres_address() {
  echo "postgresql://vexa@/hall?host=$postgres_dir&port=$postgres_port"
}
