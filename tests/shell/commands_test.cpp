// The toolbar's commands, each fed to HandleEvent as a click on its button.
#include "shell/commands.h"

#include <windows.h>

#include "core/paging.h"
#include "shell/command_ids.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "shell/startup.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/page_geometry.h"

namespace {

using CommandsTest = ProgramTest;
using testpage::FIVE_PAGES;

// Pages 0 to 4, the last with 13 lines, as lines of text.
const std::string FIVE_PAGES_TEXT = LineText(FIVE_PAGES.lines);

TEST_F(CommandsTest, BackAndForwardStepAndWrapAround) {
  TempDir directory;
  const std::string file = directory.WriteText("five.txt", FIVE_PAGES_TEXT);
  ShowFileIfExists(file);
  struct Step {
    int command;
    std::int64_t page;
    std::int64_t rows;
  };
  constexpr std::int64_t LAST = FIVE_PAGES.lastPage;
  constexpr std::int64_t FULL = testpage::LINES_PER_PAGE;
  const Step steps[] = {
      {CMD_BACK, LAST, FIVE_PAGES.lastPageRows},  // wraps from the first page to the last
      {CMD_FORWARD, 0, FULL},                     // and from the last to the first
      {CMD_FORWARD, 1, FULL},
      {CMD_BACK, 0, FULL},
  };
  for (const Step& step : steps) {
    RunCommandEvent(step.command);
    EXPECT_EQ(viewerState.currentPage, step.page);
    const std::vector<std::string> rows = ListRows(OffsetList);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(step.rows)) << "page " << step.page;
    EXPECT_EQ(rows.front(), testpage::OffsetLabel(testpage::ByteOffset(step.page)));
    // No pane has had the focus, so the sync leads with OffsetList: row 0, the page's first byte.
    EXPECT_EQ(WindowText(PositionLabel),
              ExpectedReadout(step.page, LAST, testpage::ByteOffset(step.page)));
    EXPECT_EQ(SendMessageA(OffsetList, LB_GETCURSEL, 0, 0), 0);
  }
}

TEST_F(CommandsTest, NewEmptiesTheViewAndPutsBackTheLabelsStartUpText) {
  TempDir directory;
  const std::string file = directory.WriteText("five.txt", FIVE_PAGES_TEXT);
  ShowFileIfExists(file);
  RunCommandEvent(CMD_FORWARD);
  SetWindowTextA(PositionLabel, "marker");
  RunCommandEvent(CMD_NEW);
  EXPECT_EQ(viewerState.currentPath, ProgramDirectory());
  EXPECT_EQ(viewerState.loadedPath, ProgramDirectory());
  EXPECT_EQ(viewerState.fileLength, 0);
  EXPECT_EQ(viewerState.currentPage, 0);
  EXPECT_TRUE(ListRows(OffsetList).empty());
  EXPECT_EQ(WindowText(HexPane), "");
  EXPECT_EQ(WindowText(CharPane), "");
  EXPECT_EQ(WindowText(StatusBar), "");
  EXPECT_EQ(WindowText(PositionLabel), StartUpReadout());
}

// After New the document is a directory: no page can be shown, yet the sync still runs and the
// label gives the stepped page.
TEST_F(CommandsTest, BackAndForwardAfterNewShowNothingButStillSync) {
  TempDir directory;
  ShowFileIfExists(directory.WriteText("five.txt", FIVE_PAGES_TEXT));
  for (int command : {CMD_BACK, CMD_FORWARD}) {
    RunCommandEvent(CMD_NEW);
    SetWindowTextA(PositionLabel, "marker");
    RunCommandEvent(command);
    EXPECT_TRUE(ListRows(OffsetList).empty()) << command;
    EXPECT_EQ(WindowText(HexPane), "") << command;
    EXPECT_EQ(WindowText(PositionLabel), StartUpReadout()) << command;
  }
}

// What a Copy finds on the clipboard after a sequence of focus changes, each noted by an event.
struct CopyCase {
  const char* name;
  std::vector<HWND*> focusSequence;
  const char* expected;
};

TEST_F(CommandsTest, CopyCopiesFromThePaneThatLastHadTheFocus) {
  TempDir directory;
  const std::string file = directory.WriteText("text.bin", "Orvane copy test" + LineText(40));
  const CopyCase cases[] = {
      {"before any pane had the focus", {}, "untouched"},
      {"from HexPane", {&HexPane}, "4F 72"},
      {"from CharPane", {&CharPane}, "Orvane"},
      {"the last pane counts", {&HexPane, &CharPane}, "Orvane"},
      {"a click into OffsetList after a pane", {&HexPane, &OffsetList}, "4F 72"},
  };
  for (const CopyCase& c : cases) {
    ResetProgram();
    ShowFileIfExists(file);
    SendMessageA(HexPane, EM_SETSEL, 0, 5);
    SendMessageA(CharPane, EM_SETSEL, 0, 6);
    for (HWND* control : c.focusSequence) FocusAndTrack(*control);
    SetClipboardText("untouched");
    RunCommandEvent(CMD_COPY);
    EXPECT_EQ(ClipboardText(), c.expected) << c.name;
  }
}

// The disabled buttons' ids and ids outside the toolbar run nothing; the focus is still noted.
TEST_F(CommandsTest, DisabledAndUnknownIdsDoNothingButTrackTheFocus) {
  TempDir directory;
  const std::string file = directory.WriteText("five.txt", FIVE_PAGES_TEXT);
  ShowFileIfExists(file);
  RunCommandEvent(CMD_FORWARD);
  FocusAndTrack(CharPane);
  SendMessageA(CharPane, EM_SETSEL, 2, 4);
  const std::string pathBefore = viewerState.currentPath;
  // CMD_REFRESH + 1: the first id past the commands of the keys.
  for (int id : {CMD_SAVE_AS, CMD_CUT, CMD_PASTE, 0, 1, 2, CMD_REFRESH + 1, 100, 0xFFFF}) {
    SetWindowTextA(PositionLabel, "marker");
    SetClipboardText("untouched");
    const std::string hexText = WindowText(HexPane);
    // The focus moves without an event: only the command's own event can note it.
    SetFocus(HexPane);
    RunCommandEvent(id);
    EXPECT_EQ(viewerState.currentPath, pathBefore) << id;
    EXPECT_EQ(viewerState.currentPage, 1) << id;
    EXPECT_EQ(WindowText(HexPane), hexText) << id;
    EXPECT_EQ(WindowText(StatusBar), file) << id;
    EXPECT_EQ(WindowText(PositionLabel), "marker") << id;
    EXPECT_EQ(ClipboardText(), "untouched") << id;
    EXPECT_EQ(viewerState.focusedPane, HexPane) << id;
    FocusAndTrack(CharPane);
  }
}

TEST_F(CommandsTest, AboutShowsTheVersionAndCredits) {
  const DialogSeen seen = AnswerDialog("About", "", false, [] { RunCommandEvent(CMD_ABOUT); });
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, ABOUT_TEXT);
  EXPECT_EQ(seen.text.rfind("Orvane v. 1.05\n", 0), 0u);
  EXPECT_GE(std::count(seen.text.begin(), seen.text.end(), '\n'), 2);
  EXPECT_EQ(seen.icon, LoadIconA(nullptr, IDI_INFORMATION));
}

TEST_F(CommandsTest, OpenLoadsATypedExistingFile) {
  TempDir directory;
  const std::string file = directory.WriteText("chosen.bin", FIVE_PAGES_TEXT);
  const DialogSeen seen = AnswerDialog("Open", file, false, [] { RunCommandEvent(CMD_OPEN); });
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.filter, "Any File");
  // Started from the program's directory, with no name proposed.
  EXPECT_EQ(seen.fileNameBox, "");
  EXPECT_EQ(viewerState.currentPath, file);
  EXPECT_EQ(viewerState.loadedPath, file);
  EXPECT_EQ(WindowText(StatusBar), file);
  EXPECT_EQ(ListRows(OffsetList).size(), std::size_t{testpage::LINES_PER_PAGE});
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(0, FIVE_PAGES.lastPage, 0));

  // The next Open starts from that file: its directory, its name proposed.
  const DialogSeen again = AnswerDialog("Open", "", true, [] { RunCommandEvent(CMD_OPEN); });
  ASSERT_TRUE(again.seen);
  EXPECT_EQ(again.fileNameBox, "chosen.bin");
}

TEST_F(CommandsTest, OpenOfAMissingNameTakesThePathAndLoadsNothing) {
  TempDir directory;
  const std::string shown = directory.WriteText("shown.bin", FIVE_PAGES_TEXT);
  ShowFileIfExists(shown);
  const std::string missing = directory.File("missing.bin");
  const DialogSeen seen = AnswerDialog("Open", missing, false, [] { RunCommandEvent(CMD_OPEN); });
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(viewerState.currentPath, missing);
  EXPECT_EQ(viewerState.loadedPath, shown);
  EXPECT_EQ(WindowText(StatusBar), shown);
  EXPECT_EQ(ListRows(OffsetList).size(), std::size_t{testpage::LINES_PER_PAGE});
}

TEST_F(CommandsTest, OpenCancelledEmptiesCurrentPathAndKeepsTheDisplay) {
  TempDir directory;
  const std::string shown = directory.WriteText("shown.bin", FIVE_PAGES_TEXT);
  ShowFirstArgument(shown);
  const DialogSeen seen = AnswerDialog("Open", "", true, [] { RunCommandEvent(CMD_OPEN); });
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.fileNameBox, "shown.bin");
  EXPECT_EQ(viewerState.currentPath, "");
  EXPECT_EQ(viewerState.loadedPath, shown);
  EXPECT_EQ(WindowText(StatusBar), shown);
  EXPECT_EQ(ListRows(OffsetList).size(), std::size_t{testpage::LINES_PER_PAGE});
  // The next Open proposes nothing; New brings back the program's directory.
  const DialogSeen again = AnswerDialog("Open", "", true, [] { RunCommandEvent(CMD_OPEN); });
  ASSERT_TRUE(again.seen);
  EXPECT_EQ(again.fileNameBox, "");
  RunCommandEvent(CMD_NEW);
  EXPECT_EQ(viewerState.currentPath, ProgramDirectory());
}

}  // namespace
