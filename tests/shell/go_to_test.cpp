// Go to: the dialog Ctrl+G opens, the byte it lands on in both panes, the offset column and the
// label, the one-line problems that keep it open, Esc and Cancel, and the one page it reads.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/offset_input.h"
#include "shell/command_ids.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/line_dialog_answerer.h"
#include "tests/support/page_geometry.h"
#include "tests/support/redirected_import.h"
#include "tests/support/test_files.h"

namespace {

using GoToTest = ProgramTest;
using testpage::FIVE_PAGES;

const std::string FIVE_PAGES_TEXT = LineText(FIVE_PAGES.lines);

// An offset as the user types it: in decimal, or in hex with a "0x" prefix or an "h" suffix.
std::string Decimal(std::int64_t offset) { return std::to_string(offset); }
std::string HexWithPrefix(std::int64_t offset) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(offset));
  return text;
}
std::string HexWithSuffix(std::int64_t offset) {
  char text[24];
  std::snprintf(text, sizeof text, "%llxh", static_cast<unsigned long long>(offset));
  return text;
}

// Ctrl+G where the focus is, the key-down taken as MainLoop takes it.
void PressCtrlG() { programkeys::PressKeyDown('G', programkeys::CTRL); }

// Go to with `steps` answered, from Ctrl+G.
LineDialogSeen GoTo(const std::vector<LineDialogStep>& steps) {
  return AnswerLineDialog("Go to", steps, [] { PressCtrlG(); });
}

// Everything on the screen that Go to may change.
struct View {
  std::int64_t page;
  std::vector<std::string> rows;
  int row;
  PaneRange hex;
  PaneRange chars;
  std::string label;
  bool operator==(const View&) const = default;
};

View ViewNow() {
  return View{viewerState.currentPage, ListRows(OffsetList),    SelectedRow(OffsetList),
              SelectedRange(HexPane),  SelectedRange(CharPane), WindowText(PositionLabel)};
}

TEST_F(GoToTest, TheDialogIsModalOwnedByTheWindowWithOneBoxOkAndCancel) {
  TempDir directory;
  ShowFileIfExists(directory.WriteText("five.txt", FIVE_PAGES_TEXT));
  const LineDialogSeen seen = GoTo({{"", LineDialogKey::ESCAPE}});
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.owner, MainWindow);
  EXPECT_FALSE(seen.ownerEnabled);
  EXPECT_TRUE(seen.focusInBox);
  EXPECT_EQ(seen.editBoxes, 1);
  EXPECT_EQ(seen.buttons, (std::vector<std::string>{"OK", "Cancel"}));
  EXPECT_EQ(seen.defaultButton, IDOK);
  EXPECT_TRUE(seen.closed);
  EXPECT_TRUE(IsWindowEnabled(MainWindow));
}

// The byte typed, in any form, becomes the caret in both panes as a click on it would make it:
// its page shown, its line marked, its page and position in the label; from either pane or the
// offset column, and the focus stays there.
TEST_F(GoToTest, AnOffsetPutsTheCaretOnItsByteInBothPanes) {
  TempDir directory;
  const std::string file = directory.WriteText("five.txt", FIVE_PAGES_TEXT);
  const std::int64_t last = FIVE_PAGES.length - 1;
  const struct {
    std::string typed;
    std::int64_t offset;
  } cases[] = {
      {"0", 0},
      {Decimal(last), last},        // the last byte
      {HexWithPrefix(last), last},  // in hex, both ways
      {HexWithSuffix(last), last},
      // The first byte of a page.
      {HexWithPrefix(testpage::ByteOffset(1)), testpage::ByteOffset(1)},
      {"  " + Decimal(testpage::ByteOffset(1, 0, 3)) + " ", testpage::ByteOffset(1, 0, 3)},
      {HexWithPrefix(testpage::ByteOffset(2, 2, 5)), testpage::ByteOffset(2, 2, 5)},
      // A page's last byte.
      {Decimal(testpage::PAGE_SIZE - 1),
       testpage::ByteOffset(0, testpage::LAST_LINE, testpage::BYTES_PER_LINE - 1)},
  };
  // Closing a dialog costs two seconds under Wine without a window manager: every form from the
  // offset column, two of them from each pane, one with the focus on the window itself.
  struct Run {
    HWND* focus;
    std::size_t firstCase;
    std::size_t endCase;
  };
  const Run runs[] = {
      {&OffsetList, 0, std::size(cases)}, {&HexPane, 1, 3}, {&CharPane, 5, 7}, {&MainWindow, 3, 4}};
  for (const Run& run : runs) {
    HWND* focus = run.focus;
    for (std::size_t i = run.firstCase; i < run.endCase; ++i) {
      const auto& c = cases[i];
      SCOPED_TRACE(ClassName(*focus) + " '" + c.typed + "'");
      ResetProgram();
      ShowFileIfExists(file);
      RunCommandEvent(CMD_FORWARD);  // start from another page than most targets
      FocusAndTrack(*focus);
      const LineDialogSeen seen = GoTo({{c.typed, LineDialogKey::ENTER}});
      ASSERT_TRUE(seen.closed);
      const std::int64_t page = c.offset / testpage::PAGE_SIZE;
      const std::int64_t inPage = c.offset % testpage::PAGE_SIZE;
      const std::int64_t line = inPage / testpage::BYTES_PER_LINE;
      const std::int64_t column = inPage % testpage::BYTES_PER_LINE;
      EXPECT_EQ(viewerState.currentPage, page);
      const std::vector<std::string> rows = ListRows(OffsetList);
      ASSERT_FALSE(rows.empty());
      EXPECT_EQ(rows.front(), testpage::OffsetLabel(testpage::ByteOffset(page)));
      EXPECT_EQ(SelectedRow(OffsetList), line);
      const auto hex = static_cast<LONG>(testpage::HexPanePosition(line, column));
      const auto chars = static_cast<LONG>(testpage::CharPanePosition(line, column));
      EXPECT_EQ(SelectedRange(HexPane), (PaneRange{hex, hex}));
      EXPECT_EQ(SelectedRange(CharPane), (PaneRange{chars, chars}));
      EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(page, FIVE_PAGES.lastPage, c.offset));
      // The window gives the focus back on activation to the control that had it, which the
      // window itself is not: from there it comes back to a control of an earlier activation.
      if (*focus != MainWindow) {
        EXPECT_EQ(GetFocus(), *focus);
      }
    }
  }
}

// Each text that is no offset in the file gets its one line and the dialog stays open with the
// text selected for typing over; nothing changes. Then Esc or Cancel, after an offset that OK
// would take, closes it with nothing changed.
TEST_F(GoToTest, ProblemsKeepTheDialogOpenAndEscOrCancelChangeNothing) {
  TempDir directory;
  ShowFileIfExists(directory.WriteText("five.txt", FIVE_PAGES_TEXT));
  RunCommandEvent(CMD_FORWARD);
  FocusAndTrack(HexPane);
  const auto caret = static_cast<LONG>(testpage::HexPanePosition(1, 1));
  SendMessageA(HexPane, EM_SETSEL, static_cast<WPARAM>(caret), caret);
  SyncSelection(HexPane);
  const View before = ViewNow();
  const std::int64_t length = FIVE_PAGES.length;
  const struct {
    std::string typed;
    OffsetProblem problem;
  } problems[] = {
      {"", OffsetProblem::NOT_A_NUMBER},
      {"page two", OffsetProblem::NOT_A_NUMBER},
      {Decimal(length), OffsetProblem::PAST_END},  // one past the last byte
      {HexWithPrefix(length), OffsetProblem::PAST_END},
      {"-1", OffsetProblem::NEGATIVE},
      {"18446744073709551616", OffsetProblem::TOO_LARGE},
  };
  for (LineDialogKey close : {LineDialogKey::ESCAPE, LineDialogKey::CANCEL_BUTTON}) {
    std::vector<LineDialogStep> steps;
    for (const auto& p : problems) steps.push_back({p.typed, LineDialogKey::ENTER});
    steps.push_back({HexWithPrefix(testpage::ByteOffset(1)), close});
    const LineDialogSeen seen = GoTo(steps);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.stepsTaken, static_cast<int>(steps.size()));
    ASSERT_EQ(seen.problems.size(), std::size(problems));
    for (std::size_t i = 0; i < std::size(problems); ++i) {
      SCOPED_TRACE(std::string("'") + problems[i].typed + "'");
      EXPECT_EQ(seen.problems[i], OffsetProblemText(problems[i].problem, length));
      EXPECT_TRUE(seen.textSelected[i]);
    }
    EXPECT_TRUE(seen.problemsFit);
    EXPECT_TRUE(seen.closed);
    EXPECT_EQ(ViewNow(), before);
    EXPECT_EQ(GetFocus(), HexPane);
  }
}

// Going to an offset reads one page, whatever the file's size: in a sparse file of 2^40 bytes, an
// offset past 2^32 lands exactly, with a single read of one page.
struct ReadCount {
  int calls = 0;
  DWORD bytesAsked = 0;
};
ReadCount reads;
RedirectedImport* readImport = nullptr;

BOOL WINAPI CountedReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD got,
                            LPOVERLAPPED overlapped) {
  ++reads.calls;
  reads.bytesAsked += count;
  using ReadFileFunction = BOOL(WINAPI*)(HANDLE, LPVOID, DWORD, LPDWORD, LPOVERLAPPED);
  return reinterpret_cast<ReadFileFunction>(reinterpret_cast<void*>(readImport->Original()))(
      file, buffer, count, got, overlapped);
}

TEST_F(GoToTest, GoingToAnOffsetReadsOnePageOfALargeFile) {
  TempDir directory;
  const std::string path = directory.File("sparse.bin");
  constexpr std::int64_t LENGTH = std::int64_t{1} << 40;
  constexpr std::int64_t TARGET = (std::int64_t{1} << 32) + 0x1234567;
  testfiles::WriteSparsePlanted(path, LENGTH, {{TARGET, {'Z'}}});
  ASSERT_TRUE(ShowFileIfExists(path));
  RedirectedImport import("kernel32.dll", "ReadFile",
                          reinterpret_cast<const void*>(&CountedReadFile));
  ASSERT_TRUE(import.Installed());
  readImport = &import;
  reads = ReadCount{};
  const LineDialogSeen seen = GoTo({{"0x101234567", LineDialogKey::ENTER}});
  readImport = nullptr;
  ASSERT_TRUE(seen.closed);
  EXPECT_EQ(reads.calls, 1);
  EXPECT_EQ(reads.bytesAsked, static_cast<DWORD>(testpage::PAGE_SIZE));
  const std::int64_t page = TARGET / testpage::PAGE_SIZE;
  const std::int64_t inPage = TARGET % testpage::PAGE_SIZE;
  EXPECT_EQ(viewerState.currentPage, page);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(page, testpage::LastPageOf(LENGTH), TARGET));
  // The planted byte is the one under the caret; the pane's text has CR LF for each paragraph end.
  const std::int64_t line = inPage / testpage::BYTES_PER_LINE;
  const std::int64_t column = inPage % testpage::BYTES_PER_LINE;
  const auto chars = static_cast<LONG>(testpage::CharPanePosition(line, column));
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{chars, chars}));
  const auto inText = static_cast<std::size_t>(line * (testpage::BYTES_PER_LINE + 2) + column);
  EXPECT_EQ(WindowText(CharPane).substr(inText, 1), "Z");
}

// Go to takes the file's length when it starts: a byte appended since the file was shown can be
// gone to, the page it lands on and the readout name the file's new last page, and an offset
// that a file cut short no longer has is refused with the new length's line.
TEST_F(GoToTest, GoToTakesTheLengthTheFileHasNow) {
  TempDir directory;
  const std::string file = directory.WriteText("log.txt", FIVE_PAGES_TEXT);
  ASSERT_TRUE(ShowFileIfExists(file));
  FocusAndTrack(CharPane);
  const std::int64_t grown = FIVE_PAGES.length + 3 * testpage::PAGE_SIZE;
  directory.WriteText("log.txt", LineText(static_cast<std::size_t>(grown / 16)));
  const std::int64_t appended = testpage::ByteOffset(FIVE_PAGES.lastPage + 2, 7, 9);
  ASSERT_GT(appended / testpage::PAGE_SIZE, FIVE_PAGES.lastPage);
  const LineDialogSeen landed = GoTo({{Decimal(appended), LineDialogKey::ENTER}});
  ASSERT_TRUE(landed.closed);
  EXPECT_TRUE(landed.problems.empty());
  const std::int64_t page = appended / testpage::PAGE_SIZE;
  const std::int64_t grownLast = testpage::LastPageOf(grown);
  EXPECT_EQ(viewerState.currentPage, page);
  EXPECT_EQ(viewerState.lastPage, grownLast);
  EXPECT_EQ(viewerState.fileLength, grown);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(page, grownLast, appended));
  EXPECT_EQ(SelectedRange(CharPane),
            (PaneRange{static_cast<LONG>(testpage::CharPanePosition(7, 9)),
                       static_cast<LONG>(testpage::CharPanePosition(7, 9))}));
  EXPECT_EQ(ListRows(OffsetList).front(), testpage::OffsetLabel(testpage::ByteOffset(page)));

  // Cut short to a page and 20 bytes: the byte gone to before is refused with the new length,
  // and the new last byte is taken.
  const std::int64_t shrunk = testpage::PAGE_SIZE + 20;
  directory.WriteText("log.txt", FIVE_PAGES_TEXT.substr(0, static_cast<std::size_t>(shrunk)));
  const View before = ViewNow();
  const LineDialogSeen refused = GoTo({{Decimal(appended), LineDialogKey::ENTER},
                                       {Decimal(shrunk), LineDialogKey::ENTER},
                                       {"", LineDialogKey::ESCAPE}});
  ASSERT_EQ(refused.problems.size(), 2u);
  EXPECT_EQ(refused.problems[0], OffsetProblemText(OffsetProblem::PAST_END, shrunk));
  EXPECT_EQ(refused.problems[1], OffsetProblemText(OffsetProblem::PAST_END, shrunk));
  // Esc changed nothing, not even the length last taken.
  EXPECT_EQ(ViewNow(), before);
  EXPECT_EQ(viewerState.fileLength, grown);
  const LineDialogSeen last = GoTo({{Decimal(shrunk - 1), LineDialogKey::ENTER}});
  ASSERT_TRUE(last.closed);
  EXPECT_EQ(viewerState.currentPage, 1);
  EXPECT_EQ(viewerState.lastPage, 1);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(1, 1, shrunk - 1));
  EXPECT_EQ(ListRows(OffsetList).size(), 2u);
}

// A file gone since it was shown: a message says so, no dialog opens and nothing changes.
TEST_F(GoToTest, AFileThatCannotBeReadIsSaidSoWithoutTheDialog) {
  TempDir directory;
  const std::string file = directory.WriteText("log.txt", FIVE_PAGES_TEXT);
  ASSERT_TRUE(ShowFileIfExists(file));
  RunCommandEvent(CMD_FORWARD);
  FocusAndTrack(HexPane);
  const View before = ViewNow();
  ASSERT_TRUE(DeleteFileA(file.c_str()));
  const DialogSeen seen = AnswerDialog("Go to", "", false, [] { PressCtrlG(); });
  EXPECT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, "The file can't be read.");
  EXPECT_EQ(ViewNow(), before);
  EXPECT_EQ(viewerState.fileLength, FIVE_PAGES.length);
}

}  // namespace
