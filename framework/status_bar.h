#pragma once

#include <windows.h>
#include <commctrl.h>

// The framework's status bar: one part across its whole width, no size grip. Null when it cannot be
// made. Its drawing area is at least `minimumHeight` pixels high.
HWND MakeStatusBar(HWND parent, int minimumHeight);

// `text` into part `part`, drawn the normal way (sunken).
inline bool SetStatusBarText(HWND statusBar, int part, const char* text) {
  return SendMessageA(statusBar, SB_SETTEXTA, static_cast<WPARAM>(part),
                      reinterpret_cast<LPARAM>(text)) != 0;
}
