// MainWindow and its controls as the user finds them after start-up: classes, styles, places,
// ids, first texts, fonts, the toolbar's items and the caption.
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <string>

#include "framework/font.h"
#include "framework/window.h"
#include "shell/main_window.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/expected_layout.h"
#include "tests/support/expected_readout.h"
#include "tests/support/gui_support.h"

namespace {

struct ControlCase {
  const char* name;
  HWND* control;
  const char* windowClass;
  DWORD extendedStyle;
  DWORD style;
  RECT rect;  // in MainWindow's client area
  int id;
};

// The panes' style is as start-up leaves it: read-only (ES_READONLY 0x800) and shown. The list is
// made with 0x50330141; the control takes WS_VSCROLL and WS_HSCROLL off while it hides its bars.
const ControlCase CONTROLS[] = {
    {"OffsetList", &OffsetList, "ListBox", WS_EX_CLIENTEDGE, 0x50030141, testlayout::OFFSET_LIST,
     1},
    {"HexPane", &HexPane, "RichEdit20A", WS_EX_CLIENTEDGE, 0x50000904, testlayout::HEX_PANE, 0},
    {"CharPane", &CharPane, "RichEdit20A", WS_EX_CLIENTEDGE, 0x50000904, testlayout::CHAR_PANE, 0},
    {"PositionLabel", &PositionLabel, "Static", 0, 0x50020080, testlayout::POSITION_LABEL, 4},
};

TEST(MainWindowTest, ControlsStandWithTheirClassStyleRectangleAndId) {
  for (const ControlCase& c : CONTROLS) {
    SCOPED_TRACE(c.name);
    HWND control = *c.control;
    ASSERT_TRUE(IsWindow(control));
    EXPECT_EQ(GetParent(control), MainWindow);
    EXPECT_EQ(ClassName(control), c.windowClass);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(control, GWL_EXSTYLE)), c.extendedStyle);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE)), c.style);
    const RECT rect = RectInParent(control);
    EXPECT_EQ(rect.left, c.rect.left);
    EXPECT_EQ(rect.top, c.rect.top);
    EXPECT_EQ(rect.right, c.rect.right);
    EXPECT_EQ(rect.bottom, c.rect.bottom);
    EXPECT_EQ(GetDlgCtrlID(control), c.id);
  }
}

TEST(MainWindowTest, ControlsShowTheirFirstTextsAndThePanesComeOutHidden) {
  const FirstLook& first = FirstLookAtWindow();
  EXPECT_EQ(first.positionLabelText, StartUpReadout());
  EXPECT_EQ(first.offsetListRows, 0);
  EXPECT_EQ(first.hexPaneText, "");
  EXPECT_EQ(first.charPaneText, "");
  EXPECT_EQ(first.statusText, "");
  EXPECT_FALSE(first.hexPaneVisibleWhenMade);
  EXPECT_FALSE(first.charPaneVisibleWhenMade);
  // Start-up's hook step shows them with PaneHookProc in front of their own procedures.
  EXPECT_TRUE(IsWindowVisible(HexPane));
  EXPECT_TRUE(IsWindowVisible(CharPane));
  for (HWND pane : {HexPane, CharPane}) {
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongA(pane, GWL_WNDPROC)), PaneHookProc);
  }
  EXPECT_NE(savedHexProc, nullptr);
  EXPECT_NE(savedCharProc, nullptr);
  EXPECT_NE(savedHexProc, PaneHookProc);
}

TEST(MainWindowTest, ClientAreaHoldsTheToolbarTheColumnsAndTheStatusBarAndTheWindowIsCentred) {
  RECT client{};
  GetClientRect(MainWindow, &client);
  EXPECT_EQ(client.right - client.left, testlayout::CLIENT_WIDTH);
  EXPECT_EQ(client.bottom - client.top, testlayout::CLIENT_HEIGHT);

  EXPECT_EQ(ClassName(MainWindow), "WindowClass_0");
  EXPECT_EQ(GetParent(MainWindow), nullptr);
  EXPECT_EQ(GetWindow(MainWindow, GW_OWNER), nullptr);
  EXPECT_EQ(GetMenu(MainWindow), nullptr);
  // The system adds WS_CLIPSIBLINGS to every top-level window, and the window is shown.
  const DWORD style = static_cast<DWORD>(GetWindowLongA(MainWindow, GWL_STYLE));
  EXPECT_EQ(style & ~static_cast<DWORD>(WS_CLIPSIBLINGS), 0x00CA0000u | WS_VISIBLE);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
  // WS_EX_WINDOWEDGE comes with every captioned window; nothing else is asked for.
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(MainWindow, GWL_EXSTYLE)) &
                ~static_cast<DWORD>(WS_EX_WINDOWEDGE),
            0u);
  EXPECT_EQ(static_cast<UINT>(GetClassLongA(MainWindow, GCL_STYLE)), static_cast<UINT>(CS_DBLCLKS));
  EXPECT_EQ(static_cast<INT_PTR>(GetClassLongA(MainWindow, GCL_HBRBACKGROUND)),
            static_cast<INT_PTR>(COLOR_BTNFACE + 1));

  RECT outer{};
  GetWindowRect(MainWindow, &outer);
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_LT(outer.right - outer.left, screenWidth);
  EXPECT_EQ(outer.left, (screenWidth - (outer.right - outer.left)) / 2);
  EXPECT_EQ(outer.top, (screenHeight - (outer.bottom - outer.top)) / 2);
}

TEST(MainWindowTest, ControlsDoNotMoveWhenTheWindowIsMinimisedAndRestored) {
  const RECT listBefore = RectInParent(OffsetList);
  const RECT statusBefore = RectInParent(StatusBar);
  const RECT toolbarBefore = RectInParent(Toolbar);
  ShowWindow(MainWindow, SW_MINIMIZE);
  ShowWindow(MainWindow, SW_RESTORE);
  PumpMessages();
  RECT client{};
  GetClientRect(MainWindow, &client);
  EXPECT_EQ(client.right, testlayout::CLIENT_WIDTH);
  EXPECT_EQ(client.bottom, testlayout::CLIENT_HEIGHT);
  for (auto [before, after] : {std::pair{listBefore, RectInParent(OffsetList)},
                               std::pair{statusBefore, RectInParent(StatusBar)},
                               std::pair{toolbarBefore, RectInParent(Toolbar)}}) {
    EXPECT_TRUE(EqualRect(&before, &after));
  }
}

struct CentringCase {
  int width, height, screenWidth, screenHeight;
  LONG x, y;
};

// A window larger than the screen in one direction stands at 0 there, never at a negative place.
const CentringCase CENTRING[] = {
    {646, 519, 1024, 768, 189, 124},
    {646, 519, 640, 480, 0, 0},
    {646, 519, 800, 500, 77, 0},
    {646, 519, 600, 600, 0, 40},
    {646, 519, 646, 519, 0, 0},
    {647, 520, 1024, 768, 188, 124},  // the odd remainder is dropped
};

TEST(MainWindowTest, CentringNeverGivesANegativeCoordinate) {
  for (const CentringCase& c : CENTRING) {
    const POINT origin = CentredOrigin(c.width, c.height, c.screenWidth, c.screenHeight);
    EXPECT_EQ(origin.x, c.x) << c.width << "x" << c.height << " on " << c.screenWidth;
    EXPECT_EQ(origin.y, c.y) << c.width << "x" << c.height << " on " << c.screenHeight;
  }
}

TEST(MainWindowTest, CaptionIsTheVersionFiftyFiveSpacesAndACreditOnOneLine) {
  const std::string caption = WindowText(MainWindow);
  const std::string version = "Orvane v. 1.05";
  ASSERT_GT(caption.size(), version.size() + 55);
  EXPECT_EQ(caption.substr(0, version.size()), version);
  EXPECT_EQ(caption.substr(version.size(), 55), std::string(55, ' '));
  const std::string credit = caption.substr(version.size() + 55);
  EXPECT_NE(credit.front(), ' ');
  EXPECT_EQ(credit.find_first_of("\r\n"), std::string::npos);
}

// The faces the window is drawn with are the ones a Windows user sees: the GUI font is Tahoma
// (Wine's own, which the test prefix must be given), and the panes' "Fixedsys" is a fixed-pitch
// face whose 16 characters of a line fit CharPane.
TEST(MainWindowTest, TheWindowIsDrawnInTahomaAndAFixedPitchFixedsys) {
  HDC dc = GetDC(MainWindow);
  HGDIOBJ previous = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  OUTLINETEXTMETRICA metrics[4]{};
  ASSERT_NE(GetOutlineTextMetricsA(dc, sizeof(metrics), metrics), 0u);
  const char* family = reinterpret_cast<const char*>(metrics) +
                       reinterpret_cast<std::uintptr_t>(metrics[0].otmpFamilyName);
  EXPECT_STREQ(family, "Tahoma");

  HFONT fixedsys = CreateFontA(-MulDiv(10, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL,
                               FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, "Fixedsys");
  SelectObject(dc, fixedsys);
  SIZE narrow{};
  SIZE wide{};
  GetTextExtentPoint32A(dc, "iiiiiiiiiiiiiiii", 16, &narrow);
  GetTextExtentPoint32A(dc, "WWWWWWWWWWWWWWWW", 16, &wide);
  EXPECT_EQ(narrow.cx, wide.cx) << "Fixedsys is not fixed-pitch";
  SelectObject(dc, previous);
  DeleteObject(fixedsys);
  ReleaseDC(MainWindow, dc);
}

TEST(MainWindowTest, FontsOfTheListTheLabelAndCharPane) {
  const auto stockFont = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
  EXPECT_EQ(static_cast<WPARAM>(SendMessageA(PositionLabel, WM_GETFONT, 0, 0)), stockFont);
  ASSERT_NE(OffsetListFont, nullptr);
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(OffsetList, WM_GETFONT, 0, 0)), OffsetListFont);

  LOGFONTA font{};
  ASSERT_EQ(GetObjectA(OffsetListFont, sizeof(font), &font), static_cast<int>(sizeof(font)));
  HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  DeleteDC(screen);
  EXPECT_EQ(font.lfHeight, -MulDiv(8, pixelsPerInch, 72));
  EXPECT_EQ(font.lfWidth, 0);
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
  EXPECT_EQ(font.lfItalic | font.lfUnderline | font.lfStrikeOut, 0);
  EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
  EXPECT_STREQ(font.lfFaceName, "Fixedsys");

  EXPECT_EQ(FirstLookAtWindow().charPaneFace, "Fixedsys");
  // Not bold because the settings say so, not because the control's default is: the one format
  // sent to CharPane names bold in its mask and leaves it out of its effects.
  const SentCharFormat& sent = FirstLookAtWindow().charPaneFormatSent;
  EXPECT_EQ(FirstLookAtWindow().charPaneFormatsSent, 1);
  EXPECT_EQ(sent.scope, static_cast<WPARAM>(SCF_ALL));
  EXPECT_EQ(sent.format.cbSize, 60u);
  EXPECT_EQ(sent.format.dwMask, static_cast<DWORD>(CFM_FACE | CFM_BOLD));
  EXPECT_EQ(sent.format.dwEffects, 0u);
  EXPECT_STREQ(sent.format.szFaceName, "Fixedsys");
}

TEST(MainWindowTest, ListFontHeightFollowsTheScreensPixelsPerInch) {
  const struct {
    int pixelsPerInch;
    int height;
  } cases[] = {{96, -11}, {120, -13}, {144, -16}, {72, -8}};
  for (const auto& c : cases) {
    EXPECT_EQ(FontHeightForPoints(8, c.pixelsPerInch), c.height) << c.pixelsPerInch;
  }
}

// The system's window colour, changed for one test and put back after it.
class SystemWindowColour {
 public:
  explicit SystemWindowColour(COLORREF colour) : before_(GetSysColor(COLOR_WINDOW)) {
    const int element = COLOR_WINDOW;
    SetSysColors(1, &element, &colour);
  }
  ~SystemWindowColour() {
    const int element = COLOR_WINDOW;
    SetSysColors(1, &element, &before_);
  }
  SystemWindowColour(const SystemWindowColour&) = delete;
  SystemWindowColour& operator=(const SystemWindowColour&) = delete;

 private:
  COLORREF before_;
};

TEST(MainWindowTest, PanesHaveAWhiteBackgroundOfTheirOwn) {
  // A pane left on the system's window colour (white, as a rule) would follow it; one given white
  // of its own stays white. EM_SETBKGNDCOLOR answers with the colour it replaces.
  const SystemWindowColour grey(0x00808080);
  ASSERT_EQ(GetSysColor(COLOR_WINDOW), 0x00808080u);
  for (HWND pane : {HexPane, CharPane}) {
    EXPECT_EQ(static_cast<COLORREF>(SendMessageA(pane, EM_SETBKGNDCOLOR, 0, 0x00FFFFFF)),
              0x00FFFFFFu)
        << (pane == HexPane ? "HexPane" : "CharPane");
  }
}

TEST(MainWindowTest, OffsetListShowsAVerticalScrollBarOnlyWhileItsRowsDoNotFit) {
  const struct {
    int rows;
    bool vertical;
  } cases[] = {{0, false},
               {testpage::LINES_PER_PAGE, false},
               {2 * testpage::LINES_PER_PAGE + 4, true},
               {testpage::LINES_PER_PAGE, false}};
  for (const auto& c : cases) {
    SendMessageA(OffsetList, LB_RESETCONTENT, 0, 0);
    for (int row = 0; row < c.rows; ++row) {
      SendMessageA(OffsetList, LB_INSERTSTRING, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>("0000ABCD"));
    }
    const DWORD style = static_cast<DWORD>(GetWindowLongA(OffsetList, GWL_STYLE));
    EXPECT_EQ((style & WS_VSCROLL) != 0, c.vertical) << c.rows << " rows";
    EXPECT_EQ(style & WS_HSCROLL, 0u) << c.rows << " rows";
    // LBS_NOINTEGRALHEIGHT: exactly its own height whatever the row height.
    const RECT rect = RectInParent(OffsetList);
    EXPECT_EQ(rect.bottom - rect.top, testlayout::OFFSET_LIST.bottom - testlayout::OFFSET_LIST.top);
  }
  SendMessageA(OffsetList, LB_RESETCONTENT, 0, 0);
}

TEST(MainWindowTest, OffsetListIsTheOnlyTabStop) {
  for (HWND child = GetWindow(MainWindow, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const bool tabStop = (GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP) != 0;
    EXPECT_EQ(tabStop, child == OffsetList) << ClassName(child);
  }
}

struct ToolbarItemCase {
  int commandId;  // 0: a separator
  int image;
  const char* tooltip;
  bool enabled;
};

const ToolbarItemCase TOOLBAR_ITEMS[] = {
    {3, STD_FILENEW, "New", true},
    {4, STD_FILEOPEN, "Open", true},
    {5, STD_FILESAVE, "Save as...", false},
    {6, STD_DELETE, "Close", true},
    {0, 0, nullptr, false},
    {7, STD_UNDO, "Back", true},
    {8, STD_REDOW, "Forward", true},
    {0, 0, nullptr, false},
    {9, STD_CUT, "Cut", false},
    {10, STD_COPY, "Copy", true},
    {11, STD_PASTE, "Paste", false},
    {0, 0, nullptr, false},
    {12, STD_PROPERTIES, "About", true},
};

std::string Tooltip(HWND tips, int commandId) {
  char text[80] = {};
  TOOLINFOA tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = Toolbar;
  tool.uId = static_cast<UINT_PTR>(commandId);
  tool.lpszText = text;
  SendMessageA(tips, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&tool));
  return text;
}

TEST(MainWindowTest, ToolbarHasItsThirteenItemsWithIdsImagesStatesAndTooltips) {
  ASSERT_NE(Toolbar, nullptr);
  EXPECT_EQ(ClassName(Toolbar), "ToolbarWindow32");
  const DWORD style = static_cast<DWORD>(GetWindowLongA(Toolbar, GWL_STYLE));
  const DWORD asked = WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS;
  EXPECT_EQ(style & asked, asked);
  ASSERT_EQ(SendMessageA(Toolbar, TB_BUTTONCOUNT, 0, 0), 13);
  HWND tips = reinterpret_cast<HWND>(SendMessageA(Toolbar, TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tips, nullptr);
  // A tip shows while the window is inactive too, and '&' in it is a plain character.
  const DWORD tipStyle = static_cast<DWORD>(GetWindowLongA(tips, GWL_STYLE));
  EXPECT_EQ(tipStyle & (TTS_ALWAYSTIP | TTS_NOPREFIX),
            static_cast<DWORD>(TTS_ALWAYSTIP | TTS_NOPREFIX));

  for (int index = 0; index < 13; ++index) {
    const ToolbarItemCase& expected = TOOLBAR_ITEMS[index];
    SCOPED_TRACE(index);
    TBBUTTON button{};
    ASSERT_TRUE(SendMessageA(Toolbar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button)));
    if (expected.commandId == 0) {
      EXPECT_TRUE(button.fsStyle & TBSTYLE_SEP);
      continue;
    }
    EXPECT_FALSE(button.fsStyle & TBSTYLE_SEP);
    EXPECT_EQ(button.idCommand, expected.commandId);
    EXPECT_EQ(button.iBitmap, expected.image);
    const bool enabled = SendMessageA(Toolbar, TB_ISBUTTONENABLED, expected.commandId, 0) != 0;
    EXPECT_EQ(enabled, expected.enabled);
    EXPECT_EQ(Tooltip(tips, expected.commandId), expected.tooltip);
  }
}

TEST(MainWindowTest, TheManifestBringsTheVersion6CommonControls) {
  // The test binary carries the program's manifest; without it the loader takes the version 5
  // library from the system directory instead of the side-by-side assembly. (Wine's version 6
  // library answers DllGetVersion with 5.81, so the assembly's path is what tells them apart.)
  HMODULE controls = GetModuleHandleA("comctl32.dll");
  ASSERT_NE(controls, nullptr);
  char path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameA(controls, path, MAX_PATH), 0u);
  std::string loaded = path;
  for (char& c : loaded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  EXPECT_NE(loaded.find("\\winsxs\\x86_microsoft.windows.common-controls_6595b64144ccf1df_6."),
            std::string::npos)
      << path;
}

TEST(MainWindowTest, ToolbarAlongTheTopAndStatusBarAlongTheBottom) {
  const RECT toolbar = RectInParent(Toolbar);
  EXPECT_EQ(toolbar.left, 0);
  EXPECT_EQ(toolbar.top, 0);
  EXPECT_EQ(toolbar.right, testlayout::CLIENT_WIDTH);

  ASSERT_NE(StatusBar, nullptr);
  EXPECT_EQ(ClassName(StatusBar), "msctls_statusbar32");
  const DWORD style = static_cast<DWORD>(GetWindowLongA(StatusBar, GWL_STYLE));
  EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
  EXPECT_EQ(style & SBARS_SIZEGRIP, 0u);
  const RECT status = RectInParent(StatusBar);
  EXPECT_EQ(status.left, testlayout::STATUS_BAR.left);
  EXPECT_EQ(status.top, testlayout::STATUS_BAR.top);
  EXPECT_EQ(status.right, testlayout::STATUS_BAR.right);
  EXPECT_EQ(status.bottom, testlayout::STATUS_BAR.bottom);
  EXPECT_GE(status.bottom - status.top, 18);
  EXPECT_EQ(SendMessageA(StatusBar, SB_GETPARTS, 0, 0), 1);
}

TEST(MainWindowTest, StatusTextGoesIntoTheSinglePart) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {{"C:\\files\\sample.bin", "C:\\files\\sample.bin"}, {"", ""}, {nullptr, ""}};
  for (const auto& c : cases) {
    SetStatusText("something before");
    SetStatusText(c.text);
    char shown[256] = {};
    SendMessageA(StatusBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(shown));
    EXPECT_STREQ(shown, c.shown);
  }
}

}  // namespace
