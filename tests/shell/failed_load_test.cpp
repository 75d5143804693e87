// Files that another program holds, named at start-up, through Open or by a drop. One that the
// other program writes and lets others read, as loggers do, is shown and pages. One that it
// shares with nobody cannot be opened: nothing on screen changes, the document still loaded stays
// shown under its own path, and only currentPath takes the new path, so that the next Open
// proposes it.
#include <windows.h>

#include <gtest/gtest.h>

#include "base/file.h"
#include "shell/command_ids.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/page_geometry.h"

namespace {

using FailedLoadTest = ProgramTest;

struct Shown {
  std::vector<std::string> rows;
  std::string hexText;
  std::string charText;
  std::string status;
  std::string position;
  bool operator==(const Shown&) const = default;
};

Shown WhatIsShown() {
  return Shown{ListRows(OffsetList), WindowText(HexPane), WindowText(CharPane),
               WindowText(StatusBar), WindowText(PositionLabel)};
}

FileHandle HoldFile(const std::string& path, DWORD access, DWORD share) {
  return FileHandle(reinterpret_cast<NativeFile>(CreateFileA(
      path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

// The document shown before the held file is named: after start-up, on its page 1.
void ShowAtPageOne(const std::string& path) {
  ResetProgram();
  ASSERT_TRUE(ShowFileIfExists(path));
  RunCommandEvent(CMD_FORWARD);
  ASSERT_EQ(viewerState.currentPage, 1);
}

TEST_F(FailedLoadTest, AFileAnotherProgramWritesIsShownByEveryWayInAndPages) {
  TempDir directory;
  const std::string shown = directory.WriteText("shown.bin", LineText(testpage::FIVE_PAGES.lines));
  // Two pages and four lines: its first line tells it from the file shown before.
  const std::string text = LineText(2 * testpage::LINES_PER_PAGE + 4);
  const std::string held = directory.WriteText("log.txt", text);
  const FileHandle writer = HoldFile(held, GENERIC_WRITE, FILE_SHARE_READ);
  ASSERT_TRUE(writer.IsValid());
  const auto lineOf = [&text](int line) {
    return text.substr(static_cast<std::size_t>(line) * testpage::BYTES_PER_LINE,
                       testpage::BYTES_PER_LINE);
  };

  for (const LoadRoute& route : LOAD_ROUTES) {
    SCOPED_TRACE(route.name);
    ShowAtPageOne(shown);
    ASSERT_FALSE(HasFatalFailure());

    route.nameTheFile(held);
    EXPECT_EQ(viewerState.loadedPath, held);
    EXPECT_EQ(WindowText(StatusBar), held);
    EXPECT_EQ(viewerState.currentPage, 0);
    EXPECT_EQ(WindowText(CharPane).substr(0, testpage::BYTES_PER_LINE), lineOf(0));

    RunCommandEvent(CMD_FORWARD);
    EXPECT_EQ(viewerState.currentPage, 1);
    EXPECT_EQ(ListRows(OffsetList).front(), testpage::OffsetLabel(testpage::ByteOffset(1)));
    EXPECT_EQ(WindowText(CharPane).substr(0, testpage::BYTES_PER_LINE),
              lineOf(testpage::LINES_PER_PAGE));
  }
}

TEST_F(FailedLoadTest, AFileHeldWithNoSharingElsewhereChangesNothingOnScreen) {
  TempDir directory;
  const std::string shown = directory.WriteText("shown.bin", LineText(testpage::FIVE_PAGES.lines));
  const std::string held = directory.WriteText("held.bin", LineText(40));
  // Another program writes the file and lets nobody else open it.
  const FileHandle writer = HoldFile(held, GENERIC_WRITE, 0);
  ASSERT_TRUE(writer.IsValid());

  for (const LoadRoute& route : LOAD_ROUTES) {
    SCOPED_TRACE(route.name);
    ShowAtPageOne(shown);
    ASSERT_FALSE(HasFatalFailure());
    const Shown before = WhatIsShown();
    ASSERT_EQ(before.status, shown);

    route.nameTheFile(held);
    EXPECT_EQ(WhatIsShown(), before);
    EXPECT_EQ(viewerState.loadedPath, shown);
    EXPECT_EQ(viewerState.currentPage, 1);
    EXPECT_EQ(viewerState.fileLength, testpage::FIVE_PAGES.length);
    EXPECT_EQ(viewerState.currentPath, held);

    // Paging goes on in the document shown, under its own name.
    RunCommandEvent(CMD_FORWARD);
    EXPECT_EQ(viewerState.currentPage, 2);
    EXPECT_EQ(ListRows(OffsetList).front(), testpage::OffsetLabel(testpage::ByteOffset(2)));
    EXPECT_EQ(WindowText(StatusBar), shown);
  }

  // The next Open proposes the file that could not be opened.
  const DialogSeen again = AnswerDialog("Open", "", true, [] { RunCommandEvent(CMD_OPEN); });
  ASSERT_TRUE(again.seen);
  EXPECT_EQ(again.fileNameBox, "held.bin");
}

}  // namespace
