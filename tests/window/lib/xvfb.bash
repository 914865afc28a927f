# Shared by the window scripts: a private Xvfb with the openbox window
# manager, vexa started in a fresh directory with its window found, and the
# checks of a normal way out.
# Source it after `set -euo pipefail` with vexa's path in $vexa; it makes the
# scratch directory $work and removes it, Xvfb and vexa on any exit.
# Everything a run writes stays in $work, home and XDG directories too, so
# the scripts run side by side, each with a display of its own.

work=$(mktemp -d)
lib=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$lib/../../../scripts/lib/common.bash"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# Debian's own Python, which has python3-pil; one earlier on PATH may not.
python=/usr/bin/python3
xvfb_pid=""
vexa_pid=""
watchdog_pid=""
helper_pids=()  # a window manager, other windows

cleanup() {
  if [[ -n "$watchdog_pid" ]] && kill -0 "$watchdog_pid" 2>/dev/null; then kill "$watchdog_pid"; fi
  if [[ -n "$vexa_pid" ]] && kill -0 "$vexa_pid" 2>/dev/null; then kill -KILL "$vexa_pid"; fi
  for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [[ -n "$xvfb_pid" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid"; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 124' TERM INT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*/stdout "$work"/*/stderr; do
    [[ -s "$log" ]] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  exit 1
}

# Ends the whole script (and so everything it started) after $1 seconds: a
# hang's limit, three times what the sanitizer build took beside the whole
# tier and the soak on two cores.
start_watchdog() {
  local script_pid=$$
  (
    sleep "$1" </dev/null >/dev/null 2>&1  # an orphaned sleep must not hold the test's output open
    echo "FAIL: still running after $1 s" >&2
    kill -TERM "$script_pid"
  ) &
  watchdog_pid=$!
}

# Starts Xvfb with a screen of $1 (1600x1200x24 unless given) and openbox.
start_xvfb() {
  open_display "$work" "${1:-}" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  local ready=yes
  start_window_manager "$work" || ready=no
  helper_pids+=("$wm_pid")
  [[ $ready == yes ]] || fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Starts vexa in the directory $work/NAME (made when missing), with the
# arguments after NAME, and waits for its window; sets run, window.
start_vexa() {
  run="$work/$1"
  mkdir -p "$run"
  (cd "$run" && exec "$vexa" "${@:2}" >stdout 2>stderr) &
  vexa_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^VEXA($|: )' | head -n1) ||
    fail "$1: no window titled VEXA"
  await_shown "$1"
}

# Waits until the window shows what vexa drew, the menu or a game, blue
# where nothing drawn before is.
await_shown() {
  local deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)); do
    xwd -id "$window" -silent >"$work/shown.xwd" 2>/dev/null &&
      "$python" "$lib/window_picture.py" shown "$work/shown.xwd" && return 0
    kill -0 "$vexa_pid" 2>/dev/null || fail "$1: vexa ended before its screen showed"
    sleep 0.1
  done
  fail "$1: the window never showed what vexa drew"
}

# Waits up to SECONDS (default 10) for vexa to end; sets status to its exit
# status.
await_end() {
  local name=$1 deadline=$((SECONDS + ${2:-10}))
  while kill -0 "$vexa_pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
  kill -0 "$vexa_pid" 2>/dev/null && fail "$name: vexa still running"
  status=0
  wait "$vexa_pid" || status=$?
  vexa_pid=""
}

# Waits up to SECONDS for vexa to end by itself with status 0.
await_normal_end() {
  local status
  await_end "$1" "$2"
  ((status == 0)) || fail "$1: exit status $status"
}

# Waits for vexa to end; checks the exit status, the console (its last line
# WRITTEN, the Slovak save notice unless given) and the file.
expect_normal_exit() {
  local name=$1 written=${2:-subor vytvoreny....} status
  await_end "$name"
  [[ $status -eq 0 ]] || fail "$name: exit status $status"
  grep -qx "VEXA v 0.53" "$run/stdout" || fail "$name: no title line"
  [[ "$(tail -n1 "$run/stdout")" == "$written" ]] || fail "$name: last line"
  [[ -f "$run/vexa.dat" ]] || fail "$name: vexa.dat missing"
  [[ $(stat -c %s "$run/vexa.dat") -eq 390 ]] || fail "$name: vexa.dat not 390 bytes"
}
