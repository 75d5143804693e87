// Making the framework's list and text controls.
#include "framework/controls.h"

namespace {

// A window's device context for one measurement, with the font it selected put back.
class ControlDC {
 public:
  explicit ControlDC(HWND control) : control_(control), dc_(GetDC(control)) {}
  ~ControlDC() {
    if (dc_ == nullptr) return;
    // The old font goes back in before the release, so the DC no longer holds the control's font
    // when it is given up.
    if (previousFont_ != nullptr) SelectObject(dc_, previousFont_);
    ReleaseDC(control_, dc_);
  }
  // A copy would release the same DC a second time.
  ControlDC(const ControlDC&) = delete;
  ControlDC& operator=(const ControlDC&) = delete;

  HDC Get() const { return dc_; }
  void SelectFont(HFONT font) {
    HGDIOBJ previous = SelectObject(dc_, font);
    // Only the first replaced font is kept, so after several calls the destructor still restores
    // the one the DC came with.
    if (previousFont_ == nullptr) previousFont_ = previous;
  }

 private:
  HWND control_;
  HDC dc_;
  HGDIOBJ previousFont_ = nullptr;
};

HWND MakeChild(DWORD extendedStyle, const char* windowClass, const char* text, DWORD style,
               HWND parent, int x, int y, int width, int height, int id) {
  // For a child window the menu parameter carries the control's id, hence the cast through INT_PTR
  // to pointer width.
  HWND control = CreateWindowExA(extendedStyle, windowClass, text, style, x, y, width, height,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
  // A failed creation skips the font and returns null to the caller. The stock font belongs to the
  // system, so nobody has to delete it.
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

SIZE DrawnTextSize(HWND control, const char* text) {
  constexpr SIZE UNMEASURED{-1, -1};
  ControlDC dc(control);
  if (dc.Get() == nullptr) return UNMEASURED;
  // A control without a font of its own draws in the system font, which the DC holds already.
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  if (font != nullptr) dc.SelectFont(font);
  RECT bounds{0, 0, 0, 0};
  // DT_CALCRECT draws nothing and only extends the rectangle to fit the text, which is why it can
  // start out empty.
  if (DrawTextA(dc.Get(), text, -1, &bounds,
                DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE | DT_NOPREFIX) == 0) {
    return UNMEASURED;
  }
  return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
}

void PlaceControl(HWND control, const RECT& place) {
  RECT now{};
  if (GetWindowRect(control, &now)) {
    // GetWindowRect answers in screen coordinates; mapping the rectangle as two points brings it
    // into the parent's client coordinates, where it can be compared with the wanted place.
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&now), 2);
    if (EqualRect(&now, &place)) return;
  }
  // Also reached when the current rectangle cannot be read. The call takes a size, not edges: left
  // 10 and right 110 give width 100.
  SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}
