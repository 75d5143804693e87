// Floor for a page step: the least a Win32 program can do to show one page in the same three
// controls as the viewer (a ListBox and two RichEdit20A panes at the viewer's places, from
// bench/viewer_layout.h, with the viewer's styles) and put it on the screen.
//
//   floor_page_step STEPS   shows STEPS pages, each: clear, a page's labels into the list and two
//                           documents of a full page's size streamed into the panes, with drawing
//                           held off for all three, one repaint after, UpdateWindow; prints figures
//   floor_page_step --stay  shows one page, then waits for WM_CLOSE (start-up is timed from
//   outside)
//
// The documents come from RenderPage once before the loop, so the loop holds only Win32 work.

#include <windows.h>
#include <richedit.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/viewer_layout.h"
#include "bench/win32_measure.h"
#include "core/page_renderer.h"
#include "core/paging.h"
#include "core/viewer_state.h"

namespace {

struct FloorWindow {
  HWND main = nullptr;
  HWND list = nullptr;
  HWND hexPane = nullptr;
  HWND charPane = nullptr;
};

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeControl(HWND parent, const char* windowClass, DWORD style, const RECT& place) {
  return CreateWindowExA(WS_EX_CLIENTEDGE, windowClass, "", style, place.left, place.top,
                         place.right - place.left, place.bottom - place.top, parent, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

FloorWindow OpenFloorWindow() {
  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = FloorProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = "FloorPageStep";
  RegisterClassA(&windowClass);

  constexpr DWORD STYLE = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  RECT outer{0, 0, CLIENT_WIDTH, CLIENT_HEIGHT};
  AdjustWindowRectEx(&outer, STYLE, FALSE, 0);
  FloorWindow window;
  window.main = CreateWindowExA(0, "FloorPageStep", "floor", STYLE, 0, 0, outer.right - outer.left,
                                outer.bottom - outer.top, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ShowWindow(window.main, SW_SHOWNORMAL);

  window.list = MakeControl(window.main, "ListBox", 0x50330141, OFFSET_LIST_PLACE);
  HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  const int height = -MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72);
  DeleteDC(screen);
  HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, "Fixedsys");
  SendMessageA(window.list, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);

  constexpr DWORD PANE_STYLE = WS_CHILD | ES_MULTILINE | ES_NOHIDESEL;
  window.hexPane = MakeControl(window.main, "RichEdit20A", PANE_STYLE, HEX_PANE_PLACE);
  window.charPane = MakeControl(window.main, "RichEdit20A", PANE_STYLE, CHAR_PANE_PLACE);
  for (HWND pane : {window.hexPane, window.charPane}) {
    SendMessageA(pane, EM_SETREADONLY, 1, 0);
    SendMessageA(pane, EM_SETBKGNDCOLOR, 0, 0x00FFFFFF);
  }
  CHARFORMATA format{};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_FACE | CFM_BOLD;
  lstrcpynA(format.szFaceName, "Fixedsys", LF_FACESIZE);
  SendMessageA(window.charPane, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
  ShowWindow(window.hexPane, SW_SHOW);
  ShowWindow(window.charPane, SW_SHOW);
  return window;
}

struct StreamSource {
  const char* next;
  const char* end;
};

DWORD CALLBACK HandOut(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* delivered) {
  auto* source = reinterpret_cast<StreamSource*>(cookie);
  const LONG count =
      static_cast<LONG>(source->end - source->next < wanted ? source->end - source->next : wanted);
  std::memcpy(buffer, source->next, static_cast<std::size_t>(count));
  source->next += count;
  *delivered = count;
  return 0;
}

void StreamIn(HWND pane, const std::string& rtf) {
  StreamSource source{rtf.data(), rtf.data() + rtf.size()};
  EDITSTREAM stream{};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
  stream.pfnCallback = HandOut;
  SendMessageA(pane, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
}

void ShowFloorPage(const FloorWindow& window, const PageDocument& page) {
  const HWND controls[3] = {window.list, window.hexPane, window.charPane};
  for (HWND control : controls) SendMessageA(control, WM_SETREDRAW, FALSE, 0);
  SendMessageA(window.hexPane, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  SendMessageA(window.charPane, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  SendMessageA(window.list, LB_RESETCONTENT, 0, 0);
  for (const std::string& label : page.offsetLabels) {
    SendMessageA(window.list, LB_INSERTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(label.c_str()));
  }
  StreamIn(window.hexPane, page.hexRtf);
  StreamIn(window.charPane, page.charRtf);
  for (HWND control : controls) {
    SendMessageA(control, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(control, nullptr, TRUE);
  }
  UpdateWindow(window.main);
}

// Full pages of varied bytes, as the viewer shows inside a large file.
std::vector<PageDocument> RenderFullPages(int count) {
  std::vector<PageDocument> pages;
  unsigned state = 12345;
  for (int page = 0; page < count; ++page) {
    PageBuffer buffer;
    for (auto& byte : buffer.bytes) {
      state = state * 1103515245u + 12345u;
      byte = static_cast<std::uint8_t>(state >> 16);
    }
    pages.push_back(RenderPage(buffer, page, std::int64_t{1} << 30, PANE_COLORS));
  }
  return pages;
}

}  // namespace

int main(int argc, char** argv) {
  const bool stay = argc == 2 && std::strcmp(argv[1], "--stay") == 0;
  const int steps = argc == 2 && !stay ? std::atoi(argv[1]) : 0;
  if (!stay && steps <= 0) {
    std::fprintf(stderr, "usage: floor_page_step STEPS | --stay\n");
    return 2;
  }
  if (LoadLibraryA("RICHED20.DLL") == nullptr) {
    std::fprintf(stderr, "floor_page_step: no RICHED20.DLL\n");
    return 1;
  }
  const std::vector<PageDocument> pages = RenderFullPages(8);
  const FloorWindow window = OpenFloorWindow();
  ShowFloorPage(window, pages[0]);
  DispatchPendingMessages();

  if (stay) {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    return 0;
  }

  // A few steps first, so that the figures start with every cache and font in place.
  for (int step = 1; step <= 16; ++step) {
    ShowFloorPage(window, pages[step % pages.size()]);
    DispatchPendingMessages();
  }
  // The GUI objects are counted before the working set is read: the count reads the whole GDI
  // handle table, whose pages then stay in the working set of both readings.
  StepFigures figures;
  figures.objectsBefore = ProcessGuiObjects();
  figures.memoryBefore = ProcessMemory();
  const std::int64_t start = TicksNow();
  for (int step = 0; step < steps; ++step) {
    ShowFloorPage(window, pages[step % pages.size()]);
    DispatchPendingMessages();
    SampleWorkingSet(figures, step + 1, steps);
  }
  figures.millisecondsPerStep = MillisecondsBetween(start, TicksNow()) / steps;
  figures.memoryAfter = ProcessMemory();
  figures.objectsAfter = ProcessGuiObjects();
  PrintStepFigures(figures);
  return 0;
}
