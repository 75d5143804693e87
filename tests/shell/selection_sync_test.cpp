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
#include "tests/support/temp_dir.h"

namespace {

// 4500 bytes: last page 10.
constexpr std::size_t FILE_LENGTH = 4500;
constexpr std::int64_t FILE_LAST_PAGE = 10;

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
  const std::string file_ = dir_.Write("page.bin", PatternBytes(FILE_LENGTH));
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
    {"hex caret, left button up", 'H', 3, 105, 105, WM_LBUTTONUP, 0, {36, 36}, 2, 1378},
    {"char caret, key up", 'C', 3, 36, 36, WM_KEYUP, VK_SHIFT, {104, 104}, 2, 1378},
    {"hex selection over three lines, non-client left up", 'H', 0, 52, 156, WM_NCLBUTTONUP,
     HTNOWHERE, {18, 54}, 3, 51},
    {"char selection over three lines, non-client right up", 'C', 0, 18, 54, WM_NCRBUTTONUP,
     HTNOWHERE, {52, 156}, 3, 51},
    {"hex selection inside two cells of line 0", 'H', 1, 1, 5, WM_KEYDOWN, VK_F9, {0, 1}, 0, 449},
    {"hex caret at the end of a line", 'H', 2, 97, 97, WM_LBUTTONUP, 0, {33, 33}, 1, 928},
    {"char caret at the start of the last line", 'C', 9, 459, 459, WM_LBUTTONUP, 0,
     {1323, 1323}, 27, 4464},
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
    SendMessageA(pane, EM_SETSEL, pane == HexPane ? 105 : 36, pane == HexPane ? 105 : 36);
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
  SendMessageA(CharPane, EM_SETSEL, 36, 36);
  SendMessageA(CharPane, WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(3, FILE_LAST_PAGE, 1378));
  EXPECT_EQ(SelectedRange(HexPane), (PaneRange{104, 104}));
  // The pane's own procedure got the key and moved its caret.
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{37, 37}));
  SendMessageA(CharPane, WM_KEYUP, VK_RIGHT, 0);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(3, FILE_LAST_PAGE, 1379));
  EXPECT_EQ(SelectedRange(HexPane), (PaneRange{107, 107}));

  // Down from line 2 to line 3 in HexPane: the row follows on key-up.
  SendMessageA(HexPane, EM_SETSEL, 105, 105);
  SendMessageA(HexPane, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(SelectedRow(OffsetList), 2);
  SendMessageA(HexPane, WM_KEYUP, VK_DOWN, 0);
  EXPECT_EQ(SelectedRow(OffsetList), 3);
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{53, 53}));
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(3, FILE_LAST_PAGE, 1394));
}

TEST_F(SelectionSyncTest, ASelectionEndOnLine28AsksOffsetListForRow28Unchanged) {
  GoToPage(3);
  // Selecting everything puts the end after the 28th paragraph end: position 1372, line 28.
  SendMessageA(OffsetList, LB_SETCURSEL, 5, 0);
  SendMessageA(HexPane, EM_SETSEL, 0, -1);
  ASSERT_EQ(SelectedRange(HexPane), (PaneRange{0, 1372}));
  ASSERT_EQ(SendMessageA(HexPane, EM_LINEFROMCHAR, 1372, 0), 28);
  SendMessageA(HexPane, WM_LBUTTONUP, 0, 0);
  // Row 28 of rows 0 to 27: the list answers with an error and keeps the row it had. A number
  // clamped to the last row would have selected row 27.
  EXPECT_EQ(SelectedRow(OffsetList), 5);
  EXPECT_EQ(SelectedRange(CharPane).start, 0);
  EXPECT_GE(SelectedRange(CharPane).end, 475);  // the whole text of CharPane
  // 448 bytes into the page: the first byte of the next page.
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(3, FILE_LAST_PAGE, 1792));
}

TEST_F(SelectionSyncTest, OffsetListLeadsBeforeEitherPaneHadTheFocus) {
  GoToPage(5);
  SendMessageA(HexPane, EM_SETSEL, 200, 210);
  SendMessageA(CharPane, EM_SETSEL, 5, 9);
  SyncSelection(OffsetList);
  EXPECT_EQ(SelectedRow(OffsetList), 0);
  EXPECT_EQ(SelectedRange(HexPane), (PaneRange{0, 0}));
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{5, 9}));
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(5, FILE_LAST_PAGE, 2240));
}

// The label, OffsetList and the panes agree: a page that could not be read is not named.
TEST_F(SelectionSyncTest, AfterAFailedPageStepTheLabelShowsThePageOnScreen) {
  GoToPage(2);
  SendMessageA(HexPane, EM_SETSEL, 0, 0);
  DeleteFileA(file_.c_str());
  EXPECT_EQ(ShowPage(+1), 0);
  SyncSelection(HexPane);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(2, FILE_LAST_PAGE, 896));
  EXPECT_EQ(ListRows(OffsetList).front(), "00000380");
}

}  // namespace
