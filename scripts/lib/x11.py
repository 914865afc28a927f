# Small X requests for the window scripts, through Xlib itself.
# Usage: x11.py wm-ready   (status 0 once a window manager frames and maps
#                           new windows)
#        x11.py close WINDOW   (asks the window to close, as a close button does)
import ctypes
import sys
import time

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XCreateSimpleWindow.restype = ctypes.c_ulong
x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong,
                                    ctypes.c_ulong]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]

STRUCTURE_NOTIFY_MASK = 1 << 17
MAP_NOTIFY, REPARENT_NOTIFY, CLIENT_MESSAGE = 19, 21, 33


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


def main():
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open display")
    if sys.argv[1] == "wm-ready":
        # A manager still starting may have taken the screen's map requests
        # but not yet answer them: a window asked to map then stays unmapped.
        # Ready is when a probe window is framed (reparented) and mapped.
        probe = x11.XCreateSimpleWindow(display, x11.XDefaultRootWindow(display), 0, 0, 8, 8, 0,
                                        0, 0)
        x11.XSelectInput(display, probe, STRUCTURE_NOTIFY_MASK)
        x11.XMapWindow(display, probe)
        seen, event, deadline = set(), Event(), time.monotonic() + 2
        while seen != {MAP_NOTIFY, REPARENT_NOTIFY} and time.monotonic() < deadline:
            if x11.XPending(display):
                x11.XNextEvent(display, ctypes.byref(event))
                seen.add(event.xclient.type)
                seen &= {MAP_NOTIFY, REPARENT_NOTIFY}
            else:
                time.sleep(0.01)
        x11.XDestroyWindow(display, probe)
        x11.XCloseDisplay(display)
        sys.exit(0 if seen == {MAP_NOTIFY, REPARENT_NOTIFY} else 1)
    if sys.argv[1] == "close":
        window = int(sys.argv[2])
        event = Event()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        x11.XFlush(display)
        x11.XCloseDisplay(display)
        return
    sys.exit(f"unknown command {sys.argv[1]}")


if __name__ == "__main__":
    main()
