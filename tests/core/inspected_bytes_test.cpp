#include "core/inspected_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/paging.h"
#include "tests/support/page_geometry.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"

namespace {

using testpage::PAGE_SIZE;

// The file's bytes and the page on the screen differ in every byte, so that each result shows
// where its bytes came from: the page shown, or the file.
constexpr std::uint8_t PAGE_MARK = 0xA0;

std::vector<std::uint8_t> FileBytes(std::size_t length) { return testfiles::Pattern(length); }

// Page `page` as the screen holds it for the file: `delivered` bytes, each the file's byte with the
// page's mark, and past them a byte no file byte is, where a value made up of bytes that are not
// there would show it.
PageBuffer ShownPage(const std::vector<std::uint8_t>& file, std::int64_t page, int delivered) {
  PageBuffer shown;
  shown.bytes.fill(0xEE);
  shown.delivered = delivered;
  for (int i = 0; i < delivered; ++i) {
    shown.bytes[static_cast<std::size_t>(i)] =
        file[static_cast<std::size_t>(page * PAGE_SIZE + i)] ^ PAGE_MARK;
  }
  return shown;
}

ViewerState Document(const std::string& path, std::int64_t length, std::int64_t page) {
  ViewerState state;
  state.loadedPath = path;
  state.fileLength = length;
  state.lastPage = LastPageForLength(length);
  state.currentPage = page;
  return state;
}

enum class From { PAGE, FILE };

std::vector<std::uint8_t> Expected(const std::vector<std::uint8_t>& file, std::int64_t first,
                                   int count, From from) {
  std::vector<std::uint8_t> bytes(8, 0);
  for (int i = 0; i < count; ++i) {
    const std::uint8_t byte = file[static_cast<std::size_t>(first + i)];
    bytes[static_cast<std::size_t>(i)] = from == From::PAGE ? byte ^ PAGE_MARK : byte;
  }
  return bytes;
}

std::vector<std::uint8_t> BytesOf(const InspectedBytes& inspected) {
  return std::vector<std::uint8_t>(inspected.bytes, inspected.bytes + 8);
}

TEST(InspectBytesTest, TakesThePagesBytesWhileItHoldsThemAndReadsTheFileForMore) {
  // Two whole pages and 40 bytes: page 1 is full, page 2 holds the file's end.
  const std::int64_t length = 2 * PAGE_SIZE + 40;
  const std::vector<std::uint8_t> file = FileBytes(static_cast<std::size_t>(length));
  TempDir directory;
  const std::string path = directory.Write("bytes.bin", file);
  struct Case {
    const char* what;
    std::int64_t page;
    std::int64_t first;
    int available;
    From from;
  };
  const std::int64_t page1 = PAGE_SIZE;
  const Case cases[] = {
      {"inside the page", 1, page1 + 17, 8, From::PAGE},
      {"the page's first byte", 1, page1, 8, From::PAGE},
      {"ending on the page's last byte", 1, page1 + PAGE_SIZE - 8, 8, From::PAGE},
      {"one byte past the page", 1, page1 + PAGE_SIZE - 7, 8, From::FILE},
      {"the page's last byte", 1, page1 + PAGE_SIZE - 1, 8, From::FILE},
      {"the caret after the page's last byte", 1, page1 + PAGE_SIZE, 8, From::FILE},
      {"three bytes before the file's end", 2, length - 3, 3, From::PAGE},
      {"the file's last byte", 2, length - 1, 1, From::PAGE},
      {"the caret after the file's last byte", 2, length, 0, From::PAGE},
      {"eight bytes before the file's end", 2, length - 8, 8, From::PAGE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int delivered =
        static_cast<int>(std::min<std::int64_t>(PAGE_SIZE, length - c.page * PAGE_SIZE));
    const InspectedBytes inspected = InspectBytes(Document(path, length, c.page),
                                                  ShownPage(file, c.page, delivered), c.first, 5);
    EXPECT_EQ(inspected.first, c.first);
    EXPECT_EQ(inspected.length, 5);
    EXPECT_EQ(inspected.available, c.available);
    EXPECT_FALSE(inspected.restUnreadable);
    EXPECT_EQ(BytesOf(inspected), Expected(file, c.first, c.available, c.from));
  }
}

TEST(InspectBytesTest, AFileThatHasBecomeShorterGivesOnlyTheBytesItStillHas) {
  // The document was measured at 1000 bytes; the file holds 900 now, and its last page was read
  // since: it delivered the 4 bytes left on it, 4 fewer than a value from its first byte needs.
  const std::vector<std::uint8_t> before = FileBytes(1000);
  TempDir directory;
  const std::string path = directory.Write(
      "shrunk.bin", std::vector<std::uint8_t>(before.begin(), before.begin() + 900));
  const std::int64_t page = 2;
  const PageBuffer shown = ShownPage(before, page, 900 - 2 * PAGE_SIZE);
  const InspectedBytes inspected = InspectBytes(Document(path, 1000, page), shown, 896, 0);
  EXPECT_EQ(inspected.available, 4);
  EXPECT_FALSE(inspected.restUnreadable);  // the file's end, not a failed read
  EXPECT_EQ(BytesOf(inspected), Expected(before, 896, 4, From::FILE));
}

// The file holds bytes past the page, but they cannot be read: the result says so rather than
// that the file ends there.
TEST(InspectBytesTest, AFileThatCannotBeReadLeavesOnlyThePagesBytes) {
  const std::vector<std::uint8_t> file = FileBytes(3 * PAGE_SIZE);
  TempDir directory;
  const std::string gone = directory.File("gone.bin");
  const std::int64_t first = PAGE_SIZE - 3;
  const InspectedBytes inspected =
      InspectBytes(Document(gone, 3 * PAGE_SIZE, 0), ShownPage(file, 0, PAGE_SIZE), first, 0);
  EXPECT_EQ(inspected.available, 3);
  EXPECT_TRUE(inspected.restUnreadable);
  EXPECT_EQ(BytesOf(inspected), Expected(file, first, 3, From::PAGE));
}

TEST(InspectBytesTest, AnEmptyFileHasNoBytesToRead) {
  TempDir directory;
  const std::string path = directory.Write("empty.bin", {});
  PageBuffer shown;
  shown.delivered = 0;
  const InspectedBytes inspected = InspectBytes(Document(path, 0, 0), shown, 0, 0);
  EXPECT_EQ(inspected.first, 0);
  EXPECT_EQ(inspected.length, 0);
  EXPECT_EQ(inspected.available, 0);
  EXPECT_EQ(BytesOf(inspected), std::vector<std::uint8_t>(8, 0));
}

}  // namespace
