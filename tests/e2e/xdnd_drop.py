#!/usr/bin/env python3
"""Drops files on the window under a point of the X screen as a file manager does: the X drag and
drop protocol (XDND), the files offered as text/uri-list. Under Wine this is a real drop: Wine's X
driver turns it into the WM_DROPFILES that the window's program receives.

    xdnd_drop.py X Y PATH...   exit 0 once the target has finished the drop, 1 when it did not
                               accept it or did not answer in time

Only libX11, through x11_calls.py.
"""
import ctypes
import sys
import time
import urllib.parse

from x11_calls import (CLIENT_MESSAGE, SELECTION_REQUEST, Event, answer, atoms_of, next_event,
                       open_display, own_selection, x11)

XDND_VERSION = 5


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    x, y, paths = int(argv[1]), int(argv[2]), argv[3:]
    display = open_display("xdnd_drop")
    if not display:
        return 1
    atom = atoms_of(display)
    aware, selection, uri_list = atom("XdndAware"), atom("XdndSelection"), atom("text/uri-list")
    root = x11.XDefaultRootWindow(display)
    source = own_selection(display, selection)
    data = "".join("file://" + urllib.parse.quote(path) + "\r\n" for path in paths).encode()

    # The XDND-aware window under the point: down from the root through the windows there.
    target, window = 0, root
    while window:
        actual, fmt, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        prop = ctypes.c_void_p()
        if window != root and x11.XGetWindowProperty(
                display, window, aware, 0, 1, 0, 0, ctypes.byref(actual), ctypes.byref(fmt),
                ctypes.byref(count), ctypes.byref(after), ctypes.byref(prop)) == 0:
            if prop.value:
                x11.XFree(prop)
            if actual.value != 0:
                target = window
                break
        dx, dy, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        x11.XTranslateCoordinates(display, root, window, x, y, ctypes.byref(dx), ctypes.byref(dy),
                                  ctypes.byref(child))
        window = child.value
    if not target:
        print("xdnd_drop: no window that takes drops at %d %d" % (x, y), file=sys.stderr)
        return 1

    def send(name, longs):
        event = Event()
        event.client.type = CLIENT_MESSAGE
        event.client.window = target
        event.client.message_type = atom(name)
        event.client.format = 32
        for i, value in enumerate(longs):
            event.client.l[i] = value
        x11.XSendEvent(display, target, 0, 0, ctypes.byref(event))
        x11.XFlush(display)

    # Serves the target's requests for the files until a message named `until` arrives (or, for
    # None, for `seconds`); returns that message.
    def serve(until, seconds):
        deadline = time.monotonic() + seconds
        event = Event()
        while next_event(display, event, deadline):
            if event.type == SELECTION_REQUEST:
                if event.request.target == uri_list:
                    answer(display, event.request, uri_list, 8, data, len(data))
                else:
                    answer(display, event.request)
            elif event.type == CLIENT_MESSAGE and until and event.client.message_type == atom(until):
                return event.client
        return None

    copy = atom("XdndActionCopy")
    send("XdndEnter", [source, XDND_VERSION << 24, uri_list, 0, 0])
    serve(None, 0.5)
    send("XdndPosition", [source, 0, (x << 16) | y, 0, copy])
    status = serve("XdndStatus", 10)
    if status is None or not status.l[1] & 1:
        print("xdnd_drop: the window did not accept the drop", file=sys.stderr)
        send("XdndLeave", [source, 0, 0, 0, 0])
        return 1
    send("XdndDrop", [source, 0, 0, 0, 0])
    if serve("XdndFinished", 10) is None:
        print("xdnd_drop: the window did not finish the drop", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
