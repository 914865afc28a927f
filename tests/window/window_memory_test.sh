#!/usr/bin/env bash
# The window comes back as it was left: moved, resized and fullscreen, it
# opens so at the next start, from a file under XDG_STATE_HOME and never
# the config file; --window and --scale win over it; a damaged or hostile
# file is ignored. The window shows the game's icon.
# Usage: bash window_memory_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/lib/xvfb.bash"
start_watchdog 180

export XDG_STATE_HOME="$work/state"
kept="$XDG_STATE_HOME/vexa/window"
start_xvfb

# The window's frame corner and size as the window manager has them.
frame() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "$X,$Y ${WIDTH}x$HEIGHT"
}

# Waits until the window is SIZE (WxH) and vexa has drawn it at that size,
# so it has taken the window's events up to there.
await_size() {
  local deadline=$((SECONDS + 15))
  until [[ "$(frame)" == *" $1" ]] && xwd -id "$window" -silent >"$work/size.xwd" &&
    "$python" "$lib/window_picture.py" fits "$work/size.xwd" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the window never showed at $1 (it is $(frame))"
    sleep 0.1
  done
}

stop_vexa() {
  kill -TERM "$vexa_pid"
  wait "$vexa_pid" || fail "$1: exit status $?"
  vexa_pid=""
  [[ ! -s "$run/stderr" ]] || fail "$1: $(cat "$run/stderr")"
}

# The first start: nothing kept, the icon shown, the window moved, resized,
# then made fullscreen.
start_vexa first
await_size 1280x960
# The icon is the desktop's 64 x 64 one, pixel for pixel.
xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON >"$work/icon.txt"
"$python" - "$work/icon.txt" "$(dirname "$vexa")"/data/icons/64x64/apps/*.png <<'PY' ||
import sys
from PIL import Image
numbers = [int(n) for n in open(sys.argv[1]).read().split("=", 1)[1].split(",")]
desktop = Image.open(sys.argv[2]).convert("RGBA")
if numbers[:2] != [64, 64] or len(numbers) != 2 + 64 * 64:
    sys.exit(f"not one 64 x 64 icon: {numbers[:2]}, {len(numbers)} numbers")
for i, argb in enumerate(numbers[2:]):
    r, g, b, a = desktop.getpixel((i % 64, i // 64))
    if argb != (a << 24 | r << 16 | g << 8 | b):
        sys.exit(f"pixel {i % 64},{i // 64}: {argb:08X}, the desktop's {a:02X}{r:02X}{g:02X}{b:02X}")
PY
  fail "the window's icon"
xdotool windowmove --sync "$window" 50 30
xdotool windowsize --sync "$window" 800 600
await_size 800x600
left=$(frame)
xdotool key --window "$window" F11
await_size 1600x1200
stop_vexa first
[[ "$(head -n1 "$kept")" == "vexa window 1" ]] || fail "nothing kept in $kept"
[[ ! -e "$XDG_CONFIG_HOME" ]] || fail "the config was written: $(find "$XDG_CONFIG_HOME")"

# Back fullscreen; F11 returns to the window as it was left.
start_vexa fullscreen
await_size 1600x1200
xdotool key --window "$window" F11
await_size 800x600
[[ "$(frame)" == "$left" ]] || fail "left at $left, back at $(frame)"
stop_vexa fullscreen

# In a window now, where it was; --scale and --window win over the kept place.
start_vexa window
await_size 800x600
[[ "$(frame)" == "$left" ]] || fail "left at $left, opened at $(frame)"
stop_vexa window
start_vexa scale --scale 1 --window
await_size 640x480
[[ "$(frame)" == "${left% *} 640x480" ]] || fail "--scale 1: opened at $(frame)"
stop_vexa scale

# Damaged, hostile and foreign files: the first window, and no word of them.
for case in "garbage|printf 'vexa window 1\\nx 999999999999\\n' >\"\$kept\"" \
  "fifo|rm -f \"\$kept\" && mkfifo \"\$kept\"" \
  "huge|head -c 10000000 /dev/zero >\"\$kept\""; do
  name=${case%%|*}
  eval "${case#*|}"
  start_vexa "$name"
  await_size 1280x960
  stop_vexa "$name"
  [[ "$(head -n1 "$kept")" == "vexa window 1" ]] || fail "$name: the place not kept anew"
done

echo "window memory test passed"
