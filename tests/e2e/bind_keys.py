#!/usr/bin/env python3
"""Gives each character of a text that no key of the X keyboard types a spare key of its own, kept
for as long as the display runs, so that xdotool types it with that key as it types any other.

Left to itself, xdotool types such a character by binding a spare key to it, pressing that key
and taking the binding back at once. A program looks a key up when it reads the key, not when the
key was sent: one that reads its input late (a loaded machine) finds the binding already gone,
and the character is lost. With a key of its own, the binding a key was sent with is still the
binding when it is read.

    bind_keys.py TEXT   exit 0 once every character of TEXT has a key, 1 when the keyboard has
                        too few spare keys or there is no display

Only libX11, through x11_calls.py.
"""
import ctypes
import sys

from x11_calls import open_display, x11

NO_SYMBOL = 0


def keysym_of(character):
    """The keysym X gives a character: Latin-1 as itself, every other as 0x1000000 + its code."""
    code = ord(character)
    return code if 0x20 <= code <= 0x7E or 0xA0 <= code <= 0xFF else 0x1000000 + code


def main(text):
    display = open_display("bind_keys")
    if not display:
        return 1
    low, high = ctypes.c_int(), ctypes.c_int()
    x11.XDisplayKeycodes(display, ctypes.byref(low), ctypes.byref(high))
    count = high.value - low.value + 1
    per_key = ctypes.c_int()
    table = x11.XGetKeyboardMapping(display, low.value, count, ctypes.byref(per_key))
    width = per_key.value
    rows = [[table[key * width + i] for i in range(width)] for key in range(count)]
    x11.XFree(table)

    typed = {keysym for row in rows for keysym in row if keysym != NO_SYMBOL}
    wanted = []
    for character in text:
        keysym = keysym_of(character)
        if keysym not in typed and keysym not in wanted:
            wanted.append(keysym)
    spare = [low.value + key for key, row in enumerate(rows) if all(k == NO_SYMBOL for k in row)]
    if len(spare) < len(wanted):
        print(f"bind_keys: {len(wanted)} characters to bind and {len(spare)} spare keys",
              file=sys.stderr)
        return 1
    for keycode, keysym in zip(spare, wanted):
        # The same symbol with and without Shift, as a key of one symbol reads.
        symbols = (ctypes.c_ulong * 2)(keysym, keysym)
        x11.XChangeKeyboardMapping(display, keycode, 2, symbols, 1)
    x11.XSync(display, 0)
    x11.XCloseDisplay(display)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print("usage: bind_keys.py TEXT", file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
