// Selection sync driven through the panes' own messages: each message goes to the pane, passes
// PaneHookProc as the user's click or key would, and the other pane, OffsetList's row and
// PositionLabel follow.
#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

#include "shell/page_display.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/expected_readout.h"
#include "tests/support/gui_support.h"
#include "tests/support/page_geometry.h"
#include "tests/support/temp_dir.h"

namespace {

using testpage::ByteOffset;

// Last page 10.
constexpr std::int64_t FILE_LENGTH = testpage::ELEVEN_PAGES.length;
constexpr std::int64_t FILE_LAST_PAGE = testpage::ELEVEN_PAGES.lastPage;

// The column of a line's end, after its last byte and before its paragraph end.
constexpr std::int64_t LINE_END = testpage::BYTES_PER_LINE;

// Positions in the panes, as the messages take them.
constexpr LONG HexAt(std::int64_t line, std::int64_t column) {
  return static_cast<LONG>(testpage::HexPanePosition(line, column));
}
constexpr LONG CharAt(std::int64_t line, std::int64_t column) {
  return static_cast<LONG>(testpage::CharPanePosition(line, column));
}

class SelectionSyncTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShell();
    ASSERT_EQ(LoadFile(file_), 1);
  }
  void TearDown() override { ResetShell(); }

  void GoToPage(std::int64_t page) {
    while (viewerState.currentPage != page) ASSERT_EQ(ShowPage(+1), 1);
  }

  TempDir dir_;
  const std::string file_ =
      dir_.Write("page.bin", PatternBytes(static_cast<std::size_t>(FILE_LENGTH)));
};

HWND PaneNamed(char name) { return name == 'H' ? HexPane : CharPane; }

struct SyncCase {
  const char* what;
  char leading;  // 'H' HexPane, 'C' CharPane
  std::int64_t page;
  LONG selStart, selEnd;
  UINT message;
  WPARAM wParam;
  PaneRange mirrored;  // the other pane's selection afterwards
  int row;
  std::int64_t position;  // in the label
};

// Key-ups of Shift and clicks in the non-client area leave the caret where it is, so what is
// mirrored is exactly the selection set before.
// clang-format off
const SyncCase SYNC_CASES[] = {
    {"hex caret, left button up", 'H', 3, HexAt(2, 2) + 1, HexAt(2, 2) + 1, WM_LBUTTONUP, 0,
     {CharAt(2, 2), CharAt(2, 2)}, 2, ByteOffset(3, 2, 2)},
    {"char caret, key up", 'C', 3, CharAt(2, 2), CharAt(2, 2), WM_KEYUP, VK_SHIFT,
     {HexAt(2, 2), HexAt(2, 2)}, 2, ByteOffset(3, 2, 2)},
    {"hex selection over three lines, non-client left up", 'H', 0, HexAt(1, 1), HexAt(3, 3),
     WM_NCLBUTTONUP, HTNOWHERE, {CharAt(1, 1), CharAt(3, 3)}, 3, ByteOffset(0, 3, 3)},
    {"char selection over three lines, non-client right up", 'C', 0, CharAt(1, 1), CharAt(3, 3),
     WM_NCRBUTTONUP, HTNOWHERE, {HexAt(1, 1), HexAt(3, 3)}, 3, ByteOffset(0, 3, 3)},
    {"hex selection inside two cells of line 0", 'H', 1, HexAt(0, 0) + 1, HexAt(0, 1) + 2,
     WM_KEYDOWN, VK_F9, {CharAt(0, 0), CharAt(0, 1)}, 0, ByteOffset(1, 0, 1)},
    {"hex caret at the end of a line", 'H', 2, HexAt(1, LINE_END), HexAt(1, LINE_END),
     WM_LBUTTONUP, 0, {CharAt(1, LINE_END), CharAt(1, LINE_END)}, 1, ByteOffset(2, 1, LINE_END)},
    {"char caret at the start of the last line", 'C', 9, CharAt(testpage::LAST_LINE, 0),
     CharAt(testpage::LAST_LINE, 0), WM_LBUTTONUP, 0,
     {HexAt(testpage::LAST_LINE, 0), HexAt(testpage::LAST_LINE, 0)}, testpage::LAST_LINE,
     ByteOffset(9, testpage::LAST_LINE)},
};
// clang-format on

TEST_F(SelectionSyncTest, APaneMessageMirrorsTheSelectionMarksTheRowAndWritesThePosition) {
  for (const SyncCase& c : SYNC_CASES) {
    SCOPED_TRACE(c.what);
    GoToPage(c.page);
    HWND leading = PaneNamed(c.leading);
    HWND other = leading == HexPane ? CharPane : HexPane;
    // Nothing left over from the case before can pass for this one's result.
    SendMessageA(other, EM_SETSEL, 7, 7);
    SendMessageA(OffsetList, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SetWindowTextA(PositionLabel, "before");
    SendMessageA(leading, EM_SETSEL, static_cast<WPARAM>(c.selStart), c.selEnd);
    ASSERT_EQ(SelectedRange(leading), (PaneRange{c.selStart, c.selEnd}));
    SendMessageA(leading, c.message, c.wParam, 0);
    EXPECT_EQ(SelectedRange(other), c.mirrored);
    EXPECT_EQ(SelectedRow(OffsetList), c.row);
    EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(c.page, FILE_LAST_PAGE, c.position));
  }
}

TEST_F(SelectionSyncTest, OtherMessagesToAPaneLeaveEverythingAsItWas) {
  GoToPage(3);
  const UINT others[] = {WM_MOUSEMOVE, WM_RBUTTONUP,   WM_MBUTTONUP, WM_CHAR,
                         WM_SYSKEYUP,  WM_NCMOUSEMOVE, WM_SETCURSOR};
  for (HWND pane : {HexPane, CharPane}) {
    SendMessageA(HexPane, EM_SETSEL, 0, 0);
    SendMessageA(CharPane, EM_SETSEL, 0, 0);
    const LONG caret = pane == HexPane ? HexAt(2, 2) + 1 : CharAt(2, 2);
    SendMessageA(pane, EM_SETSEL, static_cast<WPARAM>(caret), caret);
    SetWindowTextA(PositionLabel, "untouched");
    SendMessageA(OffsetList, LB_SETCURSEL, 7, 0);
    for (UINT message : others) {
      SendMessageA(pane, message, message == WM_CHAR ? 'x' : 0, 0);
      EXPECT_EQ(WindowText(PositionLabel), "untouched") << std::hex << message;
    }
    EXPECT_EQ(SelectedRow(OffsetList), 7);
    EXPECT_EQ(SelectedRange(pane == HexPane ? CharPane : HexPane), (PaneRange{0, 0}));
  }
}

TEST_F(SelectionSyncTest, AnArrowKeyShowsThePositionBeforeOnKeyDownAndAfterOnKeyUp) {
  GoToPage(3);
  SendMessageA(CharPane, EM_SETSEL, CharAt(2, 2), CharAt(2, 2));
  SendMessageA(CharPane, WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(3, FILE_LAST_PAGE, ByteOffset(3, 2, 2)));
  EXPECT_EQ(SelectedRange(HexPane), (PaneRange{HexAt(2, 2), HexAt(2, 2)}));
  // The pane's own procedure got the key and moved its caret.
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{CharAt(2, 3), CharAt(2, 3)}));
  SendMessageA(CharPane, WM_KEYUP, VK_RIGHT, 0);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(3, FILE_LAST_PAGE, ByteOffset(3, 2, 3)));
  EXPECT_EQ(SelectedRange(HexPane), (PaneRange{HexAt(2, 3), HexAt(2, 3)}));

  // Down from line 2 to line 3 in HexPane: the row follows on key-up.
  SendMessageA(HexPane, EM_SETSEL, HexAt(2, 2) + 1, HexAt(2, 2) + 1);
  SendMessageA(HexPane, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(SelectedRow(OffsetList), 2);
  SendMessageA(HexPane, WM_KEYUP, VK_DOWN, 0);
  EXPECT_EQ(SelectedRow(OffsetList), 3);
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{CharAt(3, 2), CharAt(3, 2)}));
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(3, FILE_LAST_PAGE, ByteOffset(3, 3, 2)));
}

TEST_F(SelectionSyncTest, ASelectionEndPastTheLastLineAsksOffsetListForARowPastItsLastUnchanged) {
  GoToPage(3);
  // Selecting everything puts the end after the last paragraph end: the line after the last one.
  constexpr std::int64_t PAST_LAST = testpage::LINES_PER_PAGE;
  SendMessageA(OffsetList, LB_SETCURSEL, 5, 0);
  SendMessageA(HexPane, EM_SETSEL, 0, -1);
  ASSERT_EQ(SelectedRange(HexPane), (PaneRange{0, HexAt(PAST_LAST, 0)}));
  ASSERT_EQ(SendMessageA(HexPane, EM_LINEFROMCHAR, HexAt(PAST_LAST, 0), 0), PAST_LAST);
  SendMessageA(HexPane, WM_LBUTTONUP, 0, 0);
  // A row past the last: the list answers with an error and keeps the row it had. A number
  // clamped to the last row would have selected that one.
  EXPECT_EQ(SelectedRow(OffsetList), 5);
  EXPECT_EQ(SelectedRange(CharPane).start, 0);
  EXPECT_GE(SelectedRange(CharPane).end, CharAt(PAST_LAST, 0) - 1);  // the whole text of CharPane
  // A page's bytes into the page: the first byte of the next page.
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(3, FILE_LAST_PAGE, ByteOffset(4)));
}

TEST_F(SelectionSyncTest, OffsetListLeadsBeforeEitherPaneHadTheFocus) {
  GoToPage(5);
  SendMessageA(HexPane, EM_SETSEL, 200, 210);
  SendMessageA(CharPane, EM_SETSEL, 5, 9);
  SyncSelection(OffsetList);
  EXPECT_EQ(SelectedRow(OffsetList), 0);
  EXPECT_EQ(SelectedRange(HexPane), (PaneRange{0, 0}));
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{5, 9}));
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(5, FILE_LAST_PAGE, ByteOffset(5)));
}

// The label, OffsetList and the panes agree: a page that could not be read is not named.
TEST_F(SelectionSyncTest, AfterAFailedPageStepTheLabelShowsThePageOnScreen) {
  GoToPage(2);
  SendMessageA(HexPane, EM_SETSEL, 0, 0);
  DeleteFileA(file_.c_str());
  EXPECT_EQ(ShowPage(+1), 0);
  SyncSelection(HexPane);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(2, FILE_LAST_PAGE, ByteOffset(2)));
  EXPECT_EQ(ListRows(OffsetList).front(), testpage::OffsetLabel(ByteOffset(2)));
}

}  // namespace
