// Files dropped on MainWindow: real drop handles, delivered as the WM_DROPFILES message itself.
#include "shell/drop.h"

#include <windows.h>

#include <string>
#include <vector>

#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/drop_files.h"

namespace {

// Every DragFinish this binary makes goes through its import of it from shell32; pointed at a
// function that notes the drop and passes it on, the import shows which drops were finished.
std::vector<HDROP> finishedDrops;
void(WINAPI* realDragFinish)(HDROP) = nullptr;

void WINAPI NotingDragFinish(HDROP drop) {
  finishedDrops.push_back(drop);
  realDragFinish(drop);
}

// The slot of this binary's import address table that holds `function` of `library`, or null.
void** ImportSlot(const char* library, FARPROC function) {
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       entry->Name != 0; ++entry) {
    if (lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), library) != 0) continue;
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
         slot->u1.Function != 0; ++slot) {
      if (slot->u1.Function == reinterpret_cast<ULONG_PTR>(function)) {
        return reinterpret_cast<void**>(&slot->u1.Function);
      }
    }
  }
  return nullptr;
}

void PointSlot(void** slot, void* function) {
  DWORD protection = 0;
  VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection);
  *slot = function;
  VirtualProtect(slot, sizeof(*slot), protection, &protection);
}

// Notes the drops finished while it lives.
class DragFinishNoted {
 public:
  DragFinishNoted() {
    const FARPROC real = GetProcAddress(GetModuleHandleA("shell32.dll"), "DragFinish");
    slot_ = ImportSlot("shell32.dll", real);
    if (slot_ == nullptr) return;
    realDragFinish = reinterpret_cast<void(WINAPI*)(HDROP)>(reinterpret_cast<void*>(real));
    PointSlot(slot_, reinterpret_cast<void*>(NotingDragFinish));
    finishedDrops.clear();
  }
  ~DragFinishNoted() {
    if (slot_ != nullptr) PointSlot(slot_, reinterpret_cast<void*>(realDragFinish));
  }
  DragFinishNoted(const DragFinishNoted&) = delete;
  DragFinishNoted& operator=(const DragFinishNoted&) = delete;
  bool Installed() const { return slot_ != nullptr; }

 private:
  void** slot_ = nullptr;
};

// Drops `paths` on MainWindow and lets the loop handle the message; true when that drop, and only
// it, was finished once.
bool Drop(const std::vector<std::string>& paths) {
  const DragFinishNoted noted;
  EXPECT_TRUE(noted.Installed()) << "DragFinish is not imported from shell32";
  HGLOBAL block = NewDropBlock(paths);
  if (block == nullptr) return false;
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
  HandleEventsUntil(WM_DROPFILES);
  return finishedDrops == std::vector<HDROP>{static_cast<HDROP>(block)};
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
  const std::string before = directory.WriteText("before.bin", LineText(30));
  const std::string first = directory.WriteText("first.bin", LineText(60));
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
    EXPECT_EQ(viewerState.fileLength, c.loads ? 960 : 480) << c.name;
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

}  // namespace
