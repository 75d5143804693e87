// Start-up as orvane.exe runs it, and its load of the first argument.
#include "shell/startup.h"

#include <windows.h>

#include "core/paging.h"
#include "shell/main_window.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/page_geometry.h"

namespace {

using StartUpTest = ProgramTest;

TEST_F(StartUpTest, LeavesTheWindowReadyForTheLoop) {
  EXPECT_EQ(viewerState.paneColors[0], 0x00A58F5Au);
  EXPECT_EQ(viewerState.paneColors[1], 0x004DD4B2u);
  ASSERT_NE(MainWindow, nullptr);
  // Both panes hooked and shown; the framework's window takes dropped files.
  EXPECT_EQ(GetWindowLongA(HexPane, GWL_WNDPROC), reinterpret_cast<LONG>(PaneHookProc));
  // A LONG holds a whole procedure address only in a 32-bit build, which this comparison relies
  // on.
  EXPECT_EQ(GetWindowLongA(CharPane, GWL_WNDPROC), reinterpret_cast<LONG>(PaneHookProc));
  EXPECT_NE(savedHexProc, nullptr);
  // Had the hook been saved as the pane's own procedure, forwarding a message to it would come
  // straight back to the hook.
  EXPECT_NE(savedHexProc, reinterpret_cast<WNDPROC>(PaneHookProc));
  EXPECT_TRUE(IsWindowVisible(HexPane));
  EXPECT_TRUE(IsWindowVisible(CharPane));
  EXPECT_NE(GetWindowLongA(MainWindow, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
  EXPECT_EQ(viewerState.focusedPane, OffsetList);
}

// The table holds a kind instead of a path, because the temporary directory's paths are known only
// once the test runs.
struct ArgumentCase {
  const char* name;
  enum Kind { EXISTING_FILE, EMPTY_FILE, DIRECTORY, MISSING, NO_ARGUMENT } kind;
  bool shown;
};

const ArgumentCase ARGUMENT_CASES[] = {
    {"an existing file", ArgumentCase::EXISTING_FILE, true},
    {"an empty file passes the test", ArgumentCase::EMPTY_FILE, true},
    {"a directory", ArgumentCase::DIRECTORY, false},
    {"a path that names nothing", ArgumentCase::MISSING, false},
    {"no argument", ArgumentCase::NO_ARGUMENT, false},
};

// Each case starts from a reset program and a marked status bar, so neither an earlier case's
// document nor its text can pass for this one's result.
TEST_F(StartUpTest, ShowsTheFirstArgumentOnlyWhenItNamesAFile) {
  TempDir directory;
  // Pages 0 and 1.
  constexpr std::size_t LINES = testpage::LINES_PER_PAGE + 12;
  const std::string file = directory.WriteText("two pages.bin", LineText(LINES));
  const std::string emptyFile = directory.WriteText("empty.bin", "");
  for (const ArgumentCase& c : ARGUMENT_CASES) {
    ResetProgram();
    SetStatusText("before");
    // NO_ARGUMENT matches none of the conditions below and leaves this empty.
    std::string argument;
    if (c.kind == ArgumentCase::EXISTING_FILE) argument = file;
    if (c.kind == ArgumentCase::EMPTY_FILE) argument = emptyFile;
    if (c.kind == ArgumentCase::DIRECTORY) argument = directory.Path();
    if (c.kind == ArgumentCase::MISSING) argument = directory.File("nothing.bin");
    ShowFirstArgument(argument);
    if (c.shown) {
      EXPECT_EQ(viewerState.currentPath, argument) << c.name;
      EXPECT_EQ(viewerState.loadedPath, argument) << c.name;
      EXPECT_EQ(WindowText(StatusBar), argument) << c.name;
    } else {
      EXPECT_EQ(viewerState.currentPath, ProgramDirectory()) << c.name;
      // The marker still being there shows that a refused argument wrote nothing to the status
      // bar, not even an error.
      EXPECT_EQ(WindowText(StatusBar), "before") << c.name;
      EXPECT_TRUE(ListRows(OffsetList).empty()) << c.name;
    }
  }
  // The loop ends on a case that shows nothing, so the two-page file is loaded afresh for a closer
  // look.
  ResetProgram();
  ShowFirstArgument(file);
  // The file has 12 lines more than a page, yet the list holds one page's rows: those of page 0.
  EXPECT_EQ(ListRows(OffsetList).size(), std::size_t{testpage::LINES_PER_PAGE});
  EXPECT_EQ(viewerState.fileLength, static_cast<std::int64_t>(LINES * testpage::BYTES_PER_LINE));
  // The last page is 1; the label names the first byte.
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(0, 1, 0));
}

}  // namespace
