/*
 * Checks how a shown document follows a file whose length changes. Measuring and applying are
 * separate steps: MeasureDocument asks the file for its length and leaves the state alone, while
 * RefreshDocument takes a length, updates the ViewerState in place and returns the selection to
 * show. The first test drives RefreshDocument from a table of before and after values, with a
 * fresh state for each row. The second rewrites, removes and replaces the path of a real file
 * between measurements.
 */
#include "core/document_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/page_geometry.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"

namespace {

using testfiles::Pattern;
using testpage::BYTES_PER_LINE;
using testpage::LAST_LINE;
using testpage::PAGE_SIZE;

// Line and column count from the start of the page, not of the file, so the position fits 32 bits
// even in a file of 2^40 bytes. Column BYTES_PER_LINE is the place after the line's last byte,
// ahead of its line end; column 0 of the next line is after that line end.
constexpr std::int32_t HexAt(std::int64_t line, std::int64_t column) {
  return static_cast<std::int32_t>(testpage::HexPanePosition(line, column));
}
// The same byte stands at another position in this pane, so a row must build its positions with
// the function that matches its inHexPane.
constexpr std::int32_t CharAt(std::int64_t line, std::int64_t column) {
  return static_cast<std::int32_t>(testpage::CharPanePosition(line, column));
}

// The length the file had when it was shown, F5's new length, and where the view stands before
// and after: the page, and the selection in the pane the user worked in.
struct RefreshCase {
  const char* what;
  std::int64_t lengthBefore;
  std::int64_t pageBefore;
  bool inHexPane;
  // Positions in the text of the pane that inHexPane names; equal start and end make a caret.
  PaneSelection before;
  std::int64_t lengthAfter;
  std::int64_t pageAfter;
  PaneSelection after;
};

// The page stays while the file still has it, otherwise the new last page is shown. On a page that
// stays, a selection end beyond the last byte comes back to just after that byte; when the page
// has gone, both ends go there. A last page without bytes gives 0 for both.
TEST(RefreshDocumentTest, KeepsThePageAndTheSelectionWithinTheFilesNewEnd) {
  constexpr std::int64_t FIVE = testpage::FIVE_PAGES.length;  // pages 0 to 4, 13 lines on page 4
  // The low 32 bits of 2^40 are all zero, so a length cut to 32 bits anywhere would pass for an
  // empty file and lose the page.
  constexpr std::int64_t TB = std::int64_t{1} << 40;
  // A page past 2^32 / PAGE_SIZE, and a shorter length beyond 2^33 that ends on a later line.
  constexpr std::int64_t HIGH_PAGE = (std::int64_t{1} << 32) / PAGE_SIZE + 7;
  // The row that uses this finds its line and column by division and remainder, not from the 5 and
  // the 9, because 2^33 is not assumed to fall on a page's start.
  constexpr std::int64_t PAST_2_33 = (std::int64_t{1} << 33) + 5 * BYTES_PER_LINE + 9;
  // The first length whose last page, by the single-precision rule, starts just past its end.
  constexpr std::int64_t ROUNDED_UP = 29'360'575;
  // ROUNDED_UP is odd and above 2^24, where single precision holds only even whole numbers, so
  // 29,360,575 becomes 29,360,576. Its row therefore expects one page more than whole division
  // gives, and that page has no byte to select.
  const RefreshCase cases[] = {
      {"unchanged: a selection inside cells stays exactly where it was",
       FIVE,
       2,
       true,
       {HexAt(3, 4) + 1, HexAt(9, 2) + 2},
       FIVE,
       2,
       {HexAt(3, 4) + 1, HexAt(9, 2) + 2}},
      {"unchanged: a caret after the last byte of the last page",
       FIVE,
       4,
       false,
       {CharAt(12, BYTES_PER_LINE), CharAt(12, BYTES_PER_LINE)},
       FIVE,
       4,
       {CharAt(12, BYTES_PER_LINE), CharAt(12, BYTES_PER_LINE)}},
      {"unchanged: a selection to a full page's end, after its last line end",
       FIVE,
       1,
       true,
       {HexAt(3, 2), HexAt(testpage::LINES_PER_PAGE, 0)},
       FIVE,
       1,
       {HexAt(3, 2), HexAt(testpage::LINES_PER_PAGE, 0)}},
      {"grown: a caret after a full page's last line end",
       FIVE - PAGE_SIZE,
       2,
       false,
       {CharAt(testpage::LINES_PER_PAGE, 0), CharAt(testpage::LINES_PER_PAGE, 0)},
       FIVE,
       2,
       {CharAt(testpage::LINES_PER_PAGE, 0), CharAt(testpage::LINES_PER_PAGE, 0)}},
      {"grown: the last page keeps its selection and has more pages after it",
       FIVE,
       4,
       true,
       {HexAt(2, 0), HexAt(12, BYTES_PER_LINE)},
       FIVE + 3 * PAGE_SIZE,
       4,
       {HexAt(2, 0), HexAt(12, BYTES_PER_LINE)}},
      {"grown: a caret past the end-of-text mark stays after the old last byte",
       FIVE + 5,
       4,
       false,
       {CharAt(13, 5) + 1, CharAt(13, 5) + 1},
       FIVE + PAGE_SIZE,
       4,
       {CharAt(13, 5), CharAt(13, 5)}},
      {"shrunk on the page: the end comes back to the new last byte",
       FIVE,
       4,
       false,
       {CharAt(2, 3), CharAt(10, 5)},
       testpage::ByteOffset(4, 5, 3),
       4,
       {CharAt(2, 3), CharAt(5, 3)}},
      {"shrunk on the page: a caret past the end goes to it",
       FIVE,
       4,
       true,
       {HexAt(11, 7) + 1, HexAt(11, 7) + 1},
       testpage::ByteOffset(4, 5, 3),
       4,
       {HexAt(5, 3), HexAt(5, 3)}},
      {"shrunk to a line's start: the end of the line before, ahead of its line end",
       FIVE,
       4,
       true,
       {HexAt(1, 1), HexAt(8, 8)},
       testpage::ByteOffset(4, 5),
       4,
       {HexAt(1, 1), HexAt(4, BYTES_PER_LINE)}},
      {"shrunk on a full page: the page ends early",
       3 * PAGE_SIZE,
       1,
       true,
       {HexAt(0, 1), HexAt(LAST_LINE, 3)},
       testpage::ByteOffset(1, 20, 1),
       1,
       {HexAt(0, 1), HexAt(20, 1)}},
      {"shrunk below the page: the end of the new last page",
       FIVE,
       3,
       false,
       {CharAt(1, 1), CharAt(6, 6)},
       testpage::ByteOffset(1, 2, 10),
       1,
       {CharAt(2, 10), CharAt(2, 10)}},
      {"shrunk to whole pages: the last page holds no byte",
       FIVE,
       4,
       true,
       {HexAt(3, 3), HexAt(4, 4)},
       2 * PAGE_SIZE,
       2,
       {0, 0}},
      {"emptied", FIVE, 3, true, {HexAt(3, 3), HexAt(3, 3)}, 0, 0, {0, 0}},
      {"a last page rounded up past the end holds no byte",
       ROUNDED_UP + 3 * PAGE_SIZE,
       ROUNDED_UP / PAGE_SIZE + 2,
       false,
       {CharAt(1, 0), CharAt(1, 0)},
       ROUNDED_UP,
       ROUNDED_UP / PAGE_SIZE + 1,
       {0, 0}},
      {"past 2^32: a page of a 2^40-byte file stays",
       TB,
       HIGH_PAGE,
       true,
       {HexAt(7, 7), HexAt(7, 9)},
       TB + 1,
       HIGH_PAGE,
       {HexAt(7, 7), HexAt(7, 9)}},
      {"past 2^32: shrunk below the page, beyond 2^33",
       TB,
       PAST_2_33 / PAGE_SIZE + 9,
       true,
       {HexAt(7, 7), HexAt(7, 9)},
       PAST_2_33,
       PAST_2_33 / PAGE_SIZE,
       {HexAt((PAST_2_33 % PAGE_SIZE) / BYTES_PER_LINE, (PAST_2_33 % PAGE_SIZE) % BYTES_PER_LINE),
        HexAt((PAST_2_33 % PAGE_SIZE) / BYTES_PER_LINE, (PAST_2_33 % PAGE_SIZE) % BYTES_PER_LINE)}},
  };
  for (const RefreshCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case's own premise: the page it starts from is one of the file it starts from.
    ASSERT_LE(c.pageBefore, testpage::LastPageOf(c.lengthBefore));
    ViewerState state;
    state.loadedPath = "shown.bin";
    state.currentPath = "shown.bin";
    state.fileLength = c.lengthBefore;
    state.lastPage = testpage::LastPageOf(c.lengthBefore);
    state.currentPage = c.pageBefore;
    // The old page and length are read from the state, so they must be set before this call, which
    // overwrites them.
    const PaneSelection after = RefreshDocument(state, c.lengthAfter, c.inHexPane, c.before);
    EXPECT_EQ(state.fileLength, c.lengthAfter);
    // Checked apart from the current page: when the file grows, the last page can rise while the
    // view stays where it was.
    EXPECT_EQ(state.lastPage, testpage::LastPageOf(c.lengthAfter));
    EXPECT_EQ(state.currentPage, c.pageAfter);
    EXPECT_EQ(after.start, c.after.start);
    EXPECT_EQ(after.end, c.after.end);
    // A refresh changes the length and the pages, never which file is shown.
    EXPECT_EQ(state.loadedPath, "shown.bin");
  }
}

// The length as the file has it now, read anew each time; nothing once the file has gone.
TEST(MeasureDocumentTest, TakesTheLengthTheFileHasNow) {
  TempDir dir;
  const std::string path = dir.Write("log.bin", Pattern(100));
  ViewerState state;
  state.loadedPath = path;
  state.fileLength = 100;
  EXPECT_EQ(MeasureDocument(state), 100);
  testfiles::WriteBytes(path, Pattern(5 * PAGE_SIZE + 3));
  EXPECT_EQ(MeasureDocument(state), 5 * PAGE_SIZE + 3);
  testfiles::WriteBytes(path, Pattern(7));
  EXPECT_EQ(MeasureDocument(state), 7);
  // Still the length set by hand, after measurements of five pages and 3 bytes and then of 7:
  // storing a new length is left to RefreshDocument.
  EXPECT_EQ(state.fileLength, 100);
  // If the file were still there, the next expectation would not test a missing file, so the test
  // stops here.
  ASSERT_TRUE(std::filesystem::remove(path));
  EXPECT_EQ(MeasureDocument(state), std::nullopt);
  // The folder exists, unlike the removed file, but it has no length to show as a document, so the
  // result is again no value rather than 0.
  state.loadedPath = dir.Path();
  EXPECT_EQ(MeasureDocument(state), std::nullopt);
}

}  // namespace
