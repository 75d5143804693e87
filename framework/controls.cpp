// Making the framework's list and text controls.
#include "framework/controls.h"

namespace {

HWND MakeChild(DWORD extendedStyle, const char* windowClass, const char* text, DWORD style,
               HWND parent, int x, int y, int width, int height, int id) {
  HWND control = CreateWindowExA(extendedStyle, windowClass, text, style, x, y, width, height,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  if (control != nullptr)
    SetControlFont(control, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  return control;
}

}  // namespace

HWND MakeListControl(HWND parent, int x, int y, int width, int height, DWORD listStyle, int id) {
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_GROUP | WS_TABSTOP |
                      LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT | listStyle;
  return MakeChild(WS_EX_CLIENTEDGE, "ListBox", "", style, parent, x, y, width, height, id);
}

HWND MakeTextControl(HWND parent, int x, int y, int width, int height, const char* text, int id) {
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX;
  return MakeChild(0, "Static", text, style, parent, x, y, width, height, id);
}
