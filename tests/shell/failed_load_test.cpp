// An existing file that cannot be opened, named at start-up, through Open or by a drop: nothing on
// screen changes, the document still loaded stays shown under its own path, and only currentPath
// takes the new path, so that the next Open proposes it.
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

TEST_F(FailedLoadTest, AFileHeldForWritingElsewhereChangesNothingOnScreen) {
  TempDir directory;
  const std::string shown = directory.WriteText("shown.bin", LineText(testpage::FIVE_PAGES.lines));
  const std::string held = directory.WriteText("held.bin", LineText(40));
  // Another program writes the file: it lets others read and write, but the viewer asks to be the
  // only writer-free reader, so its open fails.
  const FileHandle writer(reinterpret_cast<NativeFile>(
      CreateFileA(held.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
  ASSERT_TRUE(writer.IsValid());

  for (const LoadRoute& route : LOAD_ROUTES) {
    SCOPED_TRACE(route.name);
    ResetProgram();
    ASSERT_TRUE(ShowFileIfExists(shown));
    RunCommandEvent(CMD_FORWARD);
    ASSERT_EQ(viewerState.currentPage, 1);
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
