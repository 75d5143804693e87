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

from x11_calls import (SELECTION_CLEAR, SELECTION_REQUEST, Event, answer, atoms_of, next_event,
                       open_display, own_selection, x11)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    text, seconds = argv[1].encode("utf-8"), float(argv[2])
    display = open_display("x_clipboard")
    if not display:
        return 1
    atom = atoms_of(display)
    clipboard, utf8, targets = atom("CLIPBOARD"), atom("UTF8_STRING"), atom("TARGETS")
    owner = own_selection(display, clipboard)
    if x11.XGetSelectionOwner(display, clipboard) != owner:
        print("x_clipboard: another program kept the clipboard", file=sys.stderr)
        return 1
    print("ready", flush=True)
    deadline = time.monotonic() + seconds
    event = Event()
    while next_event(display, event, deadline):
        if event.type == SELECTION_CLEAR:
            return 0
        if event.type != SELECTION_REQUEST:
            continue
        if event.request.target == targets:
            offered = (ctypes.c_ulong * 2)(targets, utf8)
            offered_bytes = ctypes.cast(offered, ctypes.c_char_p)
            answer(display, event.request, atom("ATOM"), 32, offered_bytes, 2)
        elif event.request.target == utf8:
            answer(display, event.request, utf8, 8, text, len(text))
        else:
            answer(display, event.request)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
