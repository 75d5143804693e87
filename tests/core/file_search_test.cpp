#include "core/file_search.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int64_t TWO_TO_32 = std::int64_t{1} << 32;
const Bytes NEEDLE = {'a', 'b', 'c'};

// `length` filler bytes ('.') with `pattern` written at each of `at`.
Bytes FileWith(std::int64_t length, const Bytes& pattern, const std::vector<std::int64_t>& at) {
  Bytes bytes(static_cast<std::size_t>(length), '.');
  for (const std::int64_t offset : at) {
    for (std::size_t j = 0; j < pattern.size(); ++j) {
      bytes[static_cast<std::size_t>(offset) + j] = pattern[j];
    }
  }
  return bytes;
}

struct Outcome {
  SearchStatus status;
  std::int64_t hit;
};

Outcome Search(const std::string& path, const Bytes& pattern, bool matchCase, bool backward,
               std::int64_t length, std::int64_t origin, std::int64_t blockSize) {
  const FileHandle file = OpenFileForReading(path);
  EXPECT_TRUE(file.IsValid()) << path;
  FileSearch search = StartFileSearch(pattern, matchCase, backward, length, origin, blockSize);
  const SearchStatus status = SearchWholeFile(search, file);
  return {status, status == SearchStatus::FOUND ? search.hit : -1};
}

// The tests' own statement of the order: forwards the places origin, origin + 1, ... to the last,
// then 0 on up to origin - 1; backwards origin - 1 down to 0, then the last down to origin. The
// first planted place in that order is the hit.
std::optional<std::int64_t> FirstInOrder(const std::vector<std::int64_t>& planted,
                                         std::int64_t places, std::int64_t origin, bool backward) {
  for (std::int64_t step = 0; step < places; ++step) {
    const std::int64_t place =
        backward ? ((origin - 1 - step) % places + places) % places : (origin + step) % places;
    for (const std::int64_t at : planted) {
      if (at == place) return place;
    }
  }
  return std::nullopt;
}

TEST(FileSearchTest, FindsEachHitInTheOrderOfTheSearchWhateverTheBlocks) {
  // Two hits at every pair of places of a short file, from several origins, in blocks smaller
  // than, as large as and larger than the pattern: hits start, end and lie across every block
  // edge, at the first and the last byte, before, at and after the origin.
  TempDir dir;
  constexpr std::int64_t LENGTH = 23;
  const std::int64_t places = LENGTH - static_cast<std::int64_t>(NEEDLE.size()) + 1;
  int file = 0;
  for (std::int64_t first = 0; first < places; ++first) {
    for (std::int64_t second = first + 3; second < places; second += 4) {
      const std::vector<std::int64_t> planted = {first, second};
      const std::string path =
          dir.Write("two-" + std::to_string(file++) + ".bin", FileWith(LENGTH, NEEDLE, planted));
      for (const std::int64_t blockSize : {1, 2, 3, 5, 8, 64}) {
        for (const std::int64_t origin : {std::int64_t{0}, first, first + 1, second, places - 1}) {
          for (const bool backward : {false, true}) {
            const Outcome outcome = Search(path, NEEDLE, true, backward, LENGTH, origin, blockSize);
            const std::optional<std::int64_t> expected =
                FirstInOrder(planted, places, origin, backward);
            ASSERT_EQ(outcome.status, SearchStatus::FOUND);
            EXPECT_EQ(outcome.hit, *expected)
                << "hits at " << first << " and " << second << ", block " << blockSize
                << ", origin " << origin << (backward ? ", backwards" : ", forwards");
          }
        }
      }
    }
  }
}

TEST(FileSearchTest, GoesRoundToTheHitWhereItBegan) {
  // The only hit lies at the place the search began (forwards) or just before it (backwards):
  // it is the last place the search looks at, after going round the whole file.
  TempDir dir;
  const std::string path = dir.Write("one.bin", FileWith(1000, NEEDLE, {500}));
  for (const std::int64_t blockSize : {std::int64_t{7}, SEARCH_BLOCK_SIZE}) {
    EXPECT_EQ(Search(path, NEEDLE, true, false, 1000, 500, blockSize).hit, 500);
    EXPECT_EQ(Search(path, NEEDLE, true, false, 1000, 501, blockSize).hit, 500);
    EXPECT_EQ(Search(path, NEEDLE, true, true, 1000, 500, blockSize).hit, 500);
    EXPECT_EQ(Search(path, NEEDLE, true, true, 1000, 501, blockSize).hit, 500);
  }
}

TEST(FileSearchTest, ReportsNotFoundAfterLookingAtEveryPlace) {
  TempDir dir;
  // "abc" split by every block edge as "ab" and "c" is no hit; nor is a pattern longer than the
  // file, nor one that runs past the end.
  const std::string path = dir.Write("none.bin", FileWith(100, {'a', 'b'}, {10, 20, 98}));
  for (const bool backward : {false, true}) {
    for (const std::int64_t origin : {0, 50, 99}) {
      EXPECT_EQ(Search(path, NEEDLE, true, backward, 100, origin, 4).status,
                SearchStatus::NOT_FOUND);
    }
    EXPECT_EQ(Search(path, Bytes(101, '.'), true, backward, 100, 0, 4).status,
              SearchStatus::NOT_FOUND);
  }
}

TEST(FileSearchTest, MatchesEitherCaseOfCodePage1252LettersUnlessCaseIsMatched) {
  TempDir dir;
  // "CAF\xC9" is CAFÉ, "caf\xE9" café, "\x9F" Ÿ and "\xFF" ÿ.
  Bytes bytes = FileWith(300, {}, {});
  const auto plant = [&bytes](std::size_t at, const std::string& text) {
    for (std::size_t j = 0; j < text.size(); ++j)
      bytes[at + j] = static_cast<std::uint8_t>(text[j]);
  };
  plant(40, "CAF\xC9");
  plant(120, "caf\xE9");
  plant(200,
        "\x9F"
        "a");
  plant(250,
        "\xFF"
        "a");
  const std::string path = dir.Write("case.bin", bytes);
  const Bytes cafe = {'c', 'a', 'f', 0xE9};
  const Bytes capitalCafe = {'C', 'A', 'F', 0xC9};
  const Bytes yDiaeresis = {0xFF, 'A'};
  EXPECT_EQ(Search(path, cafe, false, false, 300, 0, 16).hit, 40);
  EXPECT_EQ(Search(path, capitalCafe, false, false, 41, 0, 16).hit, -1);  // ends before the hit
  EXPECT_EQ(Search(path, capitalCafe, false, false, 300, 41, 16).hit, 120);
  EXPECT_EQ(Search(path, cafe, true, false, 300, 0, 16).hit, 120);
  EXPECT_EQ(Search(path, capitalCafe, true, false, 300, 41, 16).hit, 40);
  EXPECT_EQ(Search(path, cafe, false, true, 300, 0, 16).hit, 120);
  EXPECT_EQ(Search(path, cafe, true, true, 300, 100, 16).hit, 120);
  EXPECT_EQ(Search(path, yDiaeresis, false, false, 300, 0, 16).hit, 200);
  EXPECT_EQ(Search(path, yDiaeresis, true, false, 300, 0, 16).hit, -1);
  // Bytes that are no letters match only themselves: 'a' is never 0x41 + 0x20 apart from case.
  EXPECT_EQ(Search(path, {0xC9 - 0x20}, false, false, 300, 0, 16).hit, -1);
}

TEST(FileSearchTest, FindsHitsPastFourGigabytesAtTheirExactOffsets) {
  // A sparse file a little longer than 2^32 bytes: one hit across 2^32, where a block edge lies,
  // and one after it. Each search starts near them, so that only a few blocks are read.
  TempDir dir;
  const std::string path = dir.File("sparse.bin");
  const std::int64_t length = TWO_TO_32 + 4096;
  const std::int64_t across = TWO_TO_32 - 2;
  const std::int64_t after = TWO_TO_32 + 5;
  testfiles::WriteSparsePlanted(path, length, {{across, NEEDLE}, {after, NEEDLE}});
  const std::int64_t blockSize = 64;
  EXPECT_EQ(Search(path, NEEDLE, true, false, length, TWO_TO_32 - blockSize, blockSize).hit,
            across);
  EXPECT_EQ(Search(path, NEEDLE, true, false, length, across + 1, blockSize).hit, after);
  EXPECT_EQ(Search(path, NEEDLE, true, true, length, length, blockSize).hit, after);
  EXPECT_EQ(Search(path, NEEDLE, true, true, length, after, blockSize).hit, across);
}

TEST(FileSearchTest, AFileShorterThanItsLengthEndsTheSearchAtItsEnd) {
  // The document's length was taken when it was opened; the file has lost bytes since.
  TempDir dir;
  const std::string path = dir.Write("shorter.bin", FileWith(100, NEEDLE, {50}));
  for (const bool backward : {false, true}) {
    EXPECT_EQ(Search(path, NEEDLE, true, backward, 1000, 0, 16).hit, 50);
    EXPECT_EQ(Search(path, NEEDLE, true, backward, 1000, 600, 16).hit, 50);
    EXPECT_EQ(Search(path, {'.', '.', '.', '.'}, true, backward, 1000, 98, 16).hit,
              backward ? 96 : 0);
  }
}

TEST(FileSearchTest, AFailedReadEndsTheSearch) {
  const FileHandle none;
  FileSearch search = StartFileSearch(NEEDLE, true, false, 100, 0, 16);
  EXPECT_EQ(SearchNextBlock(search, none), SearchStatus::READ_FAILED);
}

TEST(FileSearchTest, ItsProgressIsTheShareOfPlacesLookedAt) {
  TempDir dir;
  const std::string path = dir.Write("progress.bin", FileWith(1002, {}, {}));
  for (const bool backward : {false, true}) {
    const FileHandle file = OpenFileForReading(path);
    // 1000 places of "abc", 10 a block, begun in the middle: each block adds one per cent.
    FileSearch search = StartFileSearch(NEEDLE, true, backward, 1002, 500, 10);
    int blocks = 0;
    SearchStatus status = SearchStatus::SEARCHING;
    while (status == SearchStatus::SEARCHING) {
      EXPECT_EQ(SearchPercent(search), blocks);
      status = SearchNextBlock(search, file);
      ++blocks;
    }
    EXPECT_EQ(status, SearchStatus::NOT_FOUND);
    EXPECT_EQ(SearchPercent(search), 100);
    EXPECT_EQ(blocks, 101);  // the last call only says that nothing is left
  }
}

}  // namespace
