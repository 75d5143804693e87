// The Inspector's window: made once, laid out for the fonts of this screen, placed beside
// MainWindow, its text box kept on the selection's bytes.
#include "shell/inspector_window.h"

#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "core/inspected_bytes.h"
#include "core/inspector_text.h"
#include "core/paging.h"
#include "framework/controls.h"
#include "framework/font.h"
#include "framework/system_callback.h"
#include "shell/inspector_place.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/worked_pane.h"

namespace {

constexpr char INSPECTOR_CLASS[] = "InspectorWindow";
constexpr char INSPECTOR_CAPTION[] = "Inspector";
constexpr DWORD INSPECTOR_STYLE = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int TEXT_BOX_ID = 1;
// Around the text inside the box, at 96 pixels per inch.
constexpr int TEXT_PADDING_AT_96 = 6;

WNDPROC savedTextBoxProc = nullptr;
// The text the box shows, as it was handed to it: a text that has not changed is not set again,
// which would drop what the user has selected in it.
std::string shownText;

std::string InspectedText() {
  if (!DocumentLoaded(viewerState)) return InspectorTextWithoutFile();
  const PaneBytes selected = SelectedBytesOf(WorkedPane());
  return InspectorText(InspectBytes(viewerState, shownPage, selected.first, selected.length));
}

void SetBoxText(const std::string& text) {
  if (text == shownText) return;
  shownText = text;
  SetWindowTextA(InspectorTextBox, text.c_str());
}

void PutInspectedText() {
  try {
    SetBoxText(InspectedText());
  } catch (const std::bad_alloc&) {
    // A text that could not be made must not leave the one before standing beside other bytes.
    shownText.clear();
    SetWindowTextA(InspectorTextBox, "");
  }
}

// Esc, and Ctrl+I as in MainWindow, close the Inspector from its text box.
bool IsClosingKey(WPARAM key) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const bool alt = GetKeyState(VK_MENU) < 0;
  if (key == VK_ESCAPE) return !control && !shift && !alt;
  return key == 'I' && control && !shift && !alt;
}

LRESULT CALLBACK TextBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && IsClosingKey(wParam)) {
    CloseInspector();
    return 0;
  }
  // The characters of those keys (Esc, and the Tab that Ctrl+I types) are not the text's.
  if (message == WM_CHAR && (wParam == VK_ESCAPE || wParam == '\t')) return 0;
  return CallWindowProcA(savedTextBoxProc, box, message, wParam, lParam);
}

LRESULT HandleInspectorMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      CloseInspector();
      return 0;
    case WM_SETFOCUS:
      // The keys go to the text box, whose procedure knows the closing keys.
      SetFocus(InspectorTextBox);
      return 0;
    case WM_NCDESTROY:
      // Destroyed with its owner at the end, or by anyone: the next open makes it anew.
      InspectorWindow = nullptr;
      InspectorTextBox = nullptr;
      break;
    case WM_CTLCOLORSTATIC:
      // A read-only box draws on the window's colour, as the panes do, rather than greyed out.
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK InspectorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ContainExceptions<LRESULT>(
      0, [&] { return HandleInspectorMessage(window, message, wParam, lParam); });
}

bool RegisterInspectorClass() {
  // Once for the run: the window is made anew only when it was destroyed.
  static bool registered = false;
  if (registered) return true;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = InspectorProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = INSPECTOR_CLASS;
  registered = RegisterClassA(&windowClass) != 0;
  return registered;
}

// Texts whose lines are as wide as the Inspector's lines get, and as many: the largest offsets of
// the files the window shows whole (2^40 bytes); bytes that start every kind of character, and
// none, followed by bytes that continue them, end them or break them, which between them give
// the extremes of the numbers; and every count of bytes short of a value's, with the rest of the
// file there or unreadable.
std::vector<std::string> WidestTexts() {
  constexpr std::int64_t LARGEST_OFFSET = (std::int64_t{1} << 40) - 1;
  constexpr std::uint8_t FIRST_BYTES[] = {0x00, 0x41, 0x7F, 0x80, 0xBF, 0xC0, 0xC2, 0xDF,
                                          0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF7, 0xF8, 0xFF};
  constexpr std::uint8_t LATER_BYTES[] = {0x00, 0x10, 0x41, 0x7F, 0x80,
                                          0xBF, 0xD8, 0xDC, 0xEF, 0xFF};
  std::vector<std::string> texts{InspectorTextWithoutFile()};
  InspectedBytes inspected;
  inspected.first = LARGEST_OFFSET;
  inspected.length = LARGEST_OFFSET;
  inspected.available = INSPECTED_BYTES_MOST;
  for (const std::uint8_t first : FIRST_BYTES) {
    for (const std::uint8_t later : LATER_BYTES) {
      inspected.bytes[0] = first;
      std::fill(inspected.bytes + 1, inspected.bytes + INSPECTED_BYTES_MOST, later);
      texts.push_back(InspectorText(inspected));
    }
  }
  for (const bool restUnreadable : {false, true}) {
    inspected.restUnreadable = restUnreadable;
    for (int available = 0; available < INSPECTED_BYTES_MOST; ++available) {
      inspected.available = available;
      texts.push_back(InspectorText(inspected));
    }
  }
  return texts;
}

// The width of the widest line of `texts` and the most lines any has, drawn in `box`'s font.
SIZE TextExtent(HWND box, const std::vector<std::string>& texts) {
  SIZE extent{0, 0};
  HDC dc = GetDC(box);
  if (dc == nullptr) return extent;
  HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0)));
  for (const std::string& text : texts) {
    LONG lines = 0;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      SIZE line{};
      GetTextExtentPoint32A(dc, text.data() + start, static_cast<int>(end - start), &line);
      extent.cx = std::max(extent.cx, line.cx);
      ++lines;
      start = end + 2;
    }
    extent.cy = std::max(extent.cy, lines);
  }
  SelectObject(dc, before);
  ReleaseDC(box, dc);
  return extent;
}

// How far apart the box sets its lines, as it draws them.
int LineSpacing(HWND box) {
  SetWindowTextA(box, "0\r\n0");
  const auto second = static_cast<WPARAM>(SendMessageA(box, EM_LINEINDEX, 1, 0));
  const int spacing = HIWORD(SendMessageA(box, EM_POSFROMCHAR, second, 0)) -
                      HIWORD(SendMessageA(box, EM_POSFROMCHAR, 0, 0));
  SetWindowTextA(box, "");
  return spacing;
}

// The box, and the window's client area with it, sized for the widest text on this screen, the
// text set inside the padding.
void LayOutInspector() {
  const int padding = MulDiv(TEXT_PADDING_AT_96, ScreenPixelsPerInch(), 96);
  SendMessageA(InspectorTextBox, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  const SIZE text = TextExtent(InspectorTextBox, WidestTexts());
  const int spacing = LineSpacing(InspectorTextBox);
  // A glyph may reach a little past its advance: a character's width to spare at the right.
  const int room = static_cast<int>(text.cy > 0 ? text.cx / 40 + 1 : 0) + padding;
  const int width = padding + text.cx + room;
  const int height = 2 * padding + static_cast<int>(text.cy) * spacing;
  RECT outer{0, 0, width, height};
  AdjustWindowRectEx(&outer, INSPECTOR_STYLE, FALSE, 0);
  SetWindowPos(InspectorWindow, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceControl(InspectorTextBox, RECT{0, 0, width, height});
  RECT format{padding, padding, width - padding, height - padding};
  SendMessageA(InspectorTextBox, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&format));
}

bool MakeInspector() {
  if (!RegisterInspectorClass()) return false;
  HINSTANCE instance = GetModuleHandleA(nullptr);
  InspectorWindow = CreateWindowExA(0, INSPECTOR_CLASS, INSPECTOR_CAPTION, INSPECTOR_STYLE, 0, 0, 0,
                                    0, MainWindow, nullptr, instance, nullptr);
  if (InspectorWindow == nullptr) return false;
  // As wide as the screen until it is laid out, so that nothing measured in it wraps.
  InspectorTextBox = CreateWindowExA(
      0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL, 0, 0,
      GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), InspectorWindow,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(TEXT_BOX_ID)), instance, nullptr);
  if (InspectorTextBox == nullptr) {
    DestroyWindow(InspectorWindow);
    InspectorWindow = nullptr;
    return false;
  }
  SetControlFont(InspectorTextBox, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
  savedTextBoxProc = reinterpret_cast<WNDPROC>(GetWindowLongA(InspectorTextBox, GWL_WNDPROC));
  SetWindowLongA(InspectorTextBox, GWL_WNDPROC, reinterpret_cast<LONG>(TextBoxProc));
  shownText.clear();
  LayOutInspector();
  return true;
}

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
    RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return screen;
  }
  return monitor.rcWork;
}

void MoveTo(POINT origin) {
  SetWindowPos(InspectorWindow, nullptr, origin.x, origin.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void OpenInspector() {
  RECT now{};
  if (InspectorWindow == nullptr || !IsWindow(InspectorWindow)) {
    if (!MakeInspector()) return;
    RECT owner{};
    GetWindowRect(MainWindow, &owner);
    GetWindowRect(InspectorWindow, &now);
    MoveTo(PlaceBeside(owner, SIZE{now.right - now.left, now.bottom - now.top},
                       WorkAreaOf(MainWindow)));
  } else {
    GetWindowRect(InspectorWindow, &now);
    MoveTo(KeptOnWorkArea(now, WorkAreaOf(InspectorWindow)));
  }
  PutInspectedText();
  ShowWindow(InspectorWindow, SW_SHOWNOACTIVATE);
}

}  // namespace

bool InspectorOpen() { return InspectorWindow != nullptr && IsWindowVisible(InspectorWindow); }

void CloseInspector() {
  if (InspectorOpen()) ShowWindow(InspectorWindow, SW_HIDE);
}

void ToggleInspector() {
  if (InspectorOpen()) {
    CloseInspector();
  } else {
    OpenInspector();
  }
}

void ShowInspected() {
  if (InspectorOpen()) PutInspectedText();
}
