#pragma once

#include <windows.h>

// Tab and Shift+Tab for the framework's windows: the key table (key_table.h) turns them into
// these commands of the window, which then move the keyboard focus among its tab-stop children.

// The accelerator commands (WM_COMMAND with 1 in the high word of wParam).
constexpr WORD TAB_KEY_NEXT = 0x7F01;
constexpr WORD TAB_KEY_PREVIOUS = 0x7F02;

// Moves the focus among `window`'s enabled, visible children with WS_TABSTOP, in child order.
// Forward: from a tab stop to the next one, wrapping; from no focus (or the window itself) to the
// first; from a control that is not a tab stop nowhere. Backward: to the tab stop before the
// focused child, wrapping, and to the last one when nothing has the focus.
void MoveTabFocus(HWND window, bool forward);
