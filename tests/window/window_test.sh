#!/usr/bin/env bash
# vexa in a real window under Xvfb: the blue screen shows, and closing the
# window, SIGTERM and Ctrl+C all leave the normal way with the scores saved.
# Usage: bash window_test.sh path/to/vexa [path/to/vexa-replay]
set -euo pipefail

vexa=$(realpath "$1")
source "$(dirname "$0")/lib/xvfb.bash"

# Every pixel of the window is a palette colour, and most of them are blue.
check_blue_window() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xwd -root -silent -display "$DISPLAY" >"$work/screen.xwd"
  python3 - "$work/screen.xwd" "$X" "$Y" "$WIDTH" "$HEIGHT" <<'PY' || fail "screen not blue"
import struct, sys
data = open(sys.argv[1], "rb").read()
x0, y0, w, h = map(int, sys.argv[2:6])
fields = struct.unpack(">25I", data[:100])
header, width, height = fields[0], fields[4], fields[5]
byte_order, bpp, stride, ncolours = fields[7], fields[11], fields[12], fields[19]
masks = fields[14:17]
assert bpp in (24, 32), f"{bpp} bits per pixel"
size = bpp // 8
image = data[header + 12 * ncolours:]
palette = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF}
def channel(p, mask):
    shift = (mask & -mask).bit_length() - 1
    return (p & mask) >> shift
order = "little" if byte_order == 0 else "big"
blue = others = 0
for y in range(max(0, y0), min(height, y0 + h)):
    row = image[y * stride:(y + 1) * stride]
    for x in range(max(0, x0), min(width, x0 + w)):
        p = int.from_bytes(row[size * x:size * (x + 1)], order)
        rgb = (channel(p, masks[0]) << 16) | (channel(p, masks[1]) << 8) | channel(p, masks[2])
        assert rgb in palette, f"pixel {x},{y} is {rgb:06X}"
        if rgb == 0x0000AA: blue += 1
        else: others += 1
share = blue / max(1, blue + others)
print(f"window {w}x{h} at {x0},{y0}: {share:.0%} blue")
assert share > 0.5, "not mostly blue"
PY
}

# Asks the window to close as a window manager's close button does.
close_window() {
  python3 - "$window" <<'PY'
import ctypes, sys
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]
display = x11.XOpenDisplay(None)
assert display, "cannot open display"
event = Event()
event.xclient.type = 33  # ClientMessage
event.xclient.window = int(sys.argv[1])
event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.xclient.format = 32
event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x11.XSendEvent(display, int(sys.argv[1]), 0, 0, ctypes.byref(event))
x11.XFlush(display)
x11.XCloseDisplay(display)
PY
}

start_xvfb

start_vexa closed
check_blue_window
close_window
expect_normal_exit "window closed"

start_vexa terminated
kill -TERM "$vexa_pid"
expect_normal_exit "SIGTERM in the menu"

start_vexa interrupted
kill -INT "$vexa_pid"
expect_normal_exit "SIGINT in the menu"

echo "window test passed"
