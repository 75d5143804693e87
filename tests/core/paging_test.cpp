#include "core/paging.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "base/file.h"
#include "core/page_renderer.h"
#include "core/readout_text.h"
#include "core/selection_mapping.h"
#include "tests/support/expected_readout.h"
#include "tests/support/page_geometry.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using testfiles::Pattern;
// The tests' own page, not the product's constants.
using testpage::BYTES_PER_LINE;
using testpage::LINES_PER_PAGE;
using testpage::PAGE_SIZE;

// Pages 0 to 2, the last of 104 bytes, the standard three-page file.
constexpr std::int64_t THREE_PAGES_LENGTH = testpage::THREE_PAGES.length;

// The lines that `bytes` bytes from the start of a page take, the last one short where they end
// inside it.
constexpr std::size_t LinesOf(int bytes) {
  return static_cast<std::size_t>((bytes + BYTES_PER_LINE - 1) / BYTES_PER_LINE);
}

TEST(LastPageTest, FollowsTheSinglePrecisionRuleBelowTwoGigabytes) {
  const struct {
    std::int64_t length;
    std::int64_t lastPage;
  } cases[] = {
      {0, 0},
      {1, 0},
      {PAGE_SIZE - 1, 0},
      {PAGE_SIZE, 1},
      {PAGE_SIZE + 1, 1},
      {THREE_PAGES_LENGTH, 2},
      // Worked out for a page of 16 x 28 bytes: where the single-precision rule gives a page more.
      {29360574, 65536},
      {29360575, 65537},            // 65536.9978 lies nearer 65537 than 65536.9922
      {2147483072 - 112, 4793489},  // 0.75 of a page short of 4793489 * 448: a tie, to even
      {2147483072 - 113, 4793488},
      {2147483647, 4793490},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastPageForLength(c.length), c.lastPage) << c.length;
  }
}

TEST(LastPageTest, MatchesARealFloatOverASweepOfLengths) {
  std::int64_t compared = 0;
  auto expectSame = [&compared](std::int64_t length) {
    ++compared;
    const std::int64_t expected = testpage::LastPageOf(length);
    if (LastPageForLength(length) != expected) {
      ADD_FAILURE() << "length " << length << ": " << LastPageForLength(length) << " instead of "
                    << expected;
      return false;
    }
    return true;
  };
  // Every length up to 3 MB, then around every multiple of a page along a geometric ladder up to
  // 2^31, and every length of the last megabyte below 2^31.
  for (std::int64_t length = 0; length < 3000000; ++length) {
    if (!expectSame(length)) return;
  }
  for (double page = 6000; page < (std::int64_t{1} << 31) / PAGE_SIZE; page *= 1.0007) {
    const std::int64_t multiple = static_cast<std::int64_t>(page) * PAGE_SIZE;
    for (std::int64_t length = multiple - 120; length <= multiple + 2; ++length) {
      if (!expectSame(length)) return;
    }
  }
  for (std::int64_t length = (std::int64_t{1} << 31) - (1 << 20); length < (std::int64_t{1} << 31);
       ++length) {
    if (!expectSame(length)) return;
  }
  EXPECT_GT(compared, 4000000);
}

TEST(LastPageTest, IsTheExactQuotientFromTwoGigabytesOn) {
  const struct {
    std::int64_t length;
    std::int64_t lastPage;
  } cases[] = {
      // Worked out for a page of 16 x 28 bytes.
      {std::int64_t{1} << 31, 4793490},
      {(std::int64_t{1} << 31) + 447, 4793491},  // a float would give the next page, 4793491.5
      {(std::int64_t{1} << 32) + 5, 9586980},
      {std::int64_t{1} << 40, 2454267026},
      // Whole multiples of a page: the last page starts at the end of the file.
      {std::int64_t{PAGE_SIZE} * 4793491, 4793491},
      {std::int64_t{PAGE_SIZE} * 4793491 - 1, 4793490},
      {std::int64_t{PAGE_SIZE} * 9586981, 9586981},
      {std::int64_t{PAGE_SIZE} * 2454267027, 2454267027},
      {INT64_MAX, INT64_MAX / PAGE_SIZE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastPageForLength(c.length), c.lastPage) << c.length;
  }
}

TEST(StepPageTest, WrapsAroundAtEitherEnd) {
  const struct {
    std::int64_t lastPage, currentPage, delta, expected;
  } cases[] = {
      {5, 5, +1, 0},
      {5, 4, +1, 5},
      {5, 0, -1, 5},
      {5, 1, -1, 0},
      {1, 0, +1, 1},
      {1, 1, +1, 0},
      {5, 2, +1, 3},
      {5, 2, -1, 1},
      {5, 2, 0, 2},
      {0, 0, +1, 0},
      {0, 0, -1, 0},
      {0, 0, 0, 0},
      // Deltas no caller passes: the page still lands inside 0..lastPage, without overflow.
      {5, 5, INT64_MAX, 5},
      {5, 0, INT64_MAX, 0},
      {5, 0, INT64_MIN, 5},
      {INT64_MAX / PAGE_SIZE, INT64_MAX / PAGE_SIZE, +1, 0},
  };
  for (const auto& c : cases) {
    ViewerState state;
    state.lastPage = c.lastPage;
    state.currentPage = c.currentPage;
    StepPage(state, c.delta);
    EXPECT_EQ(state.currentPage, c.expected)
        << "page " << c.currentPage << " of " << c.lastPage << ", step " << c.delta;
  }
}

void ExpectSameState(const ViewerState& actual, const ViewerState& expected) {
  EXPECT_EQ(actual.currentPath, expected.currentPath);
  EXPECT_EQ(actual.loadedPath, expected.loadedPath);
  EXPECT_EQ(actual.fileLength, expected.fileLength);
  EXPECT_EQ(actual.currentPage, expected.currentPage);
  EXPECT_EQ(actual.lastPage, expected.lastPage);
  EXPECT_EQ(actual.focusedPane, expected.focusedPane);
  EXPECT_EQ(actual.paneColors[0], expected.paneColors[0]);
  EXPECT_EQ(actual.paneColors[1], expected.paneColors[1]);
}

std::vector<std::uint8_t> BytesOf(const PageBuffer& buffer) {
  return std::vector<std::uint8_t>(buffer.bytes.begin(), buffer.bytes.end());
}

// What page `page` of a Pattern file of `length` bytes must read: its bytes, then zeros.
std::vector<std::uint8_t> ExpectedPage(std::int64_t page, std::int64_t length) {
  const std::vector<std::uint8_t> file = Pattern(static_cast<std::size_t>(length));
  std::vector<std::uint8_t> bytes(PAGE_SIZE, 0);
  for (int k = 0; k < PAGE_SIZE && page * PAGE_SIZE + k < length; ++k) {
    bytes[k] = file[static_cast<std::size_t>(page * PAGE_SIZE + k)];
  }
  return bytes;
}

TEST(DocumentLifecycleTest, NothingLoadedLoadedAndReset) {
  TempDir dir;
  const std::string path = dir.Write("three.bin", Pattern(THREE_PAGES_LENGTH));
  ViewerState state;
  state.currentPath = "start";
  int pane = 0;
  state.focusedPane = &pane;
  state.paneColors[0] = PANE_COLORS[0];
  state.paneColors[1] = PANE_COLORS[1];

  // Nothing loaded.
  EXPECT_FALSE(DocumentLoaded(state));
  StepPage(state, +1);
  EXPECT_EQ(state.currentPage, 0);
  EXPECT_FALSE(ReadPage(state).has_value());

  // Loaded: the numbers of the file, page 0, the path; currentPath is not OpenDocument's.
  ASSERT_TRUE(OpenDocument(state, path));
  EXPECT_EQ(state.fileLength, THREE_PAGES_LENGTH);
  EXPECT_EQ(state.lastPage, 2);
  EXPECT_EQ(state.currentPage, 0);
  EXPECT_EQ(state.loadedPath, path);
  EXPECT_EQ(state.currentPath, "start");
  EXPECT_TRUE(DocumentLoaded(state));
  for (std::int64_t page : {0, 1, 2}) {
    state.currentPage = page;
    const std::optional<PageBuffer> buffer = ReadPage(state);
    ASSERT_TRUE(buffer.has_value());
    EXPECT_EQ(BytesOf(*buffer), ExpectedPage(page, THREE_PAGES_LENGTH)) << "page " << page;
    EXPECT_EQ(buffer->delivered, page < 2 ? PAGE_SIZE : THREE_PAGES_LENGTH - 2 * PAGE_SIZE)
        << "page " << page;
  }
  // A page past the end reads nothing and stays zero.
  state.currentPage = 3;
  const std::optional<PageBuffer> pastEnd = ReadPage(state);
  ASSERT_TRUE(pastEnd.has_value());
  EXPECT_EQ(BytesOf(*pastEnd), std::vector<std::uint8_t>(PAGE_SIZE, 0));
  EXPECT_EQ(pastEnd->delivered, 0);

  // Opening another document starts it at page 0.
  state.currentPage = 2;
  const std::string other = dir.Write("other.bin", Pattern(PAGE_SIZE));
  ASSERT_TRUE(OpenDocument(state, other));
  EXPECT_EQ(state.currentPage, 0);
  EXPECT_EQ(state.lastPage, 1);
  EXPECT_EQ(state.fileLength, PAGE_SIZE);

  // Reset: the program's directory in both paths, the numbers 0, the pane and colours kept.
  state.currentPage = 1;
  ResetDocument(state);
  EXPECT_EQ(state.currentPath, ProgramDirectory());
  EXPECT_EQ(state.loadedPath, ProgramDirectory());
  EXPECT_EQ(state.fileLength, 0);
  EXPECT_EQ(state.currentPage, 0);
  EXPECT_EQ(state.lastPage, 0);
  EXPECT_EQ(state.focusedPane, &pane);
  EXPECT_EQ(state.paneColors[0], PANE_COLORS[0]);
  EXPECT_EQ(state.paneColors[1], PANE_COLORS[1]);
  EXPECT_FALSE(DocumentLoaded(state));
  StepPage(state, +1);
  EXPECT_EQ(state.currentPage, 0);
  EXPECT_FALSE(ReadPage(state).has_value());
}

TEST(DocumentLifecycleTest, AnEmptyFileHasOnePageOfZeros) {
  TempDir dir;
  ViewerState state;
  ASSERT_TRUE(OpenDocument(state, dir.Write("empty.bin", {})));
  EXPECT_TRUE(DocumentLoaded(state));
  EXPECT_EQ(state.fileLength, 0);
  EXPECT_EQ(state.lastPage, 0);
  for (std::int64_t delta : {+1, -1}) {
    StepPage(state, delta);
    EXPECT_EQ(state.currentPage, 0);
  }
  const std::optional<PageBuffer> buffer = ReadPage(state);
  ASSERT_TRUE(buffer.has_value());
  EXPECT_EQ(BytesOf(*buffer), std::vector<std::uint8_t>(PAGE_SIZE, 0));
}

// Every path that cannot be opened leaves a document loaded before at its page and numbers.
TEST(DocumentLifecycleTest, AFailedOpenLeavesThePreviousDocument) {
  TempDir dir;
  const std::string loaded = dir.Write("loaded.bin", Pattern(5 * PAGE_SIZE + 1));
  std::filesystem::create_directory(dir.File("folder"));
  ViewerState state;
  ASSERT_TRUE(OpenDocument(state, loaded));
  state.currentPage = 3;
  const ViewerState before = state;
  const std::string paths[] = {
      "",
      dir.File("missing.bin"),
      dir.File("folder"),
      dir.Path(),
#ifdef _WIN32
      "NUL",
      "C:\\",
#else
      "/dev/null",
      "/",
#endif
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE("'" + path + "'");
    EXPECT_FALSE(OpenDocument(state, path));
    ExpectSameState(state, before);
  }
  const std::optional<PageBuffer> buffer = ReadPage(state);
  ASSERT_TRUE(buffer.has_value());
  EXPECT_EQ(BytesOf(*buffer), ExpectedPage(3, 5 * PAGE_SIZE + 1));
}

TEST(DocumentOnDiskTest, DeletedAfterOpeningTheStepMovesOnAndTheReadFails) {
  TempDir dir;
  const std::string path = dir.Write("doomed.bin", Pattern(6 * PAGE_SIZE - 1));
  ViewerState state;
  ASSERT_TRUE(OpenDocument(state, path));
  ASSERT_EQ(state.lastPage, 5);
  state.currentPage = 2;
  ASSERT_TRUE(ReadPage(state).has_value());
  ASSERT_TRUE(std::filesystem::remove(path));
  StepPage(state, +1);
  EXPECT_EQ(state.currentPage, 3);
  EXPECT_FALSE(ReadPage(state).has_value());
  EXPECT_EQ(state.currentPage, 3);
}

// The page step the window takes: a page that cannot be read leaves the number on the page still
// shown, so that the position readout never names a page that is not on the screen; once the
// file is back, paging goes on from there.
TEST(DocumentOnDiskTest, AStepWhoseReadFailsKeepsThePageShown) {
  TempDir dir;
  const std::vector<std::uint8_t> content = Pattern(6 * PAGE_SIZE - 1);
  const std::string path = dir.Write("away.bin", content);
  ViewerState state;
  ASSERT_TRUE(OpenDocument(state, path));
  ASSERT_TRUE(StepAndReadPage(state, +1).has_value());
  ASSERT_TRUE(StepAndReadPage(state, +1).has_value());
  ASSERT_EQ(state.currentPage, 2);
  ASSERT_TRUE(std::filesystem::remove(path));
  for (std::int64_t delta : {+1, -1, 0, +1}) {
    EXPECT_FALSE(StepAndReadPage(state, delta).has_value());
    EXPECT_EQ(state.currentPage, 2) << "after a step of " << delta;
  }
  dir.Write("away.bin", content);
  const std::optional<PageBuffer> next = StepAndReadPage(state, +1);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(state.currentPage, 3);
  EXPECT_EQ(BytesOf(*next), ExpectedPage(3, 6 * PAGE_SIZE - 1));
  // The wrap-around still holds for a step that succeeds.
  state.currentPage = 5;
  ASSERT_TRUE(StepAndReadPage(state, +1).has_value());
  EXPECT_EQ(state.currentPage, 0);
}

// Forward through the whole document reads every page in turn, the last one included, and then
// wraps to the first; Back walks the same pages the other way round.
TEST(DocumentOnDiskTest, ForwardReachesTheLastPageAndWrapsFromIt) {
  TempDir dir;
  const struct {
    std::int64_t length;
    std::int64_t lastPage;
  } cases[] = {{4 * PAGE_SIZE + 10, 4}, {4 * PAGE_SIZE, 4}, {PAGE_SIZE - 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length));
    ViewerState state;
    ASSERT_TRUE(OpenDocument(state, dir.Write("walk-" + std::to_string(c.length) + ".bin",
                                              Pattern(static_cast<std::size_t>(c.length)))));
    ASSERT_EQ(state.lastPage, c.lastPage);
    for (const std::int64_t delta : {+1, -1}) {
      std::vector<std::int64_t> expected;
      for (std::int64_t k = 1; k <= c.lastPage + 1; ++k) {
        const std::int64_t page = delta > 0 ? k : c.lastPage + 1 - k;
        expected.push_back(page > c.lastPage ? 0 : page);
      }
      std::vector<std::int64_t> visited;
      for (std::int64_t k = 0; k <= c.lastPage; ++k) {
        const std::optional<PageBuffer> buffer = StepAndReadPage(state, delta);
        ASSERT_TRUE(buffer.has_value());
        visited.push_back(state.currentPage);
        EXPECT_EQ(BytesOf(*buffer), ExpectedPage(state.currentPage, c.length))
            << "page " << state.currentPage;
      }
      EXPECT_EQ(visited, expected) << "stepping " << delta;
      EXPECT_EQ(state.currentPage, 0);
    }
  }
}

// A file that opens as a regular file of length 0 and fails every read with EIO: this process's
// own memory, read at addresses below the lowest one a program may map (the first 146 pages lie
// below 64 KiB). Under Wine, through the drive that maps the Unix root, ReadFile fails there with
// ERROR_NOT_READY, as on a drive that is not ready.
#ifdef _WIN32
constexpr const char* FAILING_READS = "Z:\\proc\\self\\mem";
#else
constexpr const char* FAILING_READS = "/proc/self/mem";
#endif

// A read error is a failed read, not a short or empty page: ReadPage fails as it does for a file
// that cannot be opened, and the step keeps the page that is on the screen.
TEST(DocumentOnDiskTest, AReadErrorFailsThePageAndTheStepKeepsThePageShown) {
  ViewerState failing;
  ASSERT_TRUE(OpenDocument(failing, FAILING_READS)) << FAILING_READS;
  EXPECT_FALSE(ReadPage(failing).has_value());

  TempDir dir;
  ViewerState state;
  ASSERT_TRUE(OpenDocument(state, dir.Write("failing.bin", Pattern(6 * PAGE_SIZE - 1))));
  ASSERT_TRUE(StepAndReadPage(state, +1).has_value());
  ASSERT_TRUE(StepAndReadPage(state, +1).has_value());
  ASSERT_EQ(state.currentPage, 2);
  // From here on every read of the document fails, as on a drive that has stopped answering.
  state.loadedPath = FAILING_READS;
  for (const std::int64_t delta : {+1, -1, 0}) {
    EXPECT_FALSE(StepAndReadPage(state, delta).has_value());
    EXPECT_EQ(state.currentPage, 2) << "after a step of " << delta;
  }
  EXPECT_EQ(state.lastPage, 5);
}

TEST(DocumentOnDiskTest, CutShortAfterOpeningAPageShowsOnlyTheBytesLeft) {
  TempDir dir;
  const std::string path = dir.Write("shrinking.bin", Pattern(THREE_PAGES_LENGTH));
  ViewerState state;
  ASSERT_TRUE(OpenDocument(state, path));
  testfiles::WriteBytes(path, Pattern(100));
  EXPECT_EQ(state.lastPage, 2);
  EXPECT_EQ(state.fileLength, THREE_PAGES_LENGTH);
  const std::optional<PageBuffer> first = ReadPage(state);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(BytesOf(*first), ExpectedPage(0, 100));
  EXPECT_EQ(first->delivered, 100);
  // The page ends with the hundredth byte, and no zeros after it.
  const PageDocument document =
      RenderPage(*first, state.currentPage, state.fileLength, PANE_COLORS);
  EXPECT_EQ(document.offsetLabels.size(), LinesOf(100));
  EXPECT_EQ(document.charRtf.substr(document.charRtf.size() - 17), "\\'A3\\'AA\\'B1\\'B8}");
  // The next page has no byte left at all: it shows as an empty page does.
  StepPage(state, +1);
  const std::optional<PageBuffer> second = ReadPage(state);
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(second->delivered, 0);
  EXPECT_TRUE(
      RenderPage(*second, state.currentPage, state.fileLength, PANE_COLORS).offsetLabels.empty());
  EXPECT_EQ(state.lastPage, 2);
}

TEST(DocumentOnDiskTest, GrownAfterOpeningThePagesStayThoseOfTheOldLength) {
  TempDir dir;
  const std::string path = dir.Write("growing.bin", Pattern(100));
  ViewerState state;
  ASSERT_TRUE(OpenDocument(state, path));
  testfiles::WriteBytes(path, Pattern(THREE_PAGES_LENGTH));
  StepPage(state, +1);
  EXPECT_EQ(state.currentPage, 0);
  const std::optional<PageBuffer> buffer = ReadPage(state);
  ASSERT_TRUE(buffer.has_value());
  EXPECT_EQ(BytesOf(*buffer), ExpectedPage(0, THREE_PAGES_LENGTH));
  // The renderer stops at the old end, after 100 bytes.
  const PageDocument document =
      RenderPage(*buffer, state.currentPage, state.fileLength, PANE_COLORS);
  EXPECT_EQ(document.offsetLabels.size(), LinesOf(100));
  EXPECT_EQ(document.charRtf.substr(document.charRtf.size() - 17), "\\'A3\\'AA\\'B1\\'B8}");
}

// Sparse files around the 32-bit limits; each takes one block of disk.
TEST(LargeFileTest, TheLastPageShowsTheLastByteAtItsPosition) {
  const struct {
    std::int64_t length;
    std::int64_t lastPage;
    std::size_t labels;
    const char* firstLabel;
    const char* lastLabel;
    std::int32_t lastByteLine, lastByteColumn;
    const char* hexTail;
  } cases[] = {
      // Worked out for a page of 16 x 28 bytes.
      {(std::int64_t{1} << 31) - 1, 4793490, 8, "7FFFFF80", "7FFFFFF0", 7, 14, "\\cf2 AB }"},
      {std::int64_t{1} << 31, 4793490, 8, "7FFFFF80", "7FFFFFF0", 7, 15, "\\cf1 AB }"},
      {(std::int64_t{1} << 32) + 5, 9586980, 17, "FFFFFF00", "100000000", 16, 4, "\\cf2 AB }"},
      {std::int64_t{1} << 40, 2454267026, 8, "FFFFFFFF80", "FFFFFFFFF0", 7, 15, "\\cf1 AB }"},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length));
    const std::string path = dir.File("large-" + std::to_string(c.length) + ".bin");
    testfiles::WriteSparse(path, c.length, 0xAB);
    EXPECT_EQ(QueryFileSize(path), c.length);
    ViewerState state;
    ASSERT_TRUE(OpenDocument(state, path));
    EXPECT_EQ(state.fileLength, c.length);
    EXPECT_EQ(state.lastPage, c.lastPage);
    StepPage(state, -1);
    ASSERT_EQ(state.currentPage, c.lastPage);
    const std::optional<PageBuffer> buffer = ReadPage(state);
    ASSERT_TRUE(buffer.has_value());
    const int lastIndex = c.lastByteLine * BYTES_PER_LINE + c.lastByteColumn;
    EXPECT_EQ(buffer->bytes[lastIndex], 0xAB);
    EXPECT_EQ(buffer->bytes[lastIndex - 1], 0x00);

    const PageDocument document =
        RenderPage(*buffer, state.currentPage, state.fileLength, PANE_COLORS);
    ASSERT_EQ(document.offsetLabels.size(), c.labels);
    EXPECT_EQ(document.offsetLabels.front(), c.firstLabel);
    EXPECT_EQ(document.offsetLabels.back(), c.lastLabel);
    EXPECT_TRUE(document.hexRtf.ends_with(c.hexTail));
    EXPECT_TRUE(document.charRtf.ends_with("\\'01\\'AB}"));

    // The caret on the last byte in either pane names the file's last position.
    const std::int32_t hexCaret =
        testpage::HEX_LINE_POSITIONS * c.lastByteLine + 3 * c.lastByteColumn + 1;
    const std::int32_t charCaret =
        testpage::CHAR_LINE_POSITIONS * c.lastByteLine + c.lastByteColumn;
    EXPECT_EQ(BytePosition(true, hexCaret, c.lastByteLine, state.currentPage), c.length - 1);
    EXPECT_EQ(BytePosition(false, charCaret, c.lastByteLine, state.currentPage), c.length - 1);
    EXPECT_EQ(PositionText(state.currentPage, state.lastPage, c.length - 1),
              ExpectedReadout(c.lastPage, c.lastPage, c.length - 1));

    // Forward from the last page wraps to the first, which reads the file's start.
    StepPage(state, +1);
    EXPECT_EQ(state.currentPage, 0);
    std::filesystem::remove(path);
  }
}

// Sparse files from 2 GiB on whose length is a whole multiple of a page: the last page starts at
// the end of the file and holds none of its bytes. Back from page 0 reaches it, and Back again
// reaches the page that ends with the file's last byte.
TEST(LargeFileTest, AWholeNumberOfPagesEndsWithAnEmptyLastPage) {
  const struct {
    std::int64_t pages;
  } cases[] = {
      {4793491},     // just past 2 GiB
      {9586981},     // just past 4 GiB
      {2454267026},  // near 1 TiB
  };
  TempDir dir;
  for (const auto& c : cases) {
    const std::int64_t length = c.pages * PAGE_SIZE;
    SCOPED_TRACE("length " + std::to_string(length));
    const std::string path = dir.File("whole-" + std::to_string(c.pages) + ".bin");
    testfiles::WriteSparse(path, length, 0xAB);
    EXPECT_EQ(QueryFileSize(path), length);
    ViewerState state;
    ASSERT_TRUE(OpenDocument(state, path));
    EXPECT_EQ(state.fileLength, length);
    EXPECT_EQ(state.lastPage, c.pages);

    const std::optional<PageBuffer> last = StepAndReadPage(state, -1);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(state.currentPage, c.pages);
    EXPECT_EQ(last->delivered, 0);
    EXPECT_EQ(BytesOf(*last), std::vector<std::uint8_t>(PAGE_SIZE, 0));
    EXPECT_TRUE(
        RenderPage(*last, state.currentPage, state.fileLength, PANE_COLORS).offsetLabels.empty());

    const std::optional<PageBuffer> full = StepAndReadPage(state, -1);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(state.currentPage, c.pages - 1);
    EXPECT_EQ(full->delivered, PAGE_SIZE);
    EXPECT_EQ(full->bytes[PAGE_SIZE - 1], 0xAB);
    EXPECT_EQ(full->bytes[PAGE_SIZE - 2], 0x00);
    const PageDocument document =
        RenderPage(*full, state.currentPage, state.fileLength, PANE_COLORS);
    ASSERT_EQ(document.offsetLabels.size(), std::size_t{LINES_PER_PAGE});
    EXPECT_EQ(document.offsetLabels.back(), testpage::OffsetLabel(length - BYTES_PER_LINE));

    // Forward from the empty last page wraps to the first.
    ASSERT_TRUE(StepAndReadPage(state, +1).has_value());
    ASSERT_TRUE(StepAndReadPage(state, +1).has_value());
    EXPECT_EQ(state.currentPage, 0);
    std::filesystem::remove(path);
  }
}

TEST(ProgramDirectoryTest, DirectoryOfPathKeepsEverythingUpToTheLastSeparator) {
  const struct {
    const char* path;
    const char* directory;
  } cases[] = {
      {"C:\\Tools\\viewer.exe", "C:\\Tools\\"},
      {"C:\\viewer.exe", "C:\\"},
      {"/opt/orvane/viewer", "/opt/orvane/"},
      {"C:\\Mixed/forward\\back/viewer.exe", "C:\\Mixed/forward\\back/"},
      {"C:\\Tools\\", "C:\\Tools\\"},
      {"viewer.exe", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DirectoryOfPath(c.path), c.directory) << c.path;
  }
}

TEST(ProgramDirectoryTest, NamesTheDirectoryOfTheTestBinary) {
  const std::string directory = ProgramDirectory();
  ASSERT_FALSE(directory.empty());
  const char last = directory.back();
  EXPECT_TRUE(last == '\\' || last == '/') << directory;
  EXPECT_EQ(QueryFileSize(directory), -2) << directory;
#ifdef _WIN32
  const std::string binary = directory + "core_tests.exe";
#else
  const std::string binary = directory + "core_tests";
#endif
  EXPECT_GT(QueryFileSize(binary), 0) << binary;
}

}  // namespace
