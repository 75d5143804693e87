// Pages of a real file in OffsetList and the two panes: rows, plain text, line layout, the page
// steps, the file that has gone, the transfer to the Rich Edit control.
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>

#include "core/page_renderer.h"
#include "core/paging.h"
#include "shell/page_display.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/expected_page.h"
#include "tests/support/expected_readout.h"
#include "tests/support/gui_support.h"
#include "tests/support/page_geometry.h"
#include "tests/support/temp_dir.h"

namespace {

using testpage::FIVE_PAGES;
using testpage::PAGE_SIZE;

class PageDisplayTest : public testing::Test {
 protected:
  void SetUp() override { ResetShell(); }
  void TearDown() override { ResetShell(); }

  TempDir dir_;
};

// What the user sees of `page`: the labels, each pane's text with one line per page line and no
// wrapped line, each line starting where the position arithmetic expects it.
void ExpectPageShown(const std::vector<std::uint8_t>& file, std::int64_t page) {
  const PageView view = ExpectedPageView(file, page);
  EXPECT_EQ(ListRows(OffsetList), view.rows);
  EXPECT_EQ(WindowText(HexPane), view.hexText);
  EXPECT_EQ(WindowText(CharPane), view.charText);
  const auto lines = static_cast<LRESULT>(view.rows.size());
  EXPECT_EQ(SendMessageA(HexPane, EM_GETLINECOUNT, 0, 0), lines);
  EXPECT_EQ(SendMessageA(CharPane, EM_GETLINECOUNT, 0, 0), lines);
  for (LRESULT line = 0; line < lines; ++line) {
    EXPECT_EQ(SendMessageA(HexPane, EM_LINEINDEX, line, 0), testpage::HEX_LINE_POSITIONS * line)
        << "hex line " << line;
    EXPECT_EQ(SendMessageA(CharPane, EM_LINEINDEX, line, 0), testpage::CHAR_LINE_POSITIONS * line)
        << "char line " << line;
  }
}

TEST_F(PageDisplayTest, LoadFileShowsTheFirstPageInAllThreeColumnsAndItsFirstByteInTheLabel) {
  const std::vector<std::uint8_t> bytes = PatternBytes(FIVE_PAGES.length);
  const std::string file = dir_.Write("page.bin", bytes);
  SetWindowTextA(PositionLabel, "before");
  ASSERT_EQ(LoadFile(file), 1);
  EXPECT_EQ(viewerState.loadedPath, file);
  EXPECT_EQ(viewerState.currentPage, 0);
  EXPECT_EQ(viewerState.lastPage, FIVE_PAGES.lastPage);
  ExpectPageShown(bytes, 0);
  EXPECT_EQ(ListRows(OffsetList).size(), std::size_t{testpage::LINES_PER_PAGE});
  // No row is selected; the label names the first byte, where both carets stand.
  EXPECT_EQ(SelectedRow(OffsetList), -1);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(0, FIVE_PAGES.lastPage, 0));
  EXPECT_EQ(SelectedRange(HexPane), (PaneRange{0, 0}));
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{0, 0}));
}

TEST_F(PageDisplayTest, ForwardStepsThroughEveryPageToTheShortLastOneAndWraps) {
  const std::vector<std::uint8_t> bytes = PatternBytes(FIVE_PAGES.length);
  const std::string file = dir_.Write("page.bin", bytes);
  ASSERT_EQ(LoadFile(file), 1);
  for (std::int64_t page = 1; page <= FIVE_PAGES.lastPage; ++page) {
    SCOPED_TRACE(page);
    ASSERT_EQ(ShowPage(+1), 1);
    EXPECT_EQ(viewerState.currentPage, page);
    ExpectPageShown(bytes, page);
  }
  // 13 whole lines: 13 rows, the last line full and without a paragraph end.
  EXPECT_EQ(ListRows(OffsetList).size(), static_cast<std::size_t>(FIVE_PAGES.lastPageRows));
  EXPECT_EQ(ListRows(OffsetList).front(),
            testpage::OffsetLabel(testpage::ByteOffset(FIVE_PAGES.lastPage)));
  ASSERT_EQ(ShowPage(+1), 1);
  EXPECT_EQ(viewerState.currentPage, 0);
  ExpectPageShown(bytes, 0);
  ASSERT_EQ(ShowPage(-1), 1);
  EXPECT_EQ(viewerState.currentPage, FIVE_PAGES.lastPage);
  ExpectPageShown(bytes, FIVE_PAGES.lastPage);
}

TEST_F(PageDisplayTest, AShortLastLineEndsThePanesRightAfterItsLastByte) {
  // Page 1 holds one full line and one of 6 bytes.
  const std::vector<std::uint8_t> bytes = PatternBytes(PAGE_SIZE + testpage::BYTES_PER_LINE + 6);
  const std::string file = dir_.Write("page.bin", bytes);
  ASSERT_EQ(LoadFile(file), 1);
  ASSERT_EQ(ShowPage(+1), 1);
  ExpectPageShown(bytes, 1);
  EXPECT_EQ(ListRows(OffsetList),
            (std::vector<std::string>{testpage::OffsetLabel(testpage::ByteOffset(1, 0)),
                                      testpage::OffsetLabel(testpage::ByteOffset(1, 1))}));
}

TEST_F(PageDisplayTest, EveryByteValueShowsAsItsHexPairAndItsCharacter) {
  std::vector<std::uint8_t> bytes(PAGE_SIZE + 1);
  for (std::size_t i = 0; i < 256; ++i) bytes[i] = static_cast<std::uint8_t>(i);
  for (std::size_t i = 256; i < bytes.size(); ++i)
    bytes[i] = static_cast<std::uint8_t>(255 - i % 256);
  const std::string file = dir_.Write("page.bin", bytes);
  ASSERT_EQ(LoadFile(file), 1);
  ExpectPageShown(bytes, 0);
}

// No line of a full page wraps in either pane, whatever its bytes: the widest letters, the
// narrowest, the digits and every byte value. A pane face that is not fixed-pitch (Wine's own
// "Fixedsys" is not, at the panes' 10 points) breaks this, and with it every position.
TEST_F(PageDisplayTest, NoLineOfAFullPageWrapsInEitherPane) {
  std::vector<std::uint8_t> everyValue(2 * PAGE_SIZE);
  for (std::size_t i = 0; i < everyValue.size(); ++i) {
    everyValue[i] = static_cast<std::uint8_t>(i < 256 ? i : 255 - i % 256);
  }
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"capital W", std::vector<std::uint8_t>(2 * PAGE_SIZE, 'W')},
      {"capital M", std::vector<std::uint8_t>(2 * PAGE_SIZE, 'M')},
      {"small i", std::vector<std::uint8_t>(2 * PAGE_SIZE, 'i')},
      {"the digit 0", std::vector<std::uint8_t>(2 * PAGE_SIZE, '0')},
      {"every byte value", everyValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(LoadFile(dir_.Write("page.bin", c.bytes)), 1);
    ExpectPageShown(c.bytes, 0);
    EXPECT_EQ(SendMessageA(HexPane, EM_GETLINECOUNT, 0, 0), testpage::LINES_PER_PAGE);
    EXPECT_EQ(SendMessageA(CharPane, EM_GETLINECOUNT, 0, 0), testpage::LINES_PER_PAGE);
  }
}

TEST_F(PageDisplayTest, APageWithNoByteOfTheFileShowsNoRowAndEmptyPanes) {
  const struct {
    std::size_t length;
    int steps;  // Forward steps from page 0
  } cases[] = {{0, 0}, {PAGE_SIZE, 1}, {2 * PAGE_SIZE, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const std::string file = dir_.Write("page.bin", PatternBytes(c.length));
    ASSERT_EQ(LoadFile(file), 1);
    for (int step = 0; step < c.steps; ++step) ASSERT_EQ(ShowPage(+1), 1);
    ASSERT_EQ(testpage::ByteOffset(viewerState.currentPage), static_cast<std::int64_t>(c.length));
    EXPECT_TRUE(ListRows(OffsetList).empty());
    EXPECT_EQ(WindowText(HexPane), "");
    EXPECT_EQ(WindowText(CharPane), "");
  }
}

TEST_F(PageDisplayTest, ShowPageOnAFileThatHasGoneKeepsThePageAndTheColumns) {
  const std::vector<std::uint8_t> bytes = PatternBytes(FIVE_PAGES.length);
  const std::string file = dir_.Write("page.bin", bytes);
  ASSERT_EQ(LoadFile(file), 1);
  ASSERT_EQ(ShowPage(+1), 1);
  SetWindowTextA(PositionLabel, "kept");
  DeleteFileA(file.c_str());
  // The page number stays on the page the columns still show.
  EXPECT_EQ(ShowPage(+1), 0);
  EXPECT_EQ(viewerState.currentPage, 1);
  EXPECT_EQ(ShowPage(-1), 0);
  EXPECT_EQ(viewerState.currentPage, 1);
  ExpectPageShown(bytes, 1);
  EXPECT_EQ(WindowText(PositionLabel), "kept");
}

TEST_F(PageDisplayTest, LoadFileThatCannotBeOpenedKeepsTheDocument) {
  const std::vector<std::uint8_t> bytes = PatternBytes(1000);
  const std::string file = dir_.Write("page.bin", bytes);
  ASSERT_EQ(LoadFile(file), 1);
  ASSERT_EQ(ShowPage(+1), 1);
  const std::string missing = dir_.File("missing.bin");
  EXPECT_EQ(LoadFile(missing), 0);
  EXPECT_EQ(viewerState.loadedPath, file);
  EXPECT_EQ(viewerState.currentPage, 1);
  EXPECT_EQ(viewerState.fileLength, 1000);
  ExpectPageShown(bytes, 1);
}

TEST_F(PageDisplayTest, ClearPanesEmptiesBothPanesAndTheList) {
  const std::string file = dir_.Write("page.bin", PatternBytes(900));
  ASSERT_EQ(LoadFile(file), 1);
  ClearPanes();
  EXPECT_EQ(WindowText(HexPane), "");
  EXPECT_EQ(WindowText(CharPane), "");
  EXPECT_EQ(SendMessageA(OffsetList, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(PageDisplayTest, ControlsAreVisibleAndDrawingAgainAfterAPage) {
  const std::string file = dir_.Write("page.bin", PatternBytes(900));
  ASSERT_EQ(LoadFile(file), 1);
  // Drawing was held off during the fill; a control left so would have lost WS_VISIBLE. (The list
  // shows no scroll bar for a page of rows, so it has neither WS_VSCROLL nor WS_HSCROLL now.)
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(OffsetList, GWL_STYLE)), 0x50030141u);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(HexPane, GWL_STYLE)), 0x50000904u);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(CharPane, GWL_STYLE)), 0x50000904u);
  // Nothing is left to paint once the controls have repainted; a control still without redraw
  // would not repaint its invalid area and keep it.
  UpdateWindow(MainWindow);
  for (HWND control : {OffsetList, HexPane, CharPane}) {
    UpdateWindow(control);
    EXPECT_FALSE(GetUpdateRect(control, nullptr, FALSE)) << ClassName(control);
  }
}

TEST_F(PageDisplayTest, ShowPageWithNoDocumentFailsAndShowsNothing) {
  // After New, loadedPath names the program's directory, which cannot be opened as a file.
  EXPECT_EQ(ShowPage(+1), 0);
  EXPECT_EQ(WindowText(HexPane), "");
  EXPECT_EQ(SendMessageA(OffsetList, LB_GETCOUNT, 0, 0), 0);
}

TEST(RtfReadCallbackTest, HandsOutTheRestAndThenNothing) {
  const unsigned char text[] = "0123456789";
  const struct {
    LONG wanted;
    LONG delivered;
    const char* bytes;
  } calls[] = {{4, 4, "0123"},  {0, 0, ""},   {3, 3, "456"},
               {100, 3, "789"}, {100, 0, ""}, {5, 0, ""}};
  streamCursor = text;
  streamEnd = text + 10;
  for (const auto& call : calls) {
    unsigned char buffer[128];
    std::memset(buffer, '#', sizeof(buffer));
    LONG delivered = -1;
    EXPECT_EQ(RtfReadCallback(0, buffer, call.wanted, &delivered), 0u);
    EXPECT_EQ(delivered, call.delivered) << "wanted " << call.wanted;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), static_cast<std::size_t>(delivered)),
              call.bytes);
    EXPECT_EQ(buffer[delivered], '#');  // nothing written past what was delivered
  }
  streamCursor = nullptr;
  streamEnd = nullptr;
}

TEST_F(PageDisplayTest, StreamRtfReplacesTheWholeContentOfAPane) {
  StreamRtf(CharPane, "{\\rtf1\\ansi first\\par second}");
  EXPECT_EQ(WindowText(CharPane), "first\r\nsecond");
  StreamRtf(CharPane, "{\\rtf1\\ansi third}");
  EXPECT_EQ(WindowText(CharPane), "third");
  // A transfer larger than one request of the control comes through whole.
  std::string big = "{\\rtf1\\ansi ";
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    big += "abcdefgh";
    expected += "abcdefgh";
  }
  big += "}";
  StreamRtf(HexPane, big);
  EXPECT_EQ(WindowText(HexPane), expected);
}

}  // namespace
