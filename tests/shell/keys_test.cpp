// The keys MainWindow takes before any control sees them, from every focus, and the keys that stay
// the controls' own: key messages as the thread receives them, through the framework's wait and
// HandleEvent as MainLoop takes them.
#include <windows.h>

#include <cstdio>

#include "core/paging.h"
#include "framework/controls.h"
#include "shell/command_ids.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/line_dialog_answerer.h"
#include "tests/support/page_geometry.h"

namespace {

using KeysTest = ProgramTest;
using testpage::FIVE_PAGES;

const std::string FIVE_PAGES_TEXT = LineText(FIVE_PAGES.lines);

using programkeys::CTRL;
using programkeys::NONE;
using programkeys::PressKey;
using programkeys::PressKeyDown;
using programkeys::SHIFT;

// The four places the focus can be: the window itself (no control), the offset column, a pane.
struct Focus {
  const char* name;
  HWND* control;
};
const Focus FOCUSES[] = {
    {"MainWindow", &MainWindow},
    {"OffsetList", &OffsetList},
    {"HexPane", &HexPane},
    {"CharPane", &CharPane},
};

TEST_F(KeysTest, PageDownAndPageUpStepAsForwardAndBackFromEveryFocus) {
  TempDir directory;
  const std::string file = directory.WriteText("five.txt", FIVE_PAGES_TEXT);
  constexpr std::int64_t LAST = FIVE_PAGES.lastPage;
  struct Step {
    WORD key;
    std::int64_t page;
    std::int64_t rows;
  };
  const Step steps[] = {
      {VK_PRIOR, LAST, FIVE_PAGES.lastPageRows},  // Back from the first page wraps to the last
      {VK_NEXT, 0, testpage::LINES_PER_PAGE},     // Forward from the last to the first
      {VK_NEXT, 1, testpage::LINES_PER_PAGE},    {VK_NEXT, 2, testpage::LINES_PER_PAGE},
      {VK_PRIOR, 1, testpage::LINES_PER_PAGE},
  };
  for (const Focus& focus : FOCUSES) {
    SCOPED_TRACE(focus.name);
    ResetProgram();
    ShowFileIfExists(file);
    FocusAndTrack(*focus.control);
    for (const Step& step : steps) {
      PressKey(step.key, NONE);
      EXPECT_EQ(viewerState.currentPage, step.page);
      const std::vector<std::string> rows = ListRows(OffsetList);
      ASSERT_EQ(rows.size(), static_cast<std::size_t>(step.rows)) << "page " << step.page;
      EXPECT_EQ(rows.front(), testpage::OffsetLabel(testpage::ByteOffset(step.page)));
      // The carets stand at the page's start after a step, in whichever pane leads the sync.
      EXPECT_EQ(WindowText(PositionLabel),
                ExpectedReadout(step.page, LAST, testpage::ByteOffset(step.page)));
      EXPECT_EQ(SelectedRow(OffsetList), 0);
      EXPECT_EQ(SelectedRange(HexPane), (PaneRange{0, 0}));
      EXPECT_EQ(SelectedRange(CharPane), (PaneRange{0, 0}));
    }
    // The focus stays where it was.
    EXPECT_EQ(GetFocus(), *focus.control);
  }
}

// A page key steps as its button does: from a selection in a pane, the same page, the same
// selections in both panes and the same label.
TEST_F(KeysTest, APageKeyGivesWhatItsButtonGives) {
  TempDir directory;
  const std::string file = directory.WriteText("five.txt", FIVE_PAGES_TEXT);
  struct Seen {
    std::int64_t page;
    PaneRange hex;
    PaneRange chars;
    std::string label;
    int row;
  };
  const auto stepFrom = [&](HWND pane, auto step) {
    ResetProgram();
    ShowFileIfExists(file);
    FocusAndTrack(pane);
    SendMessageA(pane, EM_SETSEL, 20, 40);
    step();
    return Seen{viewerState.currentPage, SelectedRange(HexPane), SelectedRange(CharPane),
                WindowText(PositionLabel), SelectedRow(OffsetList)};
  };
  const struct {
    WORD key;
    int command;
  } pairs[] = {{VK_NEXT, CMD_FORWARD}, {VK_PRIOR, CMD_BACK}};
  for (HWND* pane : {&HexPane, &CharPane}) {
    for (const auto& pair : pairs) {
      const Seen byKey = stepFrom(*pane, [&] { PressKey(pair.key, NONE); });
      const Seen byButton = stepFrom(*pane, [&] { RunCommandEvent(pair.command); });
      SCOPED_TRACE(ClassName(*pane) + " key " + std::to_string(pair.key));
      EXPECT_NE(byKey.page, 0);
      EXPECT_EQ(byKey.page, byButton.page);
      EXPECT_EQ(byKey.hex, byButton.hex);
      EXPECT_EQ(byKey.chars, byButton.chars);
      EXPECT_EQ(byKey.label, byButton.label);
      EXPECT_EQ(byKey.row, byButton.row);
    }
  }
}

TEST_F(KeysTest, CtrlOOpensTheOpenDialogFromEveryFocusWithOrWithoutAFile) {
  TempDir directory;
  const std::string file = directory.WriteText("five.txt", FIVE_PAGES_TEXT);
  // Each Open dialog takes seconds to settle under Wine: without a file from one focus only.
  const struct {
    const Focus* focus;
    bool loaded;
  } cases[] = {{&FOCUSES[0], false},
               {&FOCUSES[0], true},
               {&FOCUSES[1], true},
               {&FOCUSES[2], true},
               {&FOCUSES[3], true}};
  for (const auto& c : cases) {
    {
      const Focus& focus = *c.focus;
      SCOPED_TRACE(std::string(focus.name) + (c.loaded ? " with a file" : " without a file"));
      ResetProgram();
      if (c.loaded) ShowFileIfExists(file);
      SetFocus(*focus.control);
      const DialogSeen seen = AnswerDialog("Open", "", true, [] { PressKey('O', CTRL); });
      EXPECT_TRUE(seen.seen);
      EXPECT_EQ(seen.owner, MainWindow);
      // The cancel took its usual course: currentPath "".
      EXPECT_EQ(viewerState.currentPath, "");
    }
  }
}

// Without a file only Ctrl+O does anything: the page keys step nothing there is, and Go to and
// Find have nothing to act on.
TEST_F(KeysTest, WithoutAFileNoKeyButCtrlOChangesAnything) {
  const struct {
    WORD key;
    BYTE modifiers;
  } keys[] = {{VK_NEXT, NONE}, {VK_PRIOR, NONE}, {'G', CTRL},
              {'F', CTRL},     {VK_F3, NONE},    {VK_F3, SHIFT}};
  for (const Focus& focus : FOCUSES) {
    for (const auto& key : keys) {
      SCOPED_TRACE(std::string(focus.name) + " key " + std::to_string(key.key));
      ResetProgram();
      FocusAndTrack(*focus.control);
      const LineDialogSeen seen = AnswerLineDialog("Go to", {{"", LineDialogKey::ESCAPE}},
                                                   [&] { PressKey(key.key, key.modifiers); });
      EXPECT_FALSE(seen.seen);
      EXPECT_FALSE(DocumentLoaded(viewerState));
      EXPECT_EQ(viewerState.currentPage, 0);
      EXPECT_TRUE(ListRows(OffsetList).empty());
      EXPECT_EQ(WindowText(HexPane), "");
      EXPECT_EQ(WindowText(CharPane), "");
      EXPECT_EQ(WindowText(StatusBar), "");
      EXPECT_EQ(WindowText(PositionLabel), StartUpReadout());
      EXPECT_EQ(GetFocus(), *focus.control);
    }
  }
}

// The key-down of a key in the table reaches no control: Find's keys, whose dialog this binary
// cannot open (its template is linked into find_tests only), leave the label that a pane's
// key-down sync would rewrite, and put no character into the list's type-ahead; the page keys do
// not move the list's row as its own PageDown would.
TEST_F(KeysTest, TheKeyDownOfATableKeyReachesNoControl) {
  TempDir directory;
  const std::string file = directory.WriteText("five.txt", FIVE_PAGES_TEXT);
  ShowFileIfExists(file);
  const struct {
    WORD key;
    BYTE modifiers;
  } quietKeys[] = {{'F', CTRL}, {VK_F3, NONE}, {VK_F3, SHIFT}};
  for (const Focus& focus : FOCUSES) {
    for (const auto& key : quietKeys) {
      SCOPED_TRACE(std::string(focus.name) + " key " + std::to_string(key.key));
      SetFocus(*focus.control);
      SetWindowTextA(PositionLabel, "no key reached a control");
      SendMessageA(HexPane, EM_SETSEL, 7, 7);
      PressKeyDown(key.key, key.modifiers);
      EXPECT_EQ(WindowText(PositionLabel), "no key reached a control");
      EXPECT_EQ(SelectedRange(HexPane), (PaneRange{7, 7}));
      EXPECT_EQ(viewerState.currentPage, 0);
    }
  }
  // PageDown in the list would select the row a page further down; as Forward it goes to the next
  // page and the sync selects row 0 there.
  SetFocus(OffsetList);
  SetListState(OffsetList, 3);
  PressKeyDown(VK_NEXT, NONE);
  EXPECT_EQ(viewerState.currentPage, 1);
  EXPECT_EQ(SelectedRow(OffsetList), 0);
}

// Every other key stays the controls' own: in a pane Ctrl+Home and Ctrl+End put the caret at the
// page's start and end, mirrored as a key there always was; a page key with Shift or Ctrl, and the
// table's letters without Ctrl, step nothing.
TEST_F(KeysTest, OtherKeysInAPaneStayThePanes) {
  TempDir directory;
  const std::string file = directory.WriteText("five.txt", FIVE_PAGES_TEXT);
  // The end of a full page: after the last byte of its last line, before the paragraph end that
  // the control keeps as its end of text.
  constexpr LONG HEX_END =
      testpage::LAST_LINE * testpage::HEX_LINE_POSITIONS + 3 * testpage::BYTES_PER_LINE;
  constexpr LONG CHAR_END =
      testpage::LAST_LINE * testpage::CHAR_LINE_POSITIONS + testpage::BYTES_PER_LINE;
  // Ctrl+Home and Ctrl+End go to the page's ends from any caret. With Shift they select from the
  // caret: in HexPane before the space of line 1's byte 3, in CharPane before line 3's byte 9.
  constexpr LONG ANY_CARET = 60;
  const auto hexCaret = static_cast<LONG>(testpage::HexPanePosition(1, 3) + 2);
  const auto charCaret = static_cast<LONG>(testpage::CharPanePosition(3, 9));
  const struct {
    const char* name;
    HWND* pane;
    LONG caret;  // where the caret stands before the key
    WORD key;
    BYTE modifiers;
    PaneRange hex;  // both panes' selections after the key
    PaneRange chars;
  } cases[] = {
      {"Ctrl+End in HexPane",
       &HexPane,
       ANY_CARET,
       VK_END,
       CTRL,
       {HEX_END, HEX_END},
       {CHAR_END, CHAR_END}},
      {"Ctrl+Home in HexPane", &HexPane, ANY_CARET, VK_HOME, CTRL, {0, 0}, {0, 0}},
      {"Ctrl+End in CharPane",
       &CharPane,
       ANY_CARET,
       VK_END,
       CTRL,
       {HEX_END, HEX_END},
       {CHAR_END, CHAR_END}},
      {"Ctrl+Home in CharPane", &CharPane, ANY_CARET, VK_HOME, CTRL, {0, 0}, {0, 0}},
      {"Shift+Ctrl+Home in HexPane",
       &HexPane,
       hexCaret,
       VK_HOME,
       CTRL | SHIFT,
       {0, hexCaret},
       {0, static_cast<LONG>(testpage::CharPanePosition(1, 3))}},
      {"Shift+Ctrl+End in CharPane",
       &CharPane,
       charCaret,
       VK_END,
       CTRL | SHIFT,
       {static_cast<LONG>(testpage::HexPanePosition(3, 9)), HEX_END},
       {charCaret, CHAR_END}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetProgram();
    ShowFileIfExists(file);
    RunCommandEvent(CMD_FORWARD);
    FocusAndTrack(*c.pane);
    SendMessageA(*c.pane, EM_SETSEL, static_cast<WPARAM>(c.caret), c.caret);
    PressKey(c.key, c.modifiers);
    EXPECT_EQ(viewerState.currentPage, 1);
    EXPECT_EQ(SelectedRange(HexPane), c.hex);
    EXPECT_EQ(SelectedRange(CharPane), c.chars);
    const std::int64_t inPage = c.chars.end - c.chars.end / testpage::CHAR_LINE_POSITIONS;
    EXPECT_EQ(WindowText(PositionLabel),
              ExpectedReadout(1, FIVE_PAGES.lastPage, testpage::ByteOffset(1) + inPage));
  }
  const struct {
    WORD key;
    BYTE modifiers;
  } notInTable[] = {{VK_NEXT, SHIFT},    {VK_NEXT, CTRL}, {VK_PRIOR, SHIFT}, {VK_PRIOR, CTRL},
                    {'G', NONE},         {'F', NONE},     {'O', NONE},       {'G', CTRL | SHIFT},
                    {'O', CTRL | SHIFT}, {VK_F3, CTRL}};
  for (const Focus& focus : FOCUSES) {
    for (const auto& key : notInTable) {
      SCOPED_TRACE(std::string(focus.name) + " key " + std::to_string(key.key));
      ResetProgram();
      ShowFileIfExists(file);
      FocusAndTrack(*focus.control);
      const DialogSeen seen =
          AnswerDialog("Open", "", true, [&] { PressKey(key.key, key.modifiers); });
      EXPECT_FALSE(seen.seen);
      EXPECT_EQ(viewerState.currentPage, 0);
      EXPECT_EQ(ListRows(OffsetList).front(), testpage::OffsetLabel(0));
    }
  }
}

// Ctrl+A and Ctrl+C stay the panes': all of the page selected, the selection copied.
TEST_F(KeysTest, CtrlAAndCtrlCStayThePanes) {
  TempDir directory;
  ShowFileIfExists(directory.WriteText("five.txt", FIVE_PAGES_TEXT));
  RunCommandEvent(CMD_FORWARD);
  FocusAndTrack(CharPane);
  SendMessageA(CharPane, EM_SETSEL, 0, 6);
  SetClipboardText("untouched");
  PressKey('C', CTRL);
  // Page 1 starts with file line LINES_PER_PAGE, whose text begins with its number.
  char number[8];
  std::snprintf(number, sizeof(number), "%05d", testpage::LINES_PER_PAGE);
  EXPECT_EQ(ClipboardText(), std::string(number) + "a");
  PressKey('A', CTRL);
  const PaneRange all = SelectedRange(CharPane);
  EXPECT_EQ(all.start, 0);
  EXPECT_GE(all.end,
            testpage::LAST_LINE * testpage::CHAR_LINE_POSITIONS + testpage::BYTES_PER_LINE);
  EXPECT_EQ(viewerState.currentPage, 1);
}

// The offset column's own keys move its row and nothing else: no page, no pane, no label.
TEST_F(KeysTest, TheOffsetColumnsKeysMoveOnlyItsRow) {
  TempDir directory;
  ShowFileIfExists(directory.WriteText("five.txt", FIVE_PAGES_TEXT));
  RunCommandEvent(CMD_FORWARD);
  FocusAndTrack(OffsetList);
  SendMessageA(HexPane, EM_SETSEL, 52, 52);
  SendMessageA(CharPane, EM_SETSEL, 18, 18);
  SetWindowTextA(PositionLabel, "label untouched");
  const struct {
    WORD key;
    BYTE modifiers;
    int row;
  } steps[] = {
      {VK_DOWN, NONE, 1}, {VK_DOWN, NONE, 2},
      {VK_UP, NONE, 1},   {VK_END, NONE, testpage::LAST_LINE},
      {VK_HOME, NONE, 0}, {VK_END, CTRL, testpage::LAST_LINE},
      {VK_HOME, CTRL, 0},
  };
  SetListState(OffsetList, 0);
  for (const auto& step : steps) {
    SCOPED_TRACE("key " + std::to_string(step.key));
    PressKey(step.key, step.modifiers);
    EXPECT_EQ(SelectedRow(OffsetList), step.row);
    EXPECT_EQ(viewerState.currentPage, 1);
    EXPECT_EQ(SelectedRange(HexPane), (PaneRange{52, 52}));
    EXPECT_EQ(SelectedRange(CharPane), (PaneRange{18, 18}));
    EXPECT_EQ(WindowText(PositionLabel), "label untouched");
    EXPECT_EQ(GetFocus(), OffsetList);
  }
}

}  // namespace
