// What the screen shows of a page: after a load and after every step, both panes and the offset
// column show the page that they hold, every line of it inside the control's visible client area,
// exactly as they show it once the whole window has been painted anew. The columns are filled
// while their drawing is held off, so nothing but the repaint at the end puts the page on the
// screen.
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/command_ids.h"
#include "shell/shell_state.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/expected_page.h"
#include "tests/support/page_geometry.h"
#include "tests/support/screen_pixels.h"

namespace {

using PageScreenTest = ProgramTest;

// Pages 0 to 3, the last one not whole: the steps show whole pages, a part of one after a whole
// one, and a whole one after a part.
constexpr std::int64_t WHOLE_PAGES = 3;
constexpr std::size_t LAST_PAGE_LINES = 16;
constexpr std::size_t LINES = WHOLE_PAGES * testpage::LINES_PER_PAGE + LAST_PAGE_LINES;

// Pixels of `area` inside `cell` for which `counts` holds.
template <typename Counts>
int PixelsWhere(const ScreenArea& area, const RECT& cell, Counts counts) {
  int count = 0;
  for (LONG y = cell.top; y < cell.bottom; ++y) {
    for (LONG x = cell.left; x < cell.right; ++x) {
      if (area.Holds(x, y) && counts(area.At(x, y))) ++count;
    }
  }
  return count;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::string Describe(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " +
         std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

POINT PositionOf(HWND pane, LONG at) {
  POINTL point{};
  SendMessageA(pane, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), at);
  return POINT{point.x, point.y};
}

// How a pane lays out one page: where each line starts in the pane's text and how high a line is.
struct PaneLines {
  std::vector<LONG> starts;
  LONG height = 0;
};

PaneLines LinesOf(HWND pane, std::size_t count) {
  PaneLines lines;
  for (std::size_t line = 0; line < count; ++line) {
    lines.starts.push_back(
        static_cast<LONG>(SendMessageA(pane, EM_LINEINDEX, static_cast<WPARAM>(line), 0)));
  }
  if (count > 1) lines.height = PositionOf(pane, lines.starts[1]).y - PositionOf(pane, 0).y;
  return lines;
}

// The client rectangle of the characters from `first` up to `end` (not included) of one line.
RECT CellOf(HWND pane, LONG first, LONG end, LONG lineHeight) {
  const POINT from = PositionOf(pane, first);
  const POINT to = PositionOf(pane, end);
  return RECT{from.x, from.y, to.x, from.y + lineHeight};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = text.find("\r\n", begin);
    lines.push_back(text.substr(begin, end - begin));
    if (end == std::string::npos) return lines;
    begin = end + 2;
  }
}

RECT ClientOf(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  return client;
}

// What the screen shows of the three columns, each over its whole client area.
struct ColumnsOnScreen {
  ScreenArea list;
  ScreenArea hex;
  ScreenArea chars;
};

ScreenArea OnScreen(HWND control) {
  ScreenArea screen = ScreenOnceCaughtUp(control, ClientOf(control));
  if (screen.pixels.empty()) ADD_FAILURE() << "the screen never showed what the control painted";
  return screen;
}

ColumnsOnScreen ReadColumns() {
  return ColumnsOnScreen{OnScreen(OffsetList), OnScreen(HexPane), OnScreen(CharPane)};
}

// What a column shows wrong, one entry for each cell or line; a test reports the first few and the
// count.
using Faults = std::vector<std::string>;

std::string Summary(const Faults& faults) {
  std::string summary = std::to_string(faults.size()) + " shown wrong:";
  for (std::size_t i = 0; i < faults.size() && i < 6; ++i) summary += "\n  " + faults[i];
  return summary;
}

// Whether the point `x`, `y` of the control's client area is the control's on the screen: no
// other window lies over it there.
bool ControlsOwnAt(HWND control, LONG x, LONG y) {
  POINT point{x, y};
  ClientToScreen(control, &point);
  return WindowFromPoint(point) == control;
}

// A cell that lies outside the client area, or that `inked` finds empty.
template <typename Inked>
void CheckCell(Faults& faults, const std::string& name, const ScreenArea& shown, const RECT& cell,
               Inked inked) {
  if (!Inside(cell, shown.rect)) {
    faults.push_back(name + ": " + Describe(cell) + " is not inside the client area " +
                     Describe(shown.rect));
  } else if (const std::string fault = inked(cell); !fault.empty()) {
    faults.push_back(name + ": " + fault);
  }
}

// A line (the cells of one line of a pane, or one row) inside the client area of which a corner
// lies under another window.
void CheckLineUncovered(Faults& faults, const std::string& name, const ScreenArea& shown,
                        const RECT& line) {
  const HWND control = shown.window;
  if (!Inside(line, shown.rect)) return;  // each of its cells says so
  if (!ControlsOwnAt(control, line.left, line.top) ||
      !ControlsOwnAt(control, line.right - 1, line.top) ||
      !ControlsOwnAt(control, line.left, line.bottom - 1) ||
      !ControlsOwnAt(control, line.right - 1, line.bottom - 1)) {
    faults.push_back(name + ": " + Describe(line) + " lies under another window");
  }
}

// Every pair of hex digits is drawn inside the pane's client area, no line under another window, in
// its pair's colour and not in the other's: the even places of a line in paneColors[1], the odd
// ones in paneColors[0].
Faults HexPairsShownWrong(const ScreenArea& shown, const std::vector<std::string>& lines) {
  Faults faults;
  const PaneLines layout = LinesOf(HexPane, lines.size());
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t pair = 0; 3 * pair + 1 < lines[line].size(); ++pair) {
      const LONG first = layout.starts[line] + static_cast<LONG>(3 * pair);
      const std::uint32_t own = PixelOfColor(viewerState.paneColors[pair % 2 == 0 ? 1 : 0]);
      const std::uint32_t other = PixelOfColor(viewerState.paneColors[pair % 2 == 0 ? 0 : 1]);
      CheckCell(faults, "line " + std::to_string(line) + ", pair " + std::to_string(pair), shown,
                CellOf(HexPane, first, first + 2, layout.height), [&](const RECT& cell) {
                  if (PixelsWhere(shown, cell, [own](std::uint32_t p) { return p == own; }) == 0)
                    return std::string("no ink of its colour");
                  if (PixelsWhere(shown, cell, [other](std::uint32_t p) { return p == other; }) > 0)
                    return std::string("ink of the other pair's colour");
                  return std::string();
                });
    }
    CheckLineUncovered(
        faults, "line " + std::to_string(line), shown,
        CellOf(HexPane, layout.starts[line],
               layout.starts[line] + static_cast<LONG>(lines[line].size()), layout.height));
  }
  return faults;
}

// Every character cell is drawn inside the pane's client area, no line under another window, with
// ink of the pane's text colour in it (each character of the file is a digit or a letter).
Faults CharactersShownWrong(const ScreenArea& shown, const std::vector<std::string>& lines) {
  Faults faults;
  const PaneLines layout = LinesOf(CharPane, lines.size());
  const std::uint32_t text = PixelOfColor(GetSysColor(COLOR_WINDOWTEXT));
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t at = 0; at < lines[line].size(); ++at) {
      const LONG first = layout.starts[line] + static_cast<LONG>(at);
      CheckCell(faults, "line " + std::to_string(line) + ", place " + std::to_string(at), shown,
                CellOf(CharPane, first, first + 1, layout.height), [&](const RECT& cell) {
                  const int ink =
                      PixelsWhere(shown, cell, [text](std::uint32_t p) { return p == text; });
                  return ink == 0 ? std::string("no ink") : std::string();
                });
    }
    CheckLineUncovered(
        faults, "line " + std::to_string(line), shown,
        CellOf(CharPane, layout.starts[line],
               layout.starts[line] + static_cast<LONG>(lines[line].size()), layout.height));
  }
  return faults;
}

// Every row is drawn inside the list's client area, under no other window, with its label's ink on
// the row's background.
Faults RowsShownWrong(const ScreenArea& shown, std::size_t rows) {
  Faults faults;
  for (std::size_t row = 0; row < rows; ++row) {
    RECT item{};
    SendMessageA(OffsetList, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
    CheckCell(faults, "row " + std::to_string(row), shown, item, [&](const RECT& cell) {
      // The label is drawn from the left; the row's last pixel is its background.
      const std::uint32_t background = shown.At(cell.right - 1, cell.bottom - 1);
      const int ink =
          PixelsWhere(shown, cell, [background](std::uint32_t p) { return p != background; });
      return ink == 0 ? std::string("no ink") : std::string();
    });
    CheckLineUncovered(faults, "row " + std::to_string(row), shown, item);
  }
  return faults;
}

int PixelsThatDiffer(const ScreenArea& shown, const ScreenArea& repainted) {
  if (shown.pixels.size() != repainted.pixels.size()) return -1;
  int count = 0;
  for (std::size_t i = 0; i < shown.pixels.size(); ++i) {
    if (shown.pixels[i] != repainted.pixels[i]) ++count;
  }
  return count;
}

// The columns on the screen show page `page` of `file`, as they show it after a repaint of the
// whole window.
void ExpectPageOnScreen(const std::vector<std::uint8_t>& file, std::int64_t page) {
  SCOPED_TRACE("page " + std::to_string(page));
  const PageView view = ExpectedPageView(file, page);
  ASSERT_EQ(viewerState.currentPage, page);
  // A pane with the focus would show a blinking caret.
  ASSERT_EQ(GetFocus(), OffsetList);
  ASSERT_EQ(SendMessageA(OffsetList, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(view.rows.size()));
  const ColumnsOnScreen shown = ReadColumns();
  ASSERT_FALSE(shown.list.pixels.empty() || shown.hex.pixels.empty() || shown.chars.pixels.empty());
  const Faults rows = RowsShownWrong(shown.list, view.rows.size());
  EXPECT_TRUE(rows.empty()) << "OffsetList: " << Summary(rows);
  const Faults pairs = HexPairsShownWrong(shown.hex, Lines(view.hexText));
  EXPECT_TRUE(pairs.empty()) << "HexPane: " << Summary(pairs);
  const Faults characters = CharactersShownWrong(shown.chars, Lines(view.charText));
  EXPECT_TRUE(characters.empty()) << "CharPane: " << Summary(characters);

  RedrawWindow(MainWindow, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const ColumnsOnScreen repainted = ReadColumns();
  EXPECT_EQ(PixelsThatDiffer(shown.list, repainted.list), 0) << "OffsetList";
  EXPECT_EQ(PixelsThatDiffer(shown.hex, repainted.hex), 0) << "HexPane";
  EXPECT_EQ(PixelsThatDiffer(shown.chars, repainted.chars), 0) << "CharPane";
}

TEST_F(PageScreenTest, EveryLoadAndEveryStepPutsTheWholePageOnTheScreen) {
  TempDir directory;
  const std::string text = LineText(LINES);
  const std::vector<std::uint8_t> file(text.begin(), text.end());
  const std::string path = directory.Write("lines.txt", file);
  for (const LoadRoute& route : LOAD_ROUTES) {
    SCOPED_TRACE(route.name);
    ResetProgram();
    route.nameTheFile(path);
    ASSERT_EQ(viewerState.loadedPath, path);
    FocusAndTrack(OffsetList);
    ExpectPageOnScreen(file, 0);
    // Through every page, across the wrap to the first, and back across it.
    const std::int64_t lastPage = viewerState.lastPage;
    ASSERT_EQ(lastPage, WHOLE_PAGES);
    for (std::int64_t page = 1; page <= lastPage + 1; ++page) {
      RunCommandEvent(CMD_FORWARD);
      ExpectPageOnScreen(file, page % (lastPage + 1));
    }
    RunCommandEvent(CMD_BACK);
    ExpectPageOnScreen(file, lastPage);
  }
}

}  // namespace
