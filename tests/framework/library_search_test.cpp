// Libraries are not taken from the current folder once the framework is set up, nor, where the
// system can say so, from the program's own folder: a library planted there under a name the
// system does not have stays unloaded. A process of its own, since the search order, once set,
// holds for the whole process.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/framework.h"
#include "tests/support/planted_library.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr char PLANTED_NAME[] = "orvane-search-plant.dll";

// The planted library: the build's tests folder holds this test program.
std::string PlantedLibrary() { return PlantedLibraryIn(ProgramFolder()); }

// Loads the planted name by the search and says whether it loaded or left its mark in `folder`.
bool PlantLoads(const std::string& folder) {
  const std::string mark = folder + PLANTED_LIBRARY_MARK;
  DeleteFileA(mark.c_str());
  HMODULE planted = LoadLibraryA(PLANTED_NAME);
  if (planted != nullptr) FreeLibrary(planted);
  const bool marked = FileExists(mark);
  DeleteFileA(mark.c_str());
  return planted != nullptr || marked;
}

// A copy of the planted library beside this test program, under a name of this process alone,
// removed with it.
class PlantedBesideTheProgram {
 public:
  PlantedBesideTheProgram() : path_(ProgramFolder() + PLANTED_NAME) {
    copied_ = CopyFileA(PlantedLibrary().c_str(), path_.c_str(), FALSE) != 0;
  }
  ~PlantedBesideTheProgram() {
    DeleteFileA(path_.c_str());
    DeleteFileA((ProgramFolder() + PLANTED_LIBRARY_MARK).c_str());
  }
  PlantedBesideTheProgram(const PlantedBesideTheProgram&) = delete;
  PlantedBesideTheProgram& operator=(const PlantedBesideTheProgram&) = delete;
  bool Copied() const { return copied_; }

 private:
  std::string path_;
  bool copied_ = false;
};

TEST(LibrarySearchTest, InitFrameworkTakesTheCurrentAndTheProgramsFolderOutOfTheLibrarySearch) {
  const TempDir current;
  ASSERT_TRUE(CopyFileA(PlantedLibrary().c_str(), current.File(PLANTED_NAME).c_str(), FALSE))
      << PlantedLibrary();
  char previous[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, previous);
  ASSERT_TRUE(SetCurrentDirectoryA(current.Path().c_str()));

  // The system's own search order takes the current folder, and the program's folder before it:
  // either plant loads and leaves its mark.
  EXPECT_TRUE(PlantLoads(current.Path() + "\\"));
  {
    const PlantedBesideTheProgram besideTheProgram;
    ASSERT_TRUE(besideTheProgram.Copied());
    EXPECT_TRUE(PlantLoads(ProgramFolder()));

    ASSERT_TRUE(InitFramework());
    EXPECT_FALSE(PlantLoads(ProgramFolder())) << "taken from the program's folder";
  }
  EXPECT_FALSE(PlantLoads(current.Path() + "\\")) << "taken from the current folder";
  // Where the system has no call for the default search (before Windows 8, and Windows 7 without
  // its update) the current folder's place in the search is what keeps it out, and that place
  // holds the system folder. Wine has the call, so this is all a test here can see of it.
  char systemFolder[MAX_PATH] = {};
  ASSERT_NE(GetSystemDirectoryA(systemFolder, MAX_PATH), 0u);
  char searched[MAX_PATH] = {};
  GetDllDirectoryA(MAX_PATH, searched);
  EXPECT_STREQ(searched, systemFolder) << "the current folder's place in the search";
  // Libraries of the system still load by their bare names.
  HMODULE system = LoadLibraryA("msvcrt.dll");
  EXPECT_NE(system, nullptr);
  if (system != nullptr) FreeLibrary(system);

  SetCurrentDirectoryA(previous);
  ReleaseFramework();
}

}  // namespace
