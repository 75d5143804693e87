// Files dropped on MainWindow: real drop handles, delivered as the WM_DROPFILES message itself.
#include "shell/drop.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"

namespace {

// The block a drop hands over: a DROPFILES header, then the ANSI paths, each ending in a zero,
// and one more zero at the end.
HGLOBAL MakeDrop(const std::vector<std::string>& paths) {
  std::size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& path : paths) size += path.size() + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (block == nullptr) return nullptr;
  auto* header = static_cast<DROPFILES*>(GlobalLock(block));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = FALSE;
  char* text = reinterpret_cast<char*>(header) + sizeof(DROPFILES);
  for (const std::string& path : paths) {
    path.copy(text, path.size());
    text += path.size() + 1;
  }
  GlobalUnlock(block);
  return block;
}

// Drops `paths` on MainWindow and lets the loop handle the message; true when the drop was
// finished (DragFinish frees the block).
bool Drop(const std::vector<std::string>& paths) {
  HGLOBAL block = MakeDrop(paths);
  if (block == nullptr) return false;
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
  HandleEventsUntil(WM_DROPFILES);
  return GlobalSize(block) == 0;
}

using DropTest = ProgramTest;

TEST_F(DropTest, FirstDroppedPathIsTheFirstFile) {
  HGLOBAL block = MakeDrop({"C:\\first file.bin", "C:\\second.bin"});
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
  TestDirectory directory;
  const std::string before = directory.AddFile("before.bin", LineText(30));
  const std::string first = directory.AddFile("first.bin", LineText(60));
  const std::string second = directory.AddFile("second.bin", LineText(90));
  const std::string folder = directory.Path() + "folder";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string missing = directory.Path() + "missing.bin";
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
    EXPECT_EQ(viewerState.fileLength, c.loads ? 960 : 480) << c.name;
  }
  RemoveDirectoryA(folder.c_str());
}

TEST_F(DropTest, AFolderDroppedIsWhereTheNextOpenStarts) {
  TestDirectory directory;
  const std::string folder = directory.Path() + "dropped";
  CreateDirectoryA(folder.c_str(), nullptr);
  EXPECT_TRUE(Drop({folder}));
  EXPECT_EQ(viewerState.currentPath, folder);
  EXPECT_TRUE(ListRows(OffsetList).empty());
  EXPECT_EQ(WindowText(StatusBar), "");
  const DialogSeen seen = AnswerDialog("Open", "", true, [] { RunCommandEvent(4); });
  ASSERT_TRUE(seen.seen);
  // Split at the last backslash: the parent is the directory, the folder's name is proposed.
  EXPECT_EQ(seen.fileNameBox, "dropped");
  RemoveDirectoryA(folder.c_str());
}

}  // namespace
