#!/usr/bin/env python3
"""Holds TEXT on the X clipboard, as another program that copied it does, so that Ctrl+V in a Wine
window pastes it: the CLIPBOARD selection, offered as UTF8_STRING.

    x_clipboard.py TEXT SECONDS   prints "ready" once it owns the clipboard, then answers for
                                  SECONDS or until another program takes the clipboard; exit 1
                                  when it could not take it

Only libX11, through x11_calls.py.
"""
import ctypes
import sys
import time

from x11_calls import SELECTION_CLEAR, SELECTION_NOTIFY, SELECTION_REQUEST, Event, x11


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    text, seconds = argv[1].encode("utf-8"), float(argv[2])
    display = x11.XOpenDisplay(None)
    if not display:
        print("x_clipboard: cannot open the display", file=sys.stderr)
        return 1
    atom = lambda name: x11.XInternAtom(display, name.encode(), 0)
    clipboard, utf8, targets = atom("CLIPBOARD"), atom("UTF8_STRING"), atom("TARGETS")
    root = x11.XDefaultRootWindow(display)
    owner = x11.XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0)
    x11.XSetSelectionOwner(display, clipboard, owner, 0)
    x11.XFlush(display)
    if x11.XGetSelectionOwner(display, clipboard) != owner:
        print("x_clipboard: another program kept the clipboard", file=sys.stderr)
        return 1
    print("ready", flush=True)
    deadline = time.monotonic() + seconds
    event = Event()
    while time.monotonic() < deadline:
        if not x11.XPending(display):
            time.sleep(0.01)
            continue
        x11.XNextEvent(display, ctypes.byref(event))
        if event.type == SELECTION_CLEAR:
            return 0
        if event.type != SELECTION_REQUEST:
            continue
        request = event.request
        reply = Event()
        reply.notify.type = SELECTION_NOTIFY
        reply.notify.requestor = request.requestor
        reply.notify.selection = request.selection
        reply.notify.target = request.target
        reply.notify.time = request.time
        reply.notify.property = 0
        prop = request.property or request.target
        if request.target == targets:
            offered = (ctypes.c_ulong * 2)(targets, utf8)
            x11.XChangeProperty(display, request.requestor, prop, atom("ATOM"), 32, 0,
                                ctypes.cast(offered, ctypes.c_char_p), 2)
            reply.notify.property = prop
        elif request.target == utf8:
            x11.XChangeProperty(display, request.requestor, prop, utf8, 8, 0, text, len(text))
            reply.notify.property = prop
        x11.XSendEvent(display, request.requestor, 0, 0, ctypes.byref(reply))
        x11.XFlush(display)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
