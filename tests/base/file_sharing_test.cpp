// The file layer among other programs' handles: it opens a file that another program writes,
// and while it holds a file for a page read, another program may open it to write, rename or
// delete it. Only a handle that lets nobody read keeps the viewer out. Win32 only: POSIX has no
// share modes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/file.h"
#include "core/paging.h"
#include "tests/support/page_geometry.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"

namespace {

using testfiles::Pattern;
using testpage::PAGE_SIZE;

FileHandle Hold(const std::string& path, DWORD access, DWORD share) {
  return FileHandle(reinterpret_cast<NativeFile>(CreateFileA(
      path.c_str(), access, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

// What another program holds the file with, and whether the viewer may then read it.
struct Holder {
  const char* what;
  DWORD access;
  DWORD share;
  bool readable;
};

const Holder HOLDERS[] = {
    // Loggers and most writers: they write and let others read.
    {"held for writing, shared for reading", GENERIC_WRITE, FILE_SHARE_READ, true},
    {"held for appending, shared for reading", FILE_APPEND_DATA, FILE_SHARE_READ, true},
    {"held for reading and writing, shared for reading", GENERIC_READ | GENERIC_WRITE,
     FILE_SHARE_READ, true},
    {"held for writing, shared for reading and writing", GENERIC_WRITE,
     FILE_SHARE_READ | FILE_SHARE_WRITE, true},
    {"held for deleting, shared for reading", DELETE, FILE_SHARE_READ, true},
    {"held for reading, shared for reading", GENERIC_READ, FILE_SHARE_READ, true},
    {"held for reading, shared every way", GENERIC_READ,
     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, true},
    // A handle that lets nobody read.
    {"held for writing, shared with nobody", GENERIC_WRITE, 0, false},
    {"held for reading, shared with nobody", GENERIC_READ, 0, false},
    {"held for writing, shared for writing only", GENERIC_WRITE, FILE_SHARE_WRITE, false},
};

TEST(SharingTest, OpensWhatAnotherHandleLetsBeRead) {
  TempDir dir;
  const std::string previous = dir.Write("previous.bin", Pattern(3 * PAGE_SIZE + 10));
  const std::vector<std::uint8_t> content = Pattern(PAGE_SIZE + 252);
  const std::string contested = dir.Write("contested.bin", content);
  for (const Holder& holder : HOLDERS) {
    SCOPED_TRACE(holder.what);
    ViewerState state;
    ASSERT_TRUE(OpenDocument(state, previous));
    state.currentPage = 3;
    const FileHandle other = Hold(contested, holder.access, holder.share);
    ASSERT_TRUE(other.IsValid());
    EXPECT_EQ(OpenFileForReading(contested).IsValid(), holder.readable);
    EXPECT_EQ(OpenDocument(state, contested), holder.readable);
    if (holder.readable) {
      EXPECT_EQ(state.loadedPath, contested);
      EXPECT_EQ(state.fileLength, PAGE_SIZE + 252);
      EXPECT_EQ(state.lastPage, 1);
      EXPECT_EQ(state.currentPage, 0);
      const auto page = StepAndReadPage(state, +1);
      ASSERT_TRUE(page.has_value());
      EXPECT_EQ(state.currentPage, 1);
      EXPECT_EQ(page->delivered, 252);
      EXPECT_TRUE(std::equal(content.begin() + PAGE_SIZE, content.end(), page->bytes.begin()));
    } else {
      EXPECT_EQ(state.loadedPath, previous);
      EXPECT_EQ(state.fileLength, 3 * PAGE_SIZE + 10);
      EXPECT_EQ(state.lastPage, 3);
      EXPECT_EQ(state.currentPage, 3);
      // The size query does not open the file, so a locked file still counts as existing.
      EXPECT_EQ(QueryFileSize(contested), PAGE_SIZE + 252);
    }
  }
}

// A file already shown when another program takes hold of it pages on unless that program lets
// nobody read it; then each step stays on the page shown until the file is let go.
TEST(SharingTest, AFileShownBeforeAnotherProgramHoldsItPagesAsThatProgramAllows) {
  TempDir dir;
  const std::string path = dir.Write("shown.bin", Pattern(5 * PAGE_SIZE));
  for (const Holder& holder : HOLDERS) {
    SCOPED_TRACE(holder.what);
    ViewerState state;
    ASSERT_TRUE(OpenDocument(state, path));
    FileHandle other = Hold(path, holder.access, holder.share);
    ASSERT_TRUE(other.IsValid());
    EXPECT_EQ(StepAndReadPage(state, +1).has_value(), holder.readable);
    EXPECT_EQ(state.currentPage, holder.readable ? 1 : 0);
    other.Reset();
    EXPECT_TRUE(StepAndReadPage(state, +1).has_value());
    EXPECT_EQ(state.currentPage, holder.readable ? 2 : 1);
  }
}

// While the viewer holds a file for the moment of a page read, another program's open to append
// (sharing it for reading, as loggers do), its rename and its delete all succeed; the page read
// still gets its bytes, and once the file is gone from its name the next read fails as for any
// file deleted while shown.
TEST(SharingTest, AnotherProgramWritesRenamesOrDeletesTheFileWhileAPageIsRead) {
  const std::vector<std::uint8_t> content = Pattern(3 * PAGE_SIZE);
  const struct {
    const char* what;
    bool (*act)(const std::string& path, const std::string& elsewhere);
    bool goneFromItsName;
  } cases[] = {
      {"opened to append, shared for reading",
       [](const std::string& path, const std::string&) {
         const FileHandle writer = Hold(path, FILE_APPEND_DATA, FILE_SHARE_READ);
         if (!writer.IsValid()) return false;
         DWORD written = 0;
         return WriteFile(reinterpret_cast<HANDLE>(writer.Get()), "appended", 8, &written,
                          nullptr) != 0 &&
                written == 8;
       },
       false},
      {"renamed",
       [](const std::string& path, const std::string& elsewhere) {
         return MoveFileA(path.c_str(), elsewhere.c_str()) != 0;
       },
       true},
      {"deleted",
       [](const std::string& path, const std::string&) { return DeleteFileA(path.c_str()) != 0; },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir.Write("shown.bin", content);
    const std::string elsewhere = dir.File("moved.bin");
    ViewerState state;
    ASSERT_TRUE(OpenDocument(state, path));
    {
      const FileHandle reading = OpenFileForReading(path);
      ASSERT_TRUE(reading.IsValid());
      EXPECT_TRUE(c.act(path, elsewhere)) << "error " << GetLastError();
      std::vector<std::uint8_t> page(PAGE_SIZE);
      EXPECT_EQ(ReadFileAt(reading, PAGE_SIZE, page.data(), PAGE_SIZE), PAGE_SIZE);
      EXPECT_TRUE(std::equal(page.begin(), page.end(), content.begin() + PAGE_SIZE));
    }
    EXPECT_EQ(StepAndReadPage(state, +1).has_value(), !c.goneFromItsName);
    EXPECT_EQ(state.currentPage, c.goneFromItsName ? 0 : 1);
  }
}

}  // namespace
