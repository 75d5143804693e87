// The Rich Edit library, MainWindow with its controls in the places their metrics give, the status
// text.
#include "shell/main_window.h"

#include <windows.h>
#include <richedit.h>

#include "core/readout_text.h"
#include "framework/controls.h"
#include "framework/font.h"
#include "framework/library.h"
#include "framework/status_bar.h"
#include "framework/window.h"
#include "shell/layout_metrics.h"
#include "shell/main_toolbar.h"
#include "shell/shell_state.h"
#include "shell/window_layout.h"

namespace {

constexpr char CAPTION[] =
    "Orvane v. 1.05"
    "                                                       "  // 55 spaces
    "a read-only hex viewer";
static_assert(sizeof(CAPTION) - 1 == 14 + 55 + 22);

constexpr int OFFSET_LIST_ID = 1;
constexpr int POSITION_LABEL_ID = 4;

constexpr DWORD PANE_STYLE = WS_CHILD | ES_MULTILINE | ES_NOHIDESEL;
constexpr COLORREF PANE_BACKGROUND = 0x00FFFFFF;

// Hidden until start-up has put PaneHookProc in front of it. Made as wide as the window is before
// it is placed, so that a line measured in it does not wrap.
HWND MakePane(int width) {
  return CreateWindowExA(WS_EX_CLIENTEDGE, "RichEdit20A", "", PANE_STYLE, 0, 0, width, 0,
                         MainWindow, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void PlaceControls(const WindowLayout& layout) {
  PlaceControl(OffsetList, layout.offsetList);
  SetListRowHeight(OffsetList, layout.offsetListRowHeight);
  PlaceControl(HexPane, layout.hexPane);
  PlaceControl(CharPane, layout.charPane);
  PlaceControl(PositionLabel, layout.positionLabel);
}

void ApplyPaneSettings() {
  SendMessageA(HexPane, EM_SETREADONLY, 1, 0);
  SendMessageA(HexPane, EM_SETBKGNDCOLOR, 0, PANE_BACKGROUND);
  SendMessageA(CharPane, EM_SETREADONLY, 1, 0);
  SendMessageA(CharPane, EM_SETBKGNDCOLOR, 0, PANE_BACKGROUND);
  // HexPane's face comes with each page document; CharPane's text takes Fixedsys from here.
  CHARFORMATA format{};
  static_assert(sizeof(format) == 60);
  format.cbSize = sizeof(format);
  format.dwMask = CFM_FACE | CFM_BOLD;
  format.dwEffects = 0;
  lstrcpynA(format.szFaceName, "Fixedsys", LF_FACESIZE);
  SendMessageA(CharPane, EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

}  // namespace

bool LoadRichEditLibrary() {
  richEditLibrary = OpenSystemLibrary("RICHED20.DLL");
  return richEditLibrary != nullptr;
}

void FreeRichEditLibrary() {
  if (richEditLibrary == nullptr) return;
  CloseLibrary(richEditLibrary);
  richEditLibrary = nullptr;
}

void CreateMainWindow() {
  // The window's size and its controls' places come from what the controls measure, so it stays
  // hidden until they are made and placed. Until then it is as large as the screen: nothing made
  // in it is squeezed while it is measured.
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  MainWindow =
      OpenHiddenWindow(screenWidth, GetSystemMetrics(SM_CYSCREEN), CAPTION, WINDOW_STYLE_FIXED);
  if (MainWindow == nullptr) return;
  OffsetList = MakeListControl(MainWindow, 0, 0, 0, 0, LBS_NOTIFY, OFFSET_LIST_ID);
  HexPane = MakePane(screenWidth);
  CharPane = MakePane(0);
  PositionLabel =
      MakeTextControl(MainWindow, 0, 0, 0, 0, PositionTextWithoutFile().text, POSITION_LABEL_ID);
  // A null font (no screen DC, or no font) leaves the list drawing in the system font.
  OffsetListFont = LoadFont("Fixedsys", 8);
  SetControlFont(OffsetList, OffsetListFont);
  ApplyPaneSettings();
  CreateMainToolbar();
  StatusBar = MakeStatusBar(MainWindow, STATUS_BAR_MINIMUM_HEIGHT);

  mainWindowLayout = LayOut(MeasureLayoutMetrics());
  PlaceControls(mainWindowLayout);
  // The toolbar and the status bar take their places along the edges of the new client area.
  ShowWindowSized(MainWindow, mainWindowLayout.clientWidth, mainWindowLayout.clientHeight);
}

void SetStatusText(const char* text) {
  if (StatusBar == nullptr) return;
  SetStatusBarText(StatusBar, 0, text != nullptr ? text : "");
}
