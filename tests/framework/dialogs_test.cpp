// The framework's modal dialogs, answered from a second thread the way a user would: the open-file
// dialog (proposed directory and name, a name that does not exist, cancel) and the message box.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "framework/dialogs.h"
#include "shell/shell_state.h"
#include "tests/support/gui_support.h"
#include "tests/shell/shell_environment.h"

namespace {

// Waits on its own thread for the dialog titled `title` (the dialog's modal loop runs on the
// test's thread meanwhile), hands it to `answer`, which closes it, and is joined when it goes.
class DialogAnswerer {
 public:
  DialogAnswerer(const char* title, std::function<void(HWND)> answer)
      : thread_([title, answer] {
          // A generous bound that only matters when the dialog never comes up.
          for (int attempt = 0; attempt < 1500; ++attempt) {
            HWND dialog = FindWindowA("#32770", title);
            if (dialog != nullptr && IsWindowVisible(dialog)) {
              answer(dialog);
              return;
            }
            Sleep(20);
          }
        }) {}
  ~DialogAnswerer() { thread_.join(); }
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;

 private:
  std::thread thread_;
};

// The explorer-style dialog's file name box: the ComboBoxEx32 0x47C and the Edit inside it.
HWND FileNameEdit(HWND dialog) {
  HWND box = GetDlgItem(dialog, 0x47C);
  if (box == nullptr) return nullptr;
  HWND combo = FindWindowExA(box, nullptr, "ComboBox", nullptr);
  return FindWindowExA(combo != nullptr ? combo : box, nullptr, "Edit", nullptr);
}

// The dialog fills its file name box once it has settled; wait for that rather than a fixed time.
std::string SettledFileName(HWND dialog, const std::string& expected) {
  std::string shown;
  for (int attempt = 0; attempt < 250; ++attempt) {
    HWND edit = FileNameEdit(dialog);
    shown = edit != nullptr ? WindowText(edit) : "";
    if (shown == expected) break;
    Sleep(20);
  }
  return shown;
}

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
  const std::string directory = TempDirectory();
  const std::string proposed = directory + "proposed-name.bin";
  ASSERT_EQ(GetFileAttributesA(proposed.c_str()), INVALID_FILE_ATTRIBUTES);
  std::string shownName;
  HWND owner = nullptr;
  std::string chosen;
  {
    DialogAnswerer answerer("Open", [&](HWND dialog) {
      owner = GetWindow(dialog, GW_OWNER);
      shownName = SettledFileName(dialog, "proposed-name.bin");
      SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    });
    chosen = ShowOpenDialog("Open", proposed, "Any File|*.*");
  }
  EXPECT_EQ(shownName, "proposed-name.bin");
  EXPECT_EQ(owner, MainWindow);
  // The dialog resolved the bare name against the directory it started in.
  EXPECT_EQ(chosen, proposed);
}

TEST_F(DialogsTest, OpenDialogCancelledGivesAnEmptyPath) {
  std::string chosen = "not yet";
  {
    DialogAnswerer answerer("Open", [](HWND dialog) {
      SettledFileName(dialog, "");
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    chosen = ShowOpenDialog("Open", TempDirectory(), "Any File|*.*");
  }
  EXPECT_EQ(chosen, "");
}

struct MessageBoxLook {
  HWND owner = nullptr;
  std::string texts;  // every static text, joined
  int buttons = 0;
  bool okButton = false;
  bool icon = false;
};

MessageBoxLook LookAt(HWND box) {
  MessageBoxLook look;
  look.owner = GetWindow(box, GW_OWNER);
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const std::string kind = ClassName(child);
    if (kind == "Button") {
      ++look.buttons;
      if (GetDlgCtrlID(child) == IDOK) look.okButton = true;
    } else if (kind == "Static") {
      if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) look.icon = true;
      look.texts += WindowText(child);
    }
  }
  return look;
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
    MessageBoxLook look;
    int pressed = 0;
    {
      DialogAnswerer answerer("About", [&](HWND box) {
        look = LookAt(box);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
      });
      pressed =
          ShowMessageBox("About", "Orvane v. 1.05\nfirst line\nsecond line", MB_ICONINFORMATION);
    }
    EXPECT_EQ(pressed, IDOK);
    EXPECT_EQ(look.owner, c.mainInForeground ? MainWindow : nullptr);
    EXPECT_NE(look.texts.find("first line"), std::string::npos) << look.texts;
    EXPECT_EQ(look.buttons, 1);
    EXPECT_TRUE(look.okButton);
    EXPECT_TRUE(look.icon);
    if (other != nullptr) DestroyWindow(other);
  }
}

}  // namespace
