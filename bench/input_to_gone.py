#!/usr/bin/python3
"""Times one input event to a window's disappearance, on the X display in
$DISPLAY: gives the window a key (the letter a) or moves the pointer by one
pixel, through the XTest extension, and waits until the window is unmapped
or destroyed. Prints the milliseconds between the two.

Usage: input_to_gone.py WINDOW_ID key|move [TIMEOUT_SECONDS]
Exit code 0 measured, 1 bad usage or no X, 2 the window stayed."""

import ctypes
import ctypes.util
import select
import sys
import time

STRUCTURE_NOTIFY_MASK = 1 << 17
DESTROY_NOTIFY, UNMAP_NOTIFY = 17, 18
XK_A = 0x61
EVENT_WINDOW_OFFSET = 40  # XUnmapEvent and XDestroyWindowEvent: type, serial, send_event, display, event, window


def load(name):
    return ctypes.CDLL(ctypes.util.find_library(name) or f"lib{name}.so.6")


def main(argv):
    if len(argv) not in (3, 4) or argv[2] not in ("key", "move"):
        print(__doc__)
        return 1
    window, what = int(argv[1], 0), argv[2]
    timeout = float(argv[3]) if len(argv) == 4 else 30.0
    x11, xtest = load("X11"), load("Xtst")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    display = x11.XOpenDisplay(None)
    if not display:
        print("cannot open the display")
        return 1
    display = ctypes.c_void_p(display)
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XSelectInput(display, ctypes.c_ulong(window), ctypes.c_long(STRUCTURE_NOTIFY_MASK))
    x11.XSync(display, 0)

    if what == "key":
        code = x11.XKeysymToKeycode(display, ctypes.c_ulong(XK_A))
        started = time.perf_counter()
        xtest.XTestFakeKeyEvent(display, code, 1, ctypes.c_ulong(0))
        xtest.XTestFakeKeyEvent(display, code, 0, ctypes.c_ulong(0))
    else:
        root, child = ctypes.c_ulong(), ctypes.c_ulong()
        x, y, wx, wy, mask = (ctypes.c_int() for _ in range(5))
        x11.XQueryPointer(display, x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(child),
                          ctypes.byref(x), ctypes.byref(y), ctypes.byref(wx), ctypes.byref(wy), ctypes.byref(mask))
        started = time.perf_counter()
        xtest.XTestFakeMotionEvent(display, -1, x.value + 1, y.value, ctypes.c_ulong(0))
    x11.XFlush(display)

    connection = x11.XConnectionNumber(display)
    event = ctypes.create_string_buffer(192)
    deadline = started + timeout
    while time.perf_counter() < deadline:
        if not x11.XPending(display):
            select.select([connection], [], [], max(0.0, deadline - time.perf_counter()))
            continue
        x11.XNextEvent(display, event)
        kind = ctypes.c_int.from_buffer(event).value
        gone = ctypes.c_ulong.from_buffer(event, EVENT_WINDOW_OFFSET).value
        if kind in (UNMAP_NOTIFY, DESTROY_NOTIFY) and gone == window:
            print(f"{(time.perf_counter() - started) * 1000:.1f}")
            return 0
    print(f"the window 0x{window:x} was still there after {timeout} s")
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
