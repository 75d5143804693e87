// The framework's modal dialogs, answered the way a user would: the open-file dialog (proposed
// directory and name, a name that does not exist, cancel) and the message box.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/dialogs.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/dialog_answerer.h"
#include "tests/support/temp_dir.h"

namespace {

class DialogsTest : public testing::Test {
 protected:
  void SetUp() override { ResetShell(); }
  void TearDown() override { ResetShell(); }
};

std::string TempDirectory() {
  char directory[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, directory);
  return directory;
}

TEST_F(DialogsTest, OpenDialogProposesTheNameInTheDirectoryAndAcceptsANameThatDoesNotExist) {
  const TempDir directory;
  const std::string proposed = directory.File("proposed-name.bin");
  std::string chosen;
  const DialogSeen seen = AnswerDialog(
      "Open", "", false, [&] { chosen = ShowOpenDialog("Open", proposed, "Any File|*.*"); });
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.fileNameBox, "proposed-name.bin");
  EXPECT_EQ(seen.owner, MainWindow);
  // The dialog resolved the bare name against the directory it started in.
  EXPECT_EQ(chosen, proposed);
}

// The wide dialog starts from the start folder and the proposed name read in the code page: in
// 1252 the bytes 80 to 9F are letters ("\x80" is the euro sign, "\x9C" the ligature oe) that
// no byte-for-byte widening gives, and a chosen name the code page holds comes back as it was.
TEST_F(DialogsTest, OpenDialogStartsFromTheCodePagesCharacters) {
  const TempDir directory;
  const std::string folder = directory.MakeDirectory("\x80 folder");
  const std::string name = "\x80uro \x9Cuvre.bin";
  std::string chosen;
  const DialogSeen seen = AnswerDialog("Open", "", false, [&] {
    chosen = ShowOpenDialog("Open", folder + "\\" + name, "Any File|*.*");
  });
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.fileNameBox, name);
  EXPECT_EQ(chosen, folder + "\\" + name);
}

// The text the dialog starts from. A file in a drive's root starts in the root itself: "C:\",
// never "C:", which Windows takes for the current folder of drive C (Wine opens both at the root,
// so only the text handed over tells them apart).
TEST(OpenDialogStartTest, SplitsAtTheLastBackslashAndKeepsIt) {
  const struct {
    const char* initialPath;
    const char* directory;
    const char* proposedName;
  } cases[] = {
      {"C:\\file.bin", "C:\\", "file.bin"},
      {"C:\\", "C:\\", ""},
      {"D:\\data\\file.bin", "D:\\data\\", "file.bin"},
      {"C:\\Tools\\", "C:\\Tools\\", ""},
      {"\\\\server\\share\\file.bin", "\\\\server\\share\\", "file.bin"},
      {"C:file.bin", "", "C:file.bin"},
      {"C:/data/file.bin", "", "C:/data/file.bin"},
      {"C:\\data/file.bin", "C:\\", "data/file.bin"},
      {"file.bin", "", "file.bin"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const OpenDialogStart start = OpenDialogStartOf(c.initialPath);
    EXPECT_EQ(start.directory, c.directory) << c.initialPath;
    EXPECT_EQ(start.proposedName, c.proposedName) << c.initialPath;
  }
}

TEST_F(DialogsTest, OpenDialogCancelledGivesAnEmptyPath) {
  std::string chosen = "not yet";
  const DialogSeen seen = AnswerDialog(
      "Open", "", true, [&] { chosen = ShowOpenDialog("Open", TempDirectory(), "Any File|*.*"); });
  EXPECT_TRUE(seen.seen);
  EXPECT_EQ(chosen, "");
}

TEST_F(DialogsTest, MessageBoxHasItsTitleTextIconAndOnlyOkOwnedByTheForegroundWindow) {
  const struct {
    const char* what;
    bool mainInForeground;
  } cases[] = {{"MainWindow in the foreground", true}, {"another window in front", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HWND other = nullptr;
    if (!c.mainInForeground) {
      other = CreateWindowExA(0, "Static", "in front", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
      SetForegroundWindow(other);
      ASSERT_NE(GetForegroundWindow(), MainWindow);
    } else {
      SetForegroundWindow(MainWindow);
      ASSERT_EQ(GetForegroundWindow(), MainWindow);
    }
    int pressed = 0;
    const DialogSeen seen = AnswerDialog("About", "", false, [&] {
      pressed =
          ShowMessageBox("About", "Orvane v. 1.05\nfirst line\nsecond line", MB_ICONINFORMATION);
    });
    EXPECT_EQ(pressed, IDOK);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.owner, c.mainInForeground ? MainWindow : nullptr);
    EXPECT_NE(seen.text.find("first line"), std::string::npos) << seen.text;
    EXPECT_EQ(seen.buttons, 1);
    EXPECT_TRUE(seen.okButton);
    EXPECT_NE(seen.icon, nullptr);
    if (other != nullptr) DestroyWindow(other);
  }
}

}  // namespace
