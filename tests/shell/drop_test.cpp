// Files dropped on MainWindow: real drop handles, delivered as the WM_DROPFILES message itself.
#include "shell/drop.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/command_ids.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/drop_files.h"
#include "tests/support/finished_drops.h"
#include "tests/support/page_geometry.h"

namespace {

// Drops `paths` on MainWindow and lets the loop handle the message; true when that drop, and only
// it, was finished once.
bool Drop(const std::vector<std::string>& paths) {
  const FinishedDrops finished;
  EXPECT_TRUE(finished.Installed()) << "DragFinish is not imported from shell32";
  HGLOBAL block = NewDropBlock(paths);
  if (block == nullptr) return false;
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
  HandleEventsUntil(WM_DROPFILES);
  return finished.Drops() == std::vector<HDROP>{static_cast<HDROP>(block)};
}

using DropTest = ProgramTest;

TEST_F(DropTest, FirstDroppedPathIsTheFirstFile) {
  HGLOBAL block = NewDropBlock({"C:\\first file.bin", "C:\\second.bin"});
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(FirstDroppedPath(static_cast<HDROP>(block)), "C:\\first file.bin");
  GlobalFree(block);
}

struct DropCase {
  const char* name;
  std::vector<std::string> first;  // what goes before the second file: a file, a folder, nothing
  bool loads;
};

TEST_F(DropTest, OnlyTheFirstOfSeveralCountsAndTheDropIsFinished) {
  TempDir directory;
  constexpr std::size_t BEFORE_LINES = 30;
  constexpr std::size_t FIRST_LINES = 60;
  const std::string before = directory.WriteText("before.bin", LineText(BEFORE_LINES));
  const std::string first = directory.WriteText("first.bin", LineText(FIRST_LINES));
  const std::string second = directory.WriteText("second.bin", LineText(90));
  const std::string folder = directory.MakeDirectory("folder");
  const std::string missing = directory.File("missing.bin");
  const DropCase cases[] = {
      {"a file, then others", {first}, true},
      {"a folder first", {folder}, false},
      {"a path that names nothing first", {missing}, false},
  };
  for (const DropCase& c : cases) {
    ResetProgram();
    ShowFileIfExists(before);
    std::vector<std::string> paths = c.first;
    paths.push_back(second);
    paths.push_back(before);
    EXPECT_TRUE(Drop(paths)) << c.name << ": the drop was not finished";
    EXPECT_EQ(viewerState.currentPath, c.first.front()) << c.name;
    const std::string loaded = c.loads ? c.first.front() : before;
    EXPECT_EQ(viewerState.loadedPath, loaded) << c.name;
    EXPECT_EQ(WindowText(StatusBar), loaded) << c.name;
    EXPECT_EQ(
        viewerState.fileLength,
        static_cast<std::int64_t>(c.loads ? FIRST_LINES : BEFORE_LINES) * testpage::BYTES_PER_LINE)
        << c.name;
  }
}

TEST_F(DropTest, AFolderDroppedIsWhereTheNextOpenStarts) {
  TempDir directory;
  const std::string folder = directory.MakeDirectory("dropped");
  EXPECT_TRUE(Drop({folder}));
  EXPECT_EQ(viewerState.currentPath, folder);
  EXPECT_TRUE(ListRows(OffsetList).empty());
  EXPECT_EQ(WindowText(StatusBar), "");
  const DialogSeen seen = AnswerDialog("Open", "", true, [] { RunCommandEvent(4); });
  ASSERT_TRUE(seen.seen);
  // Split at the last backslash: the parent is the directory, the folder's name is proposed.
  EXPECT_EQ(seen.fileNameBox, "dropped");
}

// Another top-level window of the thread in the foreground while it lives, so that a message box
// goes up without an owner.
class ForegroundStandIn {
 public:
  ForegroundStandIn()
      : window_(CreateWindowExA(0, "Static", "stand-in", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)) {
    SetForegroundWindow(window_);
  }
  ~ForegroundStandIn() {
    DestroyWindow(window_);
    SetForegroundWindow(MainWindow);
  }
  ForegroundStandIn(const ForegroundStandIn&) = delete;
  ForegroundStandIn& operator=(const ForegroundStandIn&) = delete;

 private:
  HWND window_;
};

// A drop that the About box's modal loop dispatches never reaches the event loop: it is finished
// unused, and nothing on the screen changes, whether the box has an owner or not.
TEST_F(DropTest, ADropWhileTheAboutBoxIsUpIsFinishedUnused) {
  TempDir directory;
  const std::string shown = directory.WriteText("shown.bin", LineText(60));
  const std::string dropped = directory.WriteText("dropped.bin", LineText(30));
  for (const bool owned : {true, false}) {
    SCOPED_TRACE(owned ? "an owned box" : "a box without an owner");
    ResetProgram();
    ASSERT_TRUE(ShowFileIfExists(shown));
    const std::string pathBefore = viewerState.currentPath;
    const std::string hexBefore = WindowText(HexPane);
    std::optional<ForegroundStandIn> standIn;
    if (!owned) standIn.emplace();
    ASSERT_EQ(GetForegroundWindow() == MainWindow, owned);
    const FinishedDrops finished;
    ASSERT_TRUE(finished.Installed());
    HGLOBAL block = NewDropBlock({dropped});
    ASSERT_NE(block, nullptr);
    // Taken by the box's loop, which starts before the event loop waits again.
    PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
    const DialogSeen seen = AnswerDialog("About", "", false, [] { RunCommandEvent(CMD_ABOUT); });
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.owner, owned ? MainWindow : nullptr);
    EXPECT_EQ(finished.Drops(), std::vector<HDROP>{static_cast<HDROP>(block)});
    EXPECT_EQ(viewerState.currentPath, pathBefore);
    EXPECT_EQ(viewerState.loadedPath, shown);
    EXPECT_EQ(WindowText(StatusBar), shown);
    EXPECT_EQ(WindowText(HexPane), hexBefore);
  }
}

// Once the About box's loop has ended, a drop is the event loop's again: it is shown and finished
// once, by the program, and the drop that the box's loop took stays finished unused.
TEST_F(DropTest, ADropAfterTheAboutBoxHasClosedIsShownAndFinishedOnce) {
  TempDir directory;
  const std::string inTheBox = directory.WriteText("in the box.bin", LineText(30));
  constexpr std::size_t AFTER_THE_BOX_LINES = 60;
  const std::string afterTheBox =
      directory.WriteText("after the box.bin", LineText(AFTER_THE_BOX_LINES));
  const FinishedDrops finished;
  ASSERT_TRUE(finished.Installed());
  HGLOBAL boxDrop = NewDropBlock({inTheBox});
  ASSERT_NE(boxDrop, nullptr);
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(boxDrop), 0);
  ASSERT_TRUE(AnswerDialog("About", "", false, [] { RunCommandEvent(CMD_ABOUT); }).seen);
  ASSERT_EQ(finished.Drops(), std::vector<HDROP>{static_cast<HDROP>(boxDrop)});
  HGLOBAL loopDrop = NewDropBlock({afterTheBox});
  ASSERT_NE(loopDrop, nullptr);
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(loopDrop), 0);
  HandleEventsUntil(WM_DROPFILES);
  EXPECT_EQ(finished.Drops(),
            (std::vector<HDROP>{static_cast<HDROP>(boxDrop), static_cast<HDROP>(loopDrop)}));
  EXPECT_EQ(viewerState.loadedPath, afterTheBox);
  EXPECT_EQ(WindowText(StatusBar), afterTheBox);
  EXPECT_EQ(viewerState.fileLength,
            static_cast<std::int64_t>(AFTER_THE_BOX_LINES) * testpage::BYTES_PER_LINE);
}

}  // namespace
