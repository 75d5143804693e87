#pragma once

#include <windows.h>

// The framework's list and text controls and their few operations.

// A list with a client edge, both scroll bars, a tab stop and string rows in the order they are
// added, exactly `height` pixels high; `listStyle` adds LBS_ flags (LBS_NOTIFY). It starts with the
// stock DEFAULT_GUI_FONT.
HWND MakeListControl(HWND parent, int x, int y, int width, int height, DWORD listStyle, int id);
// A left-aligned static text that shows '&' as itself and expands tabs, with DEFAULT_GUI_FONT.
HWND MakeTextControl(HWND parent, int x, int y, int width, int height, const char* text, int id);

// WM_SETFONT with redraw on.
inline void SetControlFont(HWND control, HFONT font) {
  SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// Appends a row when `index` is -1, else inserts it before row `index`.
inline LRESULT AddListItem(HWND list, int index, const char* text) {
  return SendMessageA(list, LB_INSERTSTRING, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(text));
}
// Selects `row` alone and scrolls it into view; LB_ERR for a row the list does not have.
inline LRESULT SetListState(HWND list, int row) {
  return SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}
inline void ClearListItems(HWND list) { SendMessageA(list, LB_RESETCONTENT, 0, 0); }

inline void SetControlText(HWND control, const char* text) { SetWindowTextA(control, text); }

// The size in pixels of `text` drawn on one line in `control`'s own font, tabs expanded to the
// default stops as a static text control expands them (DrawText with DT_CALCRECT); -1 by -1 when
// it cannot be measured.
SIZE DrawnTextSize(HWND control, const char* text);
inline int DrawnTextWidth(HWND control, const char* text) {
  return DrawnTextSize(control, text).cx;
}

// Sets the height of every row of a list (one not drawn by its owner), whatever its font gives.
inline void SetListRowHeight(HWND list, int height) {
  SendMessageA(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0));
}

// Moves and sizes a control, in the client coordinates of its parent, unless it is there already.
void PlaceControl(HWND control, const RECT& place);
