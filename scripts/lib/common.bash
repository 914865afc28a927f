# Shared by the scripts, the benchmarks and the window tests: the release's
# version, a preset configured and built, and a private X display with or
# without a window manager. Source it; it changes no directory and sets no
# trap, so each script keeps its own.

vexa_lib=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
vexa_root=$(dirname "$(dirname "$vexa_lib")")

# The release's version, as CMakeLists.txt's project line gives it.
vexa_version() {
  sed -n 's/^project(vexa VERSION \([0-9.]*\).*/\1/p' "$vexa_root/CMakeLists.txt"
}

# Configures the CMake preset $1 quietly and builds it, the arguments after
# it going to the build (--target NAME, say). Runs from the current
# directory, so an unpacked source tree builds its own presets.
configure_and_build() {
  cmake --preset "$1" >/dev/null && cmake --build --preset "$1" "${@:2}"
}

# Starts Xvfb with a screen of $2 (1600x1200x24 unless given), its display
# number in $1/display and its messages in $1/xvfb.log; sets xvfb_pid and
# exports DISPLAY. Fails when no display has come up after 100 looks, 0.1 s
# apart.
open_display() {
  Xvfb -displayfd 3 -screen 0 "${2:-1600x1200x24}" -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s "$1/display" ]] && break
    sleep 0.1
  done
  [[ -s "$1/display" ]] || return 1
  export DISPLAY=":$(head -n1 "$1/display")"
}

# Starts openbox on $DISPLAY, its messages in $1/openbox.log, and waits until
# it frames and maps new windows; sets wm_pid. Fails when it does not after
# 100 probes.
start_window_manager() {
  openbox --sm-disable >"$1/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    python3 "$vexa_lib/x11.py" wm-ready && return 0
    sleep 0.1
  done
  return 1
}
