// Libraries are not taken from the current folder once the framework is set up: a library
// planted there under a name the system does not have stays unloaded.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/framework.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr char PLANTED_NAME[] = "orvane-search-plant.dll";
constexpr char MARK[] = "planted-library-loaded";

// The planted library, which the build puts in the folder "planted" beside this test program.
std::string PlantedLibrary() {
  char path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  while (length > 0 && path[length - 1] != '\\') --length;
  return std::string(path, length) + "planted\\riched20.dll";
}

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

TEST(LibrarySearchTest, InitFrameworkTakesTheCurrentFolderOutOfTheLibrarySearch) {
  const TempDir current;
  ASSERT_TRUE(CopyFileA(PlantedLibrary().c_str(), current.File(PLANTED_NAME).c_str(), FALSE))
      << PlantedLibrary();
  char previous[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, previous);
  ASSERT_TRUE(SetCurrentDirectoryA(current.Path().c_str()));

  // The system's own search order takes the current folder: the plant loads and leaves its mark.
  SetDllDirectoryA(nullptr);
  HMODULE planted = LoadLibraryA(PLANTED_NAME);
  EXPECT_NE(planted, nullptr);
  if (planted != nullptr) FreeLibrary(planted);
  EXPECT_TRUE(Exists(current.File(MARK)));
  DeleteFileA(current.File(MARK).c_str());

  InitFramework();
  planted = LoadLibraryA(PLANTED_NAME);
  EXPECT_EQ(planted, nullptr);
  if (planted != nullptr) FreeLibrary(planted);
  EXPECT_FALSE(Exists(current.File(MARK)));
  // Libraries of the system still load by their bare names.
  HMODULE system = LoadLibraryA("msvcrt.dll");
  EXPECT_NE(system, nullptr);
  if (system != nullptr) FreeLibrary(system);

  SetCurrentDirectoryA(previous);
}

}  // namespace
