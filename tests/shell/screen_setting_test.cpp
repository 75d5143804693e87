// What a user sees at the screen's pixels-per-inch setting that this process runs at (the tests
// run at 96, 120, 144 and 192): one fixed window, larger than at 96 on a larger setting, wholly on
// the screen, its controls apart from one another; a full page in every line and row, none
// wrapped, no scroll bar, each row level with its line; the longest readout and the widest labels
// whole; a selection mirrored into the other pane with its line's row marked, on the screen as it
// shows after the whole window is painted anew.
#include <windows.h>
#include <commctrl.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "shell/command_ids.h"
#include "shell/position_label.h"
#include "shell/shell_state.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/expected_layout.h"
#include "tests/support/page_geometry.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/test_files.h"

namespace {

using ScreenSettingTest = ProgramTest;

int PixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return pixelsPerInch;
}

std::string Describe(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " +
         std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b) {
  RECT common{};
  return IntersectRect(&common, &a, &b) != FALSE;
}

RECT ClientOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return client;
}

void PaintTheWholeWindowAnew() {
  RedrawWindow(MainWindow, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// The toolbar's buttons and separators, in MainWindow's client area.
std::vector<RECT> ToolbarItems() {
  std::vector<RECT> items;
  const auto count = static_cast<int>(SendMessageA(Toolbar, TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    RECT item{};
    SendMessageA(Toolbar, TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    MapWindowPoints(Toolbar, MainWindow, reinterpret_cast<POINT*>(&item), 2);
    items.push_back(item);
  }
  return items;
}

// A file of two whole pages: every line of the page shown is full.
std::string LoadTwoWholePages(TempDir& directory) {
  const std::string text = LineText(2 * testpage::LINES_PER_PAGE);
  const std::string path =
      directory.Write("lines.txt", std::vector<std::uint8_t>(text.begin(), text.end()));
  LOAD_ROUTES[0].nameTheFile(path);
  return path;
}

TEST_F(ScreenSettingTest, OneFixedWindowOnTheScreenWithItsControlsApart) {
  SCOPED_TRACE(std::to_string(PixelsPerInch()) + " pixels per inch");
  const RECT client = ClientOf(MainWindow);
  if (PixelsPerInch() == 96) {
    EXPECT_EQ(client.right, testlayout::CLIENT_WIDTH);
    EXPECT_EQ(client.bottom, testlayout::CLIENT_HEIGHT);
  } else {
    // Larger than at 96, as the fonts are; the page is never squeezed to the smaller size.
    EXPECT_GT(client.right, testlayout::CLIENT_WIDTH);
    EXPECT_GT(client.bottom, testlayout::CLIENT_HEIGHT);
  }
  RECT outer{};
  GetWindowRect(MainWindow, &outer);
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  EXPECT_TRUE(Inside(outer, screen)) << Describe(outer) << " on a screen of " << Describe(screen);

  const struct {
    const char* name;
    HWND control;
  } controls[] = {{"OffsetList", OffsetList},
                  {"HexPane", HexPane},
                  {"CharPane", CharPane},
                  {"PositionLabel", PositionLabel},
                  {"StatusBar", StatusBar}};
  ASSERT_NE(Toolbar, nullptr);
  ASSERT_NE(StatusBar, nullptr);
  const RECT toolbar = RectInParent(Toolbar);
  for (std::size_t i = 0; i < std::size(controls); ++i) {
    const RECT place = RectInParent(controls[i].control);
    SCOPED_TRACE(std::string(controls[i].name) + " at " + Describe(place));
    EXPECT_TRUE(Inside(place, client)) << "not inside the client area " << Describe(client);
    for (std::size_t j = i + 1; j < std::size(controls); ++j) {
      EXPECT_FALSE(Overlap(place, RectInParent(controls[j].control)))
          << "lies over " << controls[j].name;
    }
    // The label stands in the toolbar's band, beside its items; everything else below it.
    if (controls[i].control == PositionLabel) {
      for (const RECT& item : ToolbarItems()) {
        EXPECT_FALSE(Overlap(place, item)) << "lies over the toolbar's item " << Describe(item);
      }
    } else {
      EXPECT_FALSE(Overlap(place, toolbar)) << "lies over the toolbar " << Describe(toolbar);
    }
  }

  // Fixed: neither a frame to drag nor a maximise box, and the same after a minimise.
  EXPECT_EQ(GetWindowLongA(MainWindow, GWL_STYLE) & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
  ShowWindow(MainWindow, SW_MINIMIZE);
  ShowWindow(MainWindow, SW_RESTORE);
  PumpMessages();
  const RECT restored = ClientOf(MainWindow);
  EXPECT_TRUE(EqualRect(&restored, &client)) << "the client area changed to " << Describe(restored);
}

// Line L of each pane is display line L, all of it: no line wraps, so that the panes' lines stand
// beside the list's rows in their order, and nothing scrolls.
TEST_F(ScreenSettingTest, AFullPageTakesOneDisplayLineALineAndNoScrollBar) {
  SCOPED_TRACE(std::to_string(PixelsPerInch()) + " pixels per inch");
  TempDir directory;
  LoadTwoWholePages(directory);
  ASSERT_EQ(SendMessageA(OffsetList, LB_GETCOUNT, 0, 0), testpage::LINES_PER_PAGE);
  const struct {
    const char* name;
    HWND pane;
    int positions;
  } panes[] = {{"HexPane", HexPane, testpage::HEX_LINE_POSITIONS},
               {"CharPane", CharPane, testpage::CHAR_LINE_POSITIONS}};
  for (const auto& p : panes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(SendMessageA(p.pane, EM_GETLINECOUNT, 0, 0), testpage::LINES_PER_PAGE);
    EXPECT_EQ(SendMessageA(p.pane, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    for (int line = 0; line < testpage::LINES_PER_PAGE; ++line) {
      // The line's last character, before its paragraph end.
      const LPARAM last = line * p.positions + p.positions - 2;
      EXPECT_EQ(SendMessageA(p.pane, EM_LINEFROMCHAR, static_cast<WPARAM>(last), 0), line)
          << "line " << line << " wraps";
    }
    EXPECT_EQ(GetWindowLongA(p.pane, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0);
  }
  EXPECT_EQ(GetWindowLongA(OffsetList, GWL_STYLE) & (WS_VSCROLL | WS_HSCROLL), 0)
      << "OffsetList shows a scroll bar";
  EXPECT_EQ(SendMessageA(OffsetList, LB_GETTOPINDEX, 0, 0), 0);
}

// The pixels of PositionLabel's place as the screen shows them after the whole window is painted
// anew (the toolbar's background would otherwise hide a label that does not repaint itself).
ScreenArea LabelOnScreen() {
  PaintTheWholeWindowAnew();
  PumpMessages();
  ScreenArea screen = ScreenOnceCaughtUp(PositionLabel, ClientOf(PositionLabel));
  if (screen.pixels.empty()) ADD_FAILURE() << "the screen never showed what the label painted";
  return screen;
}

// The rightmost column of `shown` with a pixel other than its background; -1 when none.
int RightmostInk(const ScreenArea& shown) {
  const std::uint32_t background = shown.At(shown.rect.right - 1, shown.rect.bottom - 1);
  for (LONG x = shown.rect.right - 1; x >= shown.rect.left; --x) {
    for (LONG y = shown.rect.top; y < shown.rect.bottom; ++y) {
      if (shown.At(x, y) != background) return x;
    }
  }
  return -1;
}

// The width of `text` drawn on one line in the label's font, tabs expanded.
LONG DrawnWidth(const std::string& text) {
  HDC dc = GetDC(PositionLabel);
  HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(PositionLabel, WM_GETFONT, 0, 0)));
  RECT bounds{0, 0, 0, 0};
  DrawTextA(dc, text.c_str(), -1, &bounds,
            DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX | DT_SINGLELINE);
  SelectObject(dc, previous);
  ReleaseDC(PositionLabel, dc);
  return bounds.right;
}

TEST_F(ScreenSettingTest, TheLongestReadoutShowsWholeOnTheScreen) {
  SCOPED_TRACE(std::to_string(PixelsPerInch()) + " pixels per inch");
  constexpr std::int64_t LARGEST_LENGTH = std::int64_t{1} << 40;
  const std::int64_t lastPage = testpage::LastPageOf(LARGEST_LENGTH);
  const std::string text = ExpectedReadout(lastPage, lastPage, LARGEST_LENGTH - 1);
  ShowPositionText(text.c_str());
  ASSERT_EQ(WindowText(PositionLabel), text);
  const RECT place = RectInParent(PositionLabel);
  EXPECT_TRUE(Inside(place, ClientOf(MainWindow))) << Describe(place);
  for (const RECT& item : ToolbarItems()) {
    EXPECT_FALSE(Overlap(place, item)) << Describe(place) << " over " << Describe(item);
  }
  const ScreenArea shown = LabelOnScreen();
  ASSERT_FALSE(shown.pixels.empty());
  // Ink past where the text without its last digit ends: the last digit is drawn, and inside.
  EXPECT_GT(RightmostInk(shown), DrawnWidth(text.substr(0, text.size() - 1)));
  // The text's own lines are all inside: the label is as high as one line of it.
  HDC dc = GetDC(PositionLabel);
  HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(PositionLabel, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(PositionLabel, dc);
  EXPECT_GE(shown.rect.bottom, metrics.tmHeight) << "the readout's text is cut at its foot";
  ShowPositionText(StartUpReadout().c_str());
}

// Pixels of `shown` inside `cell` in the system's highlight colour, in which the list marks its
// selected row and a pane its selection.
int HighlightIn(const ScreenArea& shown, const RECT& cell) {
  const std::uint32_t highlight = PixelOfColor(GetSysColor(COLOR_HIGHLIGHT));
  int count = 0;
  for (LONG y = cell.top; y < cell.bottom; ++y) {
    for (LONG x = cell.left; x < cell.right; ++x) {
      if (shown.Holds(x, y) && shown.At(x, y) == highlight) ++count;
    }
  }
  return count;
}

POINT PositionOf(HWND pane, std::int64_t at) {
  POINTL point{};
  SendMessageA(pane, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), static_cast<LPARAM>(at));
  return POINT{point.x, point.y};
}

// The client rectangle of the characters `first` up to `end` of one line of `pane`.
RECT CellsOf(HWND pane, std::int64_t first, std::int64_t end) {
  const POINT from = PositionOf(pane, first);
  const POINT to = PositionOf(pane, end);
  const int lineLength =
      pane == HexPane ? testpage::HEX_LINE_POSITIONS : testpage::CHAR_LINE_POSITIONS;
  const LONG lineHeight = PositionOf(pane, lineLength).y - PositionOf(pane, 0).y;
  return RECT{from.x, from.y, to.x, from.y + lineHeight};
}

// The user drags across bytes 13 to 15 of a line in HexPane (the selection that marked the next
// line's row where lines wrapped): CharPane selects the same bytes, the list marks that line's row
// and the readout names the last byte; on the screen the marks stand at those places.
TEST_F(ScreenSettingTest, ADraggedSelectionIsMirroredWithItsLinesRowMarked) {
  SCOPED_TRACE(std::to_string(PixelsPerInch()) + " pixels per inch");
  TempDir directory;
  LoadTwoWholePages(directory);
  constexpr int FIRST = 13;
  constexpr int LAST = 15;
  for (const int line : {0, testpage::LAST_LINE}) {
    SCOPED_TRACE("line " + std::to_string(line));
    const POINT from = PositionOf(HexPane, testpage::HexPanePosition(line, FIRST));
    // Up to the line's end behind the last byte: into the right half of the space after its
    // digits, which puts the selection's end in front of the paragraph end.
    const POINT to = PositionOf(HexPane, testpage::HexPanePosition(line, LAST + 1));
    const LPARAM down = MAKELPARAM(from.x + 1, from.y + 1);
    const LPARAM up = MAKELPARAM(to.x - 1, to.y + 1);
    SendMessageA(HexPane, WM_LBUTTONDOWN, MK_LBUTTON, down);
    SendMessageA(HexPane, WM_MOUSEMOVE, MK_LBUTTON, up);
    SendMessageA(HexPane, WM_LBUTTONUP, 0, up);
    PumpMessages();

    const PaneRange hex = SelectedRange(HexPane);
    EXPECT_EQ(hex.start, testpage::HexPanePosition(line, FIRST));
    EXPECT_EQ(hex.end, testpage::HexPanePosition(line, LAST + 1));
    const PaneRange chars = SelectedRange(CharPane);
    EXPECT_EQ(chars.start, testpage::CharPanePosition(line, FIRST));
    EXPECT_EQ(chars.end, testpage::CharPanePosition(line, LAST + 1));
    EXPECT_EQ(SelectedRow(OffsetList), line);
    EXPECT_EQ(WindowText(PositionLabel),
              ExpectedReadout(0, viewerState.lastPage, testpage::ByteOffset(0, line, LAST + 1)));

    // The pane that was dragged in has the focus; the mirror and the row show without it.
    PaintTheWholeWindowAnew();
    PumpMessages();
    const ScreenArea list = ScreenOnceCaughtUp(OffsetList, ClientOf(OffsetList));
    const ScreenArea charPane = ScreenOnceCaughtUp(CharPane, ClientOf(CharPane));
    ASSERT_FALSE(list.pixels.empty() || charPane.pixels.empty());
    for (int row = 0; row < testpage::LINES_PER_PAGE; ++row) {
      RECT item{};
      SendMessageA(OffsetList, LB_GETITEMRECT, static_cast<WPARAM>(row),
                   reinterpret_cast<LPARAM>(&item));
      if (row == line) {
        EXPECT_GT(HighlightIn(list, item), 0) << "row " << row << " is not marked";
      } else {
        EXPECT_EQ(HighlightIn(list, item), 0) << "row " << row << " is marked";
      }
    }
    const RECT mirrored = CellsOf(CharPane, testpage::CharPanePosition(line, FIRST),
                                  testpage::CharPanePosition(line, LAST + 1));
    EXPECT_GT(HighlightIn(charPane, mirrored), 0) << "no mirror at " << Describe(mirrored);
    const RECT before = CellsOf(CharPane, testpage::CharPanePosition(line, 0),
                                testpage::CharPanePosition(line, FIRST));
    EXPECT_EQ(HighlightIn(charPane, before), 0) << "marked before the selection";
  }
}

// Where line `line` of `pane` starts, in MainWindow's client area.
POINT LineStartInWindow(HWND pane, int line) {
  POINT at = PositionOf(pane, SendMessageA(pane, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
  MapWindowPoints(pane, MainWindow, &at, 1);
  return at;
}

// Row `row` of OffsetList, in MainWindow's client area.
RECT RowInWindow(int row) {
  RECT item{};
  SendMessageA(OffsetList, LB_GETITEMRECT, static_cast<WPARAM>(row),
               reinterpret_cast<LPARAM>(&item));
  MapWindowPoints(OffsetList, MainWindow, reinterpret_cast<POINT*>(&item), 2);
  return item;
}

// What the screen shows of `control`'s client area after the whole window is painted anew, with
// the focus on MainWindow itself: no caret in a pane and no focus frame round the marked row, so
// that every band of ink is a line's text.
ScreenArea ShownWithoutFocusMarks(HWND control) {
  SetFocus(MainWindow);
  PaintTheWholeWindowAnew();
  PumpMessages();
  ScreenArea shown = ScreenOnceCaughtUp(control, ClientOf(control));
  if (shown.pixels.empty()) ADD_FAILURE() << "the screen never showed what the control painted";
  return shown;
}

// The bands of ink of `control` on the screen, moved into MainWindow's client area.
std::vector<InkBand> InkBandsInWindow(HWND control) {
  std::vector<InkBand> bands = InkBands(ShownWithoutFocusMarks(control));
  POINT origin{0, 0};
  MapWindowPoints(control, MainWindow, &origin, 1);
  for (InkBand& band : bands) {
    band.top += origin.y;
    band.bottom += origin.y;
  }
  return bands;
}

// Row L of the offset column stands beside line L of both panes: the rows are as far apart as the
// lines, each row's top within 2 pixels of its line's, and on the screen row L's ink beside line
// L's, so that every label names the line it stands beside, the last one too.
TEST_F(ScreenSettingTest, EveryRowStandsLevelWithItsLineInBothPanes) {
  SCOPED_TRACE(std::to_string(PixelsPerInch()) + " pixels per inch");
  TempDir directory;
  LoadTwoWholePages(directory);
  ASSERT_EQ(SendMessageA(OffsetList, LB_GETCOUNT, 0, 0), testpage::LINES_PER_PAGE);
  const HWND panes[] = {HexPane, CharPane};
  for (HWND pane : panes) {
    SCOPED_TRACE(pane == HexPane ? "HexPane" : "CharPane");
    const LONG pitch = LineStartInWindow(pane, 1).y - LineStartInWindow(pane, 0).y;
    EXPECT_EQ(SendMessageA(OffsetList, LB_GETITEMHEIGHT, 0, 0), pitch);
    for (int line = 0; line < testpage::LINES_PER_PAGE; ++line) {
      const RECT row = RowInWindow(line);
      const LONG lineTop = LineStartInWindow(pane, line).y;
      EXPECT_LE(std::abs(row.top - lineTop), 2)
          << "row " << line << " at " << Describe(row) << ", its line at " << lineTop;
    }
  }

  const std::vector<InkBand> rows = InkBandsInWindow(OffsetList);
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(testpage::LINES_PER_PAGE));
  for (HWND pane : panes) {
    SCOPED_TRACE(pane == HexPane ? "HexPane's ink" : "CharPane's ink");
    const std::vector<InkBand> lines = InkBandsInWindow(pane);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(testpage::LINES_PER_PAGE));
    // The fonts put their ink at their own depths in a line, but at the same depth in every line:
    // a row whose ink lies a pixel further from its line's than row 0's has drifted.
    const LONG depth = rows[0].top - lines[0].top;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      SCOPED_TRACE("row " + std::to_string(line) + "'s ink at " + std::to_string(rows[line].top) +
                   " to " + std::to_string(rows[line].bottom) + ", its line's at " +
                   std::to_string(lines[line].top) + " to " + std::to_string(lines[line].bottom));
      EXPECT_LE(std::abs(rows[line].top - lines[line].top - depth), 1) << "drifted from its line";
      EXPECT_TRUE(rows[line].top < lines[line].bottom && lines[line].top < rows[line].bottom)
          << "not beside its line";
    }
  }
}

// The columns of `shown` within `rows` that hold ink (a pixel other than the row's background at
// its last pixel), as the first such column and the one after the last; 0, 0 when none.
std::pair<LONG, LONG> InkColumns(const ScreenArea& shown, const RECT& rows) {
  const std::uint32_t background = shown.At(rows.right - 1, rows.bottom - 1);
  LONG first = 0;
  LONG end = 0;
  for (LONG x = rows.left; x < rows.right; ++x) {
    for (LONG y = rows.top; y < rows.bottom; ++y) {
      if (shown.At(x, y) != background) {
        if (end == 0) first = x;
        end = x + 1;
        break;
      }
    }
  }
  return {first, end};
}

// How wide the ink of `text` is, drawn unclipped in OffsetList's font: the width every label must
// show on the screen.
LONG UnclippedInkWidth(const std::string& text) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = 400;
  info.bmiHeader.biHeight = -100;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
  HGDIOBJ previousFont =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(OffsetList, WM_GETFONT, 0, 0)));
  RECT all{0, 0, 400, 100};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 10, 10, text.c_str(), static_cast<int>(text.size()));
  GdiFlush();
  ScreenArea drawn{nullptr, all, {}};
  const auto* first = static_cast<const std::uint32_t*>(bits);
  drawn.pixels.assign(first, first + 400 * 100);
  for (std::uint32_t& pixel : drawn.pixels) pixel &= 0x00FFFFFF;
  SelectObject(dc, previousFont);
  SelectObject(dc, previousBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  const auto [left, right] = InkColumns(drawn, all);
  return right - left;
}

// The last page of a file of 2^40 bytes has the widest labels the column shows, ten digits each:
// on the screen every row's ink is as wide as its label drawn unclipped, so no digit is cut.
TEST_F(ScreenSettingTest, TheLabelsOfTheLargestFileShowWhole) {
  SCOPED_TRACE(std::to_string(PixelsPerInch()) + " pixels per inch");
  TempDir directory;
  const std::string path = directory.File("sparse.bin");
  constexpr std::int64_t LARGEST_LENGTH = std::int64_t{1} << 40;
  testfiles::WriteSparse(path, LARGEST_LENGTH, 0);
  LOAD_ROUTES[0].nameTheFile(path);
  RunCommandEvent(CMD_BACK);
  ASSERT_EQ(viewerState.currentPage, testpage::LastPageOf(LARGEST_LENGTH));
  const std::vector<std::string> labels = ListRows(OffsetList);
  ASSERT_FALSE(labels.empty());
  ASSERT_EQ(labels.back(), "FFFFFFFFF0");
  const ScreenArea shown = ShownWithoutFocusMarks(OffsetList);
  ASSERT_FALSE(shown.pixels.empty());
  for (int row = 0; row < static_cast<int>(labels.size()); ++row) {
    RECT item{};
    SendMessageA(OffsetList, LB_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    RECT inside{};
    ASSERT_TRUE(IntersectRect(&inside, &item, &shown.rect)) << "row " << row;
    const auto [left, right] = InkColumns(shown, inside);
    EXPECT_EQ(right - left, UnclippedInkWidth(labels[static_cast<std::size_t>(row)]))
        << "row " << row << " " << labels[static_cast<std::size_t>(row)] << ": ink from " << left
        << " to " << right << " in " << Describe(shown.rect);
  }
}

}  // namespace
