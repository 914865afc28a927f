#!/usr/bin/env bash
# Six vexa windows playing in one directory, each with a name taken and not
# yet saved, ended by one SIGTERM as a logout ends them: they save at once,
# in turn, and vexa.dat keeps all six names, each once.
# Usage: bash shared_table_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
source "$here/lib/play.bash"
start_watchdog 690

names=(Ana Bohus Cyril Dana Emil Fero)
run="$work/shared"  # where every copy keeps vexa.dat and F12 puts its shots
mkdir -p "$run"
pids=()

start_xvfb
for i in "${!names[@]}"; do
  mkdir -p "$work/copy$i"
  (cd "$run" && exec "$vexa" --scale 1 >"$work/copy$i/stdout" 2>"$work/copy$i/stderr") &
  pids+=($!)
  helper_pids+=($!)
  window=$(timeout 20 xdotool search --sync --all --pid "${pids[i]}" --name '^VEXA$' | head -n1) ||
    fail "copy $i: no window titled VEXA"
  reach_name_entry
  type_name "${names[i]}"
  press Return
  select_item 0  # back in the menu: the name is taken
done

kill -TERM "${pids[@]}"
deadline=$((SECONDS + 20))
for i in "${!pids[@]}"; do
  while kill -0 "${pids[i]}" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
  kill -0 "${pids[i]}" 2>/dev/null && fail "copy $i: still running after SIGTERM"
  status=0
  wait "${pids[i]}" || status=$?
  ((status == 0)) || fail "copy $i: exit status $status"
  [[ "$(tail -n1 "$work/copy$i/stdout")" == "subor vytvoreny...." ]] || fail "copy $i: last line"
  [[ ! -s "$work/copy$i/stderr" ]] || fail "copy $i wrote to standard error"
done

"$python" - "$run/vexa.dat" "${names[@]}" <<'PY' || fail "vexa.dat lost names"
import sys
data = open(sys.argv[1], "rb").read()
names = sorted(sys.argv[2:])
assert len(data) == 390, len(data)
# NORMALNA's ranks: the six names at the top in the order saved, then pruk.
ranks = [data[13 * k:13 * (k + 1)] for k in range(10, 20)]
saved = [record[1:1 + record[0]].decode() for record in ranks]
assert sorted(saved[:6]) == names, saved
assert saved[6:] == ["pruk"] * 4, saved
PY
[[ "$(ls "$run")" == $'vexa.dat\nvexa.dat.lock' ]] || fail "left in the directory: $(ls "$run")"

echo "shared table test passed"
