// F5, the file as it is now: a file that grew or shrank since it was shown, measured again, its
// page shown anew with the caret and the selection where they were, within the file's new end;
// a file that can no longer be read, said so with nothing changed; nothing without a file.
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/paging.h"
#include "shell/command_ids.h"
#include "shell/page_display.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/page_geometry.h"
#include "tests/support/test_files.h"

namespace {

using RefreshTest = ProgramTest;
using testpage::ByteOffset;
using testpage::FIVE_PAGES;

// The first `length` bytes of the tests' line text: a file that grows keeps its first bytes.
std::string TextOfLength(std::int64_t length) {
  return LineText(static_cast<std::size_t>(length / testpage::BYTES_PER_LINE + 1))
      .substr(0, static_cast<std::size_t>(length));
}

LONG HexAt(std::int64_t line, std::int64_t column) {
  return static_cast<LONG>(testpage::HexPanePosition(line, column));
}
LONG CharAt(std::int64_t line, std::int64_t column) {
  return static_cast<LONG>(testpage::CharPanePosition(line, column));
}

// F5 where the focus is, with no modifier held, each message taken as MainLoop takes it.
void PressF5() { programkeys::PressKey(VK_F5, programkeys::NONE); }

// Everything F5 may change, the state and what the window shows.
struct View {
  std::int64_t fileLength;
  std::int64_t lastPage;
  std::int64_t page;
  std::vector<std::string> rows;
  int row;
  PaneRange hex;
  PaneRange chars;
  std::string hexText;
  std::string charText;
  std::string label;
  std::string status;
  bool operator==(const View&) const = default;
};

View ViewNow() {
  return View{viewerState.fileLength,    viewerState.lastPage,    viewerState.currentPage,
              ListRows(OffsetList),      SelectedRow(OffsetList), SelectedRange(HexPane),
              SelectedRange(CharPane),   WindowText(HexPane),     WindowText(CharPane),
              WindowText(PositionLabel), WindowText(StatusBar)};
}

// A selection made in `pane` as the user makes one: the positions, then the sync a key runs.
void Select(HWND pane, LONG start, LONG end) {
  SendMessageA(pane, EM_SETSEL, static_cast<WPARAM>(start), end);
  SyncSelection(pane);
}

// The pane the user worked in, and where the focus is when F5 comes: the pane itself, the offset
// column or the window after it, or only the offset column ever (where Go to puts its caret in
// HexPane).
struct FocusCase {
  const char* name;
  HWND* workedIn;  // null: no pane has had the focus
  HWND* focus;
};
const FocusCase FOCUS_CASES[] = {
    {"HexPane", &HexPane, &HexPane},
    {"CharPane", &CharPane, &CharPane},
    {"HexPane, then the offset column", &HexPane, &OffsetList},
    {"CharPane, then the window itself", &CharPane, &MainWindow},
    {"only the offset column", nullptr, &OffsetList},
};

// A file that grew since it was shown: its last page is shown again with the bytes appended, the
// selection where it was in both panes, its row marked, the readout naming the new last page; the
// new pages can then be stepped to and Back from the first reaches the new last one.
TEST_F(RefreshTest, AGrownFileShowsItsNewBytesWithTheSelectionKeptFromEveryFocus) {
  TempDir directory;
  const std::string file = directory.File("log.txt");
  const std::int64_t grown = FIVE_PAGES.length + 2 * testpage::PAGE_SIZE + 5 * 16 + 3;
  const std::int64_t grownLast = testpage::LastPageOf(grown);
  ASSERT_GT(grownLast, FIVE_PAGES.lastPage + 1);
  const std::int64_t page = FIVE_PAGES.lastPage;
  for (const FocusCase& c : FOCUS_CASES) {
    SCOPED_TRACE(c.name);
    ResetProgram();
    directory.WriteText("log.txt", TextOfLength(FIVE_PAGES.length));
    ASSERT_TRUE(ShowFileIfExists(file));
    RunCommandEvent(CMD_BACK);  // round to the last page, which the file does not fill
    ASSERT_EQ(viewerState.currentPage, page);
    // From inside byte 3's cell on line 2 to byte 6 of line 11; in CharPane the same bytes.
    HWND lead = c.workedIn != nullptr ? *c.workedIn : HexPane;
    if (c.workedIn != nullptr) FocusAndTrack(*c.workedIn);
    if (lead == HexPane) {
      Select(HexPane, HexAt(2, 3) + 1, HexAt(11, 6));
    } else {
      Select(CharPane, CharAt(2, 3), CharAt(11, 6));
    }
    FocusAndTrack(*c.focus);
    const View before = ViewNow();
    directory.WriteText("log.txt", TextOfLength(grown));

    PressF5();
    const View after = ViewNow();
    EXPECT_EQ(after.fileLength, grown);
    EXPECT_EQ(after.lastPage, grownLast);
    EXPECT_EQ(after.page, page);
    EXPECT_EQ(after.hex, before.hex);
    EXPECT_EQ(after.chars, before.chars);
    EXPECT_EQ(after.row, 11);
    EXPECT_EQ(after.label, ExpectedReadout(page, grownLast, ByteOffset(page, 11, 6)));
    ASSERT_EQ(after.rows.size(), static_cast<std::size_t>(testpage::LINES_PER_PAGE));
    EXPECT_EQ(after.rows.front(), testpage::OffsetLabel(ByteOffset(page)));
    // The page's last line, which the file did not reach before, holds its bytes now.
    EXPECT_NE(after.charText.find(
                  TextOfLength(ByteOffset(page + 1))
                      .substr(static_cast<std::size_t>(ByteOffset(page, testpage::LAST_LINE)))),
              std::string::npos);
    EXPECT_EQ(after.status, before.status);
    if (*c.focus != MainWindow) {
      EXPECT_EQ(GetFocus(), *c.focus);
    }
    // Forward through the new pages to the new last one and round to the first; Back from there
    // to the new last page.
    for (std::int64_t next = page + 1; next <= grownLast + 1; ++next) {
      RunCommandEvent(CMD_FORWARD);
      const std::int64_t expected = next > grownLast ? 0 : next;
      EXPECT_EQ(viewerState.currentPage, expected);
      EXPECT_EQ(WindowText(PositionLabel),
                ExpectedReadout(expected, grownLast, ByteOffset(expected)));
    }
    RunCommandEvent(CMD_BACK);
    EXPECT_EQ(viewerState.currentPage, grownLast);
  }
}

// A file that shrank: the selection comes back to its new end on the page, or, when the file no
// longer reaches the page, the caret goes to the end of its new last page; paging then goes round
// the new pages.
TEST_F(RefreshTest, AShrunkFileKeepsTheSelectionWithinItsNewEnd) {
  TempDir directory;
  const std::string file = directory.File("log.txt");
  const struct {
    const char* what;
    std::int64_t pageBefore;
    HWND* lead;
    PaneRange selection;              // in the lead pane
    std::int64_t length;              // after
    std::int64_t page;                // after
    std::int64_t endLine, endColumn;  // where the selection's end then stands
    std::int64_t startLine, startColumn;
  } cases[] = {
      {"within the page, CharPane",
       4,
       &CharPane,
       {CharAt(2, 3), CharAt(10, 5)},
       ByteOffset(4, 5, 3),
       4,
       5,
       3,
       2,
       3},
      {"within the page, HexPane",
       2,
       &HexPane,
       {HexAt(1, 1) + 2, HexAt(20, 0)},
       ByteOffset(2, 7),
       2,
       6,
       testpage::BYTES_PER_LINE,
       1,
       1},
      {"below the page",
       3,
       &HexPane,
       {HexAt(4, 4), HexAt(4, 4)},
       ByteOffset(1, 2, 10),
       1,
       2,
       10,
       2,
       10},
      {"emptied", 3, &CharPane, {CharAt(0, 1), CharAt(3, 3)}, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgram();
    directory.WriteText("log.txt", TextOfLength(FIVE_PAGES.length));
    ASSERT_TRUE(ShowFileIfExists(file));
    for (std::int64_t step = 0; step < c.pageBefore; ++step) RunCommandEvent(CMD_FORWARD);
    FocusAndTrack(*c.lead);
    Select(*c.lead, c.selection.start, c.selection.end);
    directory.WriteText("log.txt", TextOfLength(c.length));

    PressF5();
    const std::int64_t last = testpage::LastPageOf(c.length);
    EXPECT_EQ(viewerState.fileLength, c.length);
    EXPECT_EQ(viewerState.lastPage, last);
    EXPECT_EQ(viewerState.currentPage, c.page);
    // The start stays inside the hex cell where it was when it is still in the file.
    const LONG hexStart = c.lead == &HexPane && c.page == c.pageBefore
                              ? c.selection.start
                              : HexAt(c.startLine, c.startColumn);
    EXPECT_EQ(SelectedRange(HexPane), (PaneRange{hexStart, HexAt(c.endLine, c.endColumn)}));
    EXPECT_EQ(SelectedRange(CharPane),
              (PaneRange{CharAt(c.startLine, c.startColumn), CharAt(c.endLine, c.endColumn)}));
    const std::int64_t rows =
        (c.length - ByteOffset(c.page) + testpage::BYTES_PER_LINE - 1) / testpage::BYTES_PER_LINE;
    EXPECT_EQ(ListRows(OffsetList).size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(SelectedRow(OffsetList), rows == 0 ? -1 : c.endLine);
    EXPECT_EQ(WindowText(PositionLabel),
              ExpectedReadout(c.page, last, ByteOffset(c.page, c.endLine, c.endColumn)));
    // The page's text is the file's bytes there, to its new last byte.
    const std::string text = WindowText(CharPane);
    if (c.length == 0) {
      EXPECT_EQ(text, "");
    } else {
      const std::string bytes = TextOfLength(c.length);
      const auto pageStart = static_cast<std::size_t>(ByteOffset(c.page));
      const std::size_t lastLineStart =
          static_cast<std::size_t>((c.length - 1) / testpage::BYTES_PER_LINE) *
          testpage::BYTES_PER_LINE;
      EXPECT_EQ(text.substr(0, testpage::BYTES_PER_LINE),
                bytes.substr(pageStart, testpage::BYTES_PER_LINE));
      const std::string lastLine = bytes.substr(lastLineStart);
      ASSERT_GE(text.size(), lastLine.size());
      EXPECT_EQ(text.substr(text.size() - lastLine.size()), lastLine);
    }
    // Back and Forward go round the pages the file has now.
    RunCommandEvent(CMD_FORWARD);
    EXPECT_EQ(viewerState.currentPage, c.page == last ? 0 : c.page + 1);
    RunCommandEvent(CMD_BACK);
    RunCommandEvent(CMD_BACK);
    EXPECT_EQ(viewerState.currentPage, c.page == 0 ? last : c.page - 1);
  }
}

// A file that cannot be read any more: deleted, or one that opens but whose page read fails. A
// message says so and nothing changes; once the file is back, F5 shows it as it is then.
TEST_F(RefreshTest, AFileThatCannotBeReadIsSaidSoAndNothingChanges) {
  TempDir directory;
  const std::string file = directory.WriteText("log.txt", TextOfLength(FIVE_PAGES.length));
  // Opens as a regular file of length 0 whose every read fails (see the core's paging tests).
  const std::string failingReads = "Z:\\proc\\self\\mem";
  for (const bool deleted : {true, false}) {
    SCOPED_TRACE(deleted ? "deleted" : "its reads fail");
    ResetProgram();
    directory.WriteText("log.txt", TextOfLength(FIVE_PAGES.length));
    ASSERT_TRUE(ShowFileIfExists(file));
    RunCommandEvent(CMD_FORWARD);
    RunCommandEvent(CMD_FORWARD);
    FocusAndTrack(CharPane);
    Select(CharPane, CharAt(3, 3), CharAt(9, 9));
    const View before = ViewNow();
    if (deleted) {
      ASSERT_TRUE(std::filesystem::remove(file));
    } else {
      viewerState.loadedPath = failingReads;
    }
    const DialogSeen seen = AnswerDialog("Refresh", "", false, PressF5);
    EXPECT_TRUE(seen.seen);
    EXPECT_EQ(seen.text, "The file can't be read.");
    EXPECT_EQ(seen.owner, MainWindow);
    EXPECT_EQ(ViewNow(), before);
    EXPECT_EQ(GetFocus(), CharPane);
    if (deleted) {
      directory.WriteText("log.txt", TextOfLength(FIVE_PAGES.length + testpage::PAGE_SIZE));
      PressF5();
      EXPECT_EQ(viewerState.lastPage, FIVE_PAGES.lastPage + 1);
      EXPECT_EQ(viewerState.currentPage, 2);
      EXPECT_EQ(SelectedRange(CharPane), before.chars);
    } else {
      viewerState.loadedPath = file;
    }
  }
}

// Without a file F5 does nothing, from every focus: no message, no page, the start-up readout.
TEST_F(RefreshTest, WithoutAFileF5DoesNothing) {
  for (const FocusCase& c : FOCUS_CASES) {
    SCOPED_TRACE(c.name);
    ResetProgram();
    FocusAndTrack(*c.focus);
    const View before = ViewNow();
    const DialogSeen seen = AnswerDialog("Refresh", "", false, PressF5);
    EXPECT_FALSE(seen.seen);
    EXPECT_FALSE(DocumentLoaded(viewerState));
    EXPECT_EQ(ViewNow(), before);
    EXPECT_EQ(WindowText(PositionLabel), StartUpReadout());
  }
}

// Past 4 GiB the length and the pages are whole: a sparse file of 2^33 bytes grown to 2^40 keeps
// its page and caret, and the readout names the new last page; cut back below the page, its new
// last page is shown with the caret at the file's end.
TEST_F(RefreshTest, AFilePastFourGigabytesGrowsAndShrinksWhole) {
  TempDir directory;
  const std::string path = directory.File("sparse.bin");
  constexpr std::int64_t START = std::int64_t{1} << 33;
  constexpr std::int64_t GROWN = std::int64_t{1} << 40;
  constexpr std::int64_t SHRUNK = (std::int64_t{1} << 32) + 3 * testpage::BYTES_PER_LINE + 5;
  testfiles::WriteSparsePlanted(path, START, {});
  ASSERT_TRUE(ShowFileIfExists(path));
  const std::int64_t page = testpage::LastPageOf(START) - 1;
  ASSERT_EQ(ShowPageNumber(page), 1);
  FocusAndTrack(HexPane);
  Select(HexPane, HexAt(5, 5), HexAt(5, 5));
  testfiles::WriteSparsePlanted(path, GROWN, {});
  PressF5();
  EXPECT_EQ(viewerState.lastPage, testpage::LastPageOf(GROWN));
  EXPECT_EQ(viewerState.currentPage, page);
  EXPECT_EQ(SelectedRange(HexPane), (PaneRange{HexAt(5, 5), HexAt(5, 5)}));
  EXPECT_EQ(WindowText(PositionLabel),
            ExpectedReadout(page, testpage::LastPageOf(GROWN), ByteOffset(page, 5, 5)));
  testfiles::WriteSparsePlanted(path, SHRUNK, {});
  PressF5();
  const std::int64_t last = testpage::LastPageOf(SHRUNK);
  const std::int64_t inPage = SHRUNK - ByteOffset(last);
  const std::int64_t line = inPage / testpage::BYTES_PER_LINE;
  const std::int64_t column = inPage % testpage::BYTES_PER_LINE;
  EXPECT_EQ(viewerState.lastPage, last);
  EXPECT_EQ(viewerState.currentPage, last);
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{CharAt(line, column), CharAt(line, column)}));
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(last, last, SHRUNK));
  EXPECT_EQ(ListRows(OffsetList).back(), testpage::OffsetLabel(ByteOffset(last, line)));
}

}  // namespace
