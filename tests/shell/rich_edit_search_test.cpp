// Start-up where the system cannot keep a planted RICHED20.DLL out of the search: Windows before 8,
// and 7 without its update, have no SetDefaultDllDirectories, and then the program's own folder
// comes first for a library loaded by its bare name. This binary lies in a folder of its own, in
// which each case plants one, with another in the current folder, and runs with Windows' search
// order for riched20 (native first). Its imports stand in for those systems: GetProcAddress finds
// no SetDefaultDllDirectories, and GetSystemDirectoryA may fail as well. Start-up then takes the
// system's Rich Edit library by its full path, or refuses; never the plant.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/framework.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "tests/support/dialog_answerer.h"
#include "tests/support/planted_library.h"
#include "tests/support/redirected_import.h"
#include "tests/support/temp_dir.h"

namespace {

// The planted library: this test program lies in a folder of its own inside the build's tests
// folder.
std::string PlantedLibrary() { return PlantedLibraryIn(ProgramFolder() + "..\\"); }

std::string SystemFolder() {
  char folder[MAX_PATH] = {};
  GetSystemDirectoryA(folder, MAX_PATH);
  return folder;
}

FARPROC realGetProcAddress = nullptr;

FARPROC WINAPI WithoutDefaultDirectories(HMODULE module, LPCSTR name) {
  // A name below 0x10000 is an ordinal.
  const bool byName = reinterpret_cast<ULONG_PTR>(name) > 0xFFFF;
  if (byName && lstrcmpA(name, "SetDefaultDllDirectories") == 0) return nullptr;
  return reinterpret_cast<FARPROC(WINAPI*)(HMODULE, LPCSTR)>(
      reinterpret_cast<void*>(realGetProcAddress))(module, name);
}

UINT WINAPI NoSystemFolder(LPSTR, UINT) {
  SetLastError(ERROR_PATH_NOT_FOUND);
  return 0;
}

// A riched20.dll beside this program and another in the current folder while it lives.
class Planted {
 public:
  Planted() : besideTheProgram_(ProgramFolder() + "riched20.dll") {
    // A mark left by a run that ended early would read as a load.
    ClearMarks();
    copied_ = CopyFileA(PlantedLibrary().c_str(), besideTheProgram_.c_str(), FALSE) != 0 &&
              CopyFileA(PlantedLibrary().c_str(), current_.File("riched20.dll").c_str(), FALSE);
    GetCurrentDirectoryA(MAX_PATH, previous_);
    SetCurrentDirectoryA(current_.Path().c_str());
  }
  ~Planted() {
    SetCurrentDirectoryA(previous_);
    DeleteFileA(besideTheProgram_.c_str());
    ClearMarks();
  }
  Planted(const Planted&) = delete;
  Planted& operator=(const Planted&) = delete;

  bool Copied() const { return copied_; }
  // Whether either plant has been loaded since the marks were last cleared.
  bool Loaded() const {
    return FileExists(ProgramFolder() + PLANTED_LIBRARY_MARK) ||
           FileExists(current_.File(PLANTED_LIBRARY_MARK));
  }
  void ClearMarks() const {
    DeleteFileA((ProgramFolder() + PLANTED_LIBRARY_MARK).c_str());
    DeleteFileA(current_.File(PLANTED_LIBRARY_MARK).c_str());
  }

 private:
  std::string besideTheProgram_;
  TempDir current_;
  char previous_[MAX_PATH] = {};
  bool copied_ = false;
};

TEST(RichEditSearchTest, StartUpNeverTakesAPlantedRichEditWhereTheSystemCannotKeepItOut) {
  const Planted planted;
  ASSERT_TRUE(planted.Copied()) << PlantedLibrary();
  // The plants are sound, and this process searches as those systems do: the bare name takes the
  // plant beside the program.
  HMODULE byName = LoadLibraryA("RICHED20.DLL");
  if (byName != nullptr) FreeLibrary(byName);
  ASSERT_TRUE(planted.Loaded()) << "the bare name does not take the plant";
  planted.ClearMarks();

  const std::string systemRichEdit = SystemFolder() + "\\riched20.dll";
  const struct {
    const char* what;
    bool systemFolderKnown;
  } cases[] = {{"without the call for the default search", true},
               {"and without the system folder", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const RedirectedImport noDefaultSearch(
        "kernel32.dll", "GetProcAddress", reinterpret_cast<const void*>(WithoutDefaultDirectories));
    realGetProcAddress = noDefaultSearch.Original();
    ASSERT_TRUE(noDefaultSearch.Installed());
    std::optional<RedirectedImport> noSystemFolder;
    if (!c.systemFolderKnown) {
      noSystemFolder.emplace("kernel32.dll", "GetSystemDirectoryA",
                             reinterpret_cast<const void*>(NoSystemFolder));
      ASSERT_TRUE(noSystemFolder->Installed());
    }
    bool started = false;
    const DialogSeen box = AnswerDialog("Error", "", false, [&] { started = StartUp(""); });
    noSystemFolder.reset();

    EXPECT_FALSE(planted.Loaded()) << "a plant was loaded";
    planted.ClearMarks();
    if (c.systemFolderKnown) {
      EXPECT_TRUE(started);
      EXPECT_FALSE(box.seen) << box.text;
      char loaded[MAX_PATH] = {};
      GetModuleFileNameA(richEditLibrary, loaded, MAX_PATH);
      EXPECT_EQ(lstrcmpiA(loaded, systemRichEdit.c_str()), 0) << loaded;
    } else {
      EXPECT_FALSE(started);
      EXPECT_TRUE(box.seen);
      EXPECT_EQ(box.text, "Couldn't load RICHED20.DLL");
    }
    if (started) {
      // As Shutdown leaves it, but without the exit: the panes before their library.
      DestroyWindow(HexPane);
      DestroyWindow(CharPane);
      FreeRichEditLibrary();
      ReleaseFramework();
    }
  }
}

}  // namespace
