#pragma once

#include <windows.h>
#include <commctrl.h>

// The framework's toolbar: flat, with tooltips and the common controls' standard small images. It
// draws nowhere a sibling above it lies (WS_CLIPSIBLINGS).

// Null when the toolbar cannot be made.
HWND MakeToolbar(HWND parent);
// An enabled push button without text; `image` is a standard image index (STD_FILENEW ...).
bool AddStandardButton(HWND toolbar, int commandId, int image);
bool SetButtonTooltip(HWND toolbar, int commandId, const char* text);
inline bool DisableButton(HWND toolbar, int commandId) {
  return SendMessageA(toolbar, TB_ENABLEBUTTON, static_cast<WPARAM>(commandId), FALSE) != 0;
}
// A separator of the control's default width.
bool AddSeparator(HWND toolbar);
// The right edge of the toolbar's last item (button or separator), in the client coordinates of
// its parent; -1 when it has no item.
int RightEdgeOfLastItem(HWND toolbar);
