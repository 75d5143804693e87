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
#include "tests/support/screen_pixels.h"

namespace {

using PageScreenTest = ProgramTest;

// Pages 0 to 3, the last one not whole: the steps show whole pages, a part of one after a whole
// one, and a whole one after a part.
constexpr std::size_t LINES = 100;

constexpr std::uint32_t PANE_BACKGROUND_PIXEL = 0x00FFFFFF;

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

ColumnsOnScreen ReadColumns() {
  return ColumnsOnScreen{ScreenOnceCaughtUp(OffsetList, ClientOf(OffsetList)),
                         ScreenOnceCaughtUp(HexPane, ClientOf(HexPane)),
                         ScreenOnceCaughtUp(CharPane, ClientOf(CharPane))};
}

// Every pair of hex digits is drawn inside the pane's client area, in its pair's colour and not in
// the other's: the even places of a line in paneColors[1], the odd ones in paneColors[0].
void ExpectHexPairsShown(const ScreenArea& shown, const std::vector<std::string>& lines) {
  const PaneLines layout = LinesOf(HexPane, lines.size());
  ASSERT_GT(layout.height, 0);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t pair = 0; 3 * pair + 1 < lines[line].size(); ++pair) {
      SCOPED_TRACE("hex line " + std::to_string(line) + ", pair " + std::to_string(pair));
      const LONG first = layout.starts[line] + static_cast<LONG>(3 * pair);
      const RECT cell = CellOf(HexPane, first, first + 2, layout.height);
      EXPECT_TRUE(Inside(cell, shown.rect))
          << Describe(cell) << " is not inside the client area " << Describe(shown.rect);
      const std::uint32_t own = PixelOfColor(viewerState.paneColors[pair % 2 == 0 ? 1 : 0]);
      const std::uint32_t other = PixelOfColor(viewerState.paneColors[pair % 2 == 0 ? 0 : 1]);
      EXPECT_GT(PixelsWhere(shown, cell, [own](std::uint32_t p) { return p == own; }), 0)
          << "no ink of the pair's colour";
      EXPECT_EQ(PixelsWhere(shown, cell, [other](std::uint32_t p) { return p == other; }), 0)
          << "ink of the other pair's colour";
    }
  }
}

// Every character cell is drawn inside the pane's client area, with ink in it (each character of
// the file is a digit or a letter).
void ExpectCharactersShown(const ScreenArea& shown, const std::vector<std::string>& lines) {
  const PaneLines layout = LinesOf(CharPane, lines.size());
  ASSERT_GT(layout.height, 0);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t at = 0; at < lines[line].size(); ++at) {
      SCOPED_TRACE("character line " + std::to_string(line) + ", place " + std::to_string(at));
      const LONG first = layout.starts[line] + static_cast<LONG>(at);
      const RECT cell = CellOf(CharPane, first, first + 1, layout.height);
      EXPECT_TRUE(Inside(cell, shown.rect))
          << Describe(cell) << " is not inside the client area " << Describe(shown.rect);
      EXPECT_GT(PixelsWhere(shown, cell, [](std::uint32_t p) { return p != PANE_BACKGROUND_PIXEL; }),
                0)
          << "no ink";
    }
  }
}

// Every row is drawn inside the list's client area, with its label's ink on the row's background.
void ExpectRowsShown(const ScreenArea& shown, std::size_t rows) {
  ASSERT_EQ(SendMessageA(OffsetList, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(rows));
  for (std::size_t row = 0; row < rows; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    RECT cell{};
    SendMessageA(OffsetList, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
    EXPECT_TRUE(Inside(cell, shown.rect))
        << Describe(cell) << " is not inside the client area " << Describe(shown.rect);
    if (!shown.Holds(cell.right - 1, cell.bottom - 1)) continue;
    // The label is drawn from the left; the row's last pixel is its background.
    const std::uint32_t background = shown.At(cell.right - 1, cell.bottom - 1);
    EXPECT_GT(PixelsWhere(shown, cell, [background](std::uint32_t p) { return p != background; }),
              0)
        << "no ink";
  }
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
  const ColumnsOnScreen shown = ReadColumns();
  ExpectRowsShown(shown.list, view.rows.size());
  ExpectHexPairsShown(shown.hex, Lines(view.hexText));
  ExpectCharactersShown(shown.chars, Lines(view.charText));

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
    ASSERT_GT(lastPage, 1);
    for (std::int64_t page = 1; page <= lastPage + 1; ++page) {
      RunCommandEvent(CMD_FORWARD);
      ExpectPageOnScreen(file, page % (lastPage + 1));
    }
    RunCommandEvent(CMD_BACK);
    ExpectPageOnScreen(file, lastPage);
  }
}

}  // namespace
