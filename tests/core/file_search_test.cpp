#include "core/file_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/file.h"
#include "core/find_pattern.h"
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

// The bytes as a pattern that matches only them.
Pattern Exact(const Bytes& bytes) {
  static constexpr wchar_t DIGITS[] = L"0123456789abcdef";
  std::wstring hex;
  for (const std::uint8_t byte : bytes) hex += {DIGITS[byte >> 4], DIGITS[byte & 0xF]};
  return HexPattern(hex);
}

struct Outcome {
  SearchStatus status;
  std::int64_t hit;
};

// Both loops must find the same: the plain one, and the fastest this processor runs.
const ScanLoop LOOPS[] = {ScanLoop::PLAIN, FastestScanLoop()};

Outcome Search(const FileHandle& file, const Pattern& pattern, bool backward, std::int64_t length,
               std::int64_t origin, std::int64_t blockSize, ScanLoop loop) {
  FileSearch search = StartFileSearch(pattern, backward, length, origin, blockSize, loop);
  // Every pattern here is one the filter takes.
  if (search.candidates > 0) {
    EXPECT_EQ(search.loop, loop);
  }
  const SearchStatus status = SearchWholeFile(search, file);
  return {status, status == SearchStatus::FOUND ? search.hit : -1};
}

// The same search through each loop; a difference between them fails the test.
Outcome Search(const FileHandle& file, const Pattern& pattern, bool backward, std::int64_t length,
               std::int64_t origin, std::int64_t blockSize) {
  const Outcome plain = Search(file, pattern, backward, length, origin, blockSize, LOOPS[0]);
  const Outcome fastest = Search(file, pattern, backward, length, origin, blockSize, LOOPS[1]);
  EXPECT_EQ(plain.status, fastest.status);
  EXPECT_EQ(plain.hit, fastest.hit);
  return fastest;
}

Outcome Search(const std::string& path, const Pattern& pattern, bool backward, std::int64_t length,
               std::int64_t origin, std::int64_t blockSize) {
  const FileHandle file = OpenFileForReading(path);
  EXPECT_TRUE(file.IsValid()) << path;
  return Search(file, pattern, backward, length, origin, blockSize);
}

Outcome Search(const std::string& path, const Bytes& pattern, bool backward, std::int64_t length,
               std::int64_t origin, std::int64_t blockSize) {
  return Search(path, Exact(pattern), backward, length, origin, blockSize);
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
            const Outcome outcome = Search(path, NEEDLE, backward, LENGTH, origin, blockSize);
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
    EXPECT_EQ(Search(path, NEEDLE, false, 1000, 500, blockSize).hit, 500);
    EXPECT_EQ(Search(path, NEEDLE, false, 1000, 501, blockSize).hit, 500);
    EXPECT_EQ(Search(path, NEEDLE, true, 1000, 500, blockSize).hit, 500);
    EXPECT_EQ(Search(path, NEEDLE, true, 1000, 501, blockSize).hit, 500);
  }
}

TEST(FileSearchTest, ReportsNotFoundAfterLookingAtEveryPlace) {
  TempDir dir;
  // "abc" split by every block edge as "ab" and "c" is no hit; nor is a pattern longer than the
  // file, nor one that runs past the end.
  const std::string path = dir.Write("none.bin", FileWith(100, {'a', 'b'}, {10, 20, 98}));
  for (const bool backward : {false, true}) {
    for (const std::int64_t origin : {0, 50, 99}) {
      EXPECT_EQ(Search(path, NEEDLE, backward, 100, origin, 4).status, SearchStatus::NOT_FOUND);
    }
    EXPECT_EQ(Search(path, Bytes(101, '.'), backward, 100, 0, 4).status, SearchStatus::NOT_FOUND);
  }
}

const TextEncoding ENCODINGS[] = {TextEncoding::WINDOWS_1252, TextEncoding::UTF_8,
                                  TextEncoding::UTF_16_LE, TextEncoding::UTF_16_BE};

std::string NameOf(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::WINDOWS_1252:
      return "Windows-1252";
    case TextEncoding::UTF_8:
      return "UTF-8";
    case TextEncoding::UTF_16_LE:
      return "UTF-16 LE";
    case TextEncoding::UTF_16_BE:
      return "UTF-16 BE";
  }
  return "?";
}

// The text's bytes in the encoding as typed: what the pattern of the same case matches.
Bytes Encoded(const std::wstring& text, TextEncoding encoding) {
  const Pattern pattern = TextPattern(text, encoding, true);
  EXPECT_EQ(pattern.error, PatternError::NONE);
  return pattern.bytes;
}

TEST(FileSearchTest, MatchesEitherCaseOfALetterInEachEncodingUnlessCaseIsMatched) {
  // In each encoding: CAFÉ, café, ø and x beside a, Ÿ and ÿ beside a, ÷. ÿ's two cases are C3 BF
  // and C5 B8 in UTF-8, FF 00 and 78 01 in UTF-16 LE: a byte of each, as ø (C3 B8) and x (78 00)
  // hold, is no letter of either case.
  for (const TextEncoding encoding : ENCODINGS) {
    SCOPED_TRACE(NameOf(encoding));
    TempDir dir;
    Bytes bytes = FileWith(300, {}, {});
    const auto plant = [&](std::size_t at, const std::wstring& text) {
      const Bytes encoded = Encoded(text, encoding);
      std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    };
    plant(40, L"CAF\u00C9");
    plant(120, L"caf\u00E9");
    plant(160, L"\u00F8a");
    plant(180, L"xa");
    plant(200, L"\u0178a");
    plant(250, L"\u00FFa");
    plant(280, L"\u00F7");
    const std::string path = dir.Write("case.bin", bytes);
    const auto hit = [&](const std::wstring& text, bool matchCase, bool backward,
                         std::int64_t length, std::int64_t origin) {
      return Search(path, TextPattern(text, encoding, matchCase), backward, length, origin, 16).hit;
    };
    EXPECT_EQ(hit(L"caf\u00E9", false, false, 300, 0), 40);
    EXPECT_EQ(hit(L"CAF\u00C9", false, false, 41, 0), -1);  // the length ends before the hit
    EXPECT_EQ(hit(L"CAF\u00C9", false, false, 300, 41), 120);
    EXPECT_EQ(hit(L"caf\u00E9", true, false, 300, 0), 120);
    EXPECT_EQ(hit(L"CAF\u00C9", true, false, 300, 41), 40);
    EXPECT_EQ(hit(L"caf\u00E9", false, true, 300, 0), 120);
    EXPECT_EQ(hit(L"caf\u00E9", true, true, 300, 100), 120);
    EXPECT_EQ(hit(L"\u00FFA", false, false, 300, 0), 200);
    EXPECT_EQ(hit(L"\u00FFA", false, true, 300, 200), 250);
    EXPECT_EQ(hit(L"\u00FFa", true, false, 0, 0), -1);
    EXPECT_EQ(hit(L"\u00FFa", true, false, 300, 0), 250);
    EXPECT_EQ(hit(L"\u0178a", true, true, 300, 250), 200);
    // A character that is no letter matches only itself: \u00D7 is never \u00F7 less 0x20.
    EXPECT_EQ(hit(L"\u00D7", false, false, 300, 0), -1);
    EXPECT_EQ(hit(L"\u00F7", false, false, 300, 0), 280);
  }
}

TEST(FileSearchTest, FindsHitsPastFourGigabytesAtTheirExactOffsets) {
  // A sparse file a little longer than 2^32 bytes: one hit across 2^32, where a block edge lies,
  // and one after it. Each search starts spoiled them, so that only a few blocks are read.
  TempDir dir;
  const std::string path = dir.File("sparse.bin");
  const std::int64_t length = TWO_TO_32 + 4096;
  const std::int64_t across = TWO_TO_32 - 2;
  const std::int64_t after = TWO_TO_32 + 5;
  testfiles::WriteSparsePlanted(path, length, {{across, NEEDLE}, {after, NEEDLE}});
  const std::int64_t blockSize = 64;
  EXPECT_EQ(Search(path, NEEDLE, false, length, TWO_TO_32 - blockSize, blockSize).hit, across);
  EXPECT_EQ(Search(path, NEEDLE, false, length, across + 1, blockSize).hit, after);
  EXPECT_EQ(Search(path, NEEDLE, true, length, length, blockSize).hit, after);
  EXPECT_EQ(Search(path, NEEDLE, true, length, after, blockSize).hit, across);
}

TEST(FileSearchTest, AFileShorterThanItsLengthEndsTheSearchAtItsEnd) {
  // The document's length was taken when it was opened; the file has lost bytes since.
  TempDir dir;
  const std::string path = dir.Write("shorter.bin", FileWith(100, NEEDLE, {50}));
  for (const bool backward : {false, true}) {
    EXPECT_EQ(Search(path, NEEDLE, backward, 1000, 0, 16).hit, 50);
    EXPECT_EQ(Search(path, NEEDLE, backward, 1000, 600, 16).hit, 50);
    EXPECT_EQ(Search(path, Bytes{'.', '.', '.', '.'}, backward, 1000, 98, 16).hit,
              backward ? 96 : 0);
  }
}

TEST(FileSearchTest, AFailedReadEndsTheSearch) {
  const FileHandle none;
  FileSearch search = StartFileSearch(Exact(NEEDLE), false, 100, 0, 16);
  EXPECT_EQ(SearchNextBlock(search, none), SearchStatus::READ_FAILED);
}

TEST(FileSearchTest, ItsProgressIsTheShareOfPlacesLookedAt) {
  TempDir dir;
  const std::string path = dir.Write("progress.bin", FileWith(1002, {}, {}));
  for (const bool backward : {false, true}) {
    const FileHandle file = OpenFileForReading(path);
    // 1000 places of "abc", 10 a block, begun in the middle: each block adds one per cent.
    FileSearch search = StartFileSearch(Exact(NEEDLE), backward, 1002, 500, 10);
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

TEST(FileSearchTest, AShortReadAtTheRealBlockSizeSearchesOnlyTheFilesBytes) {
  // The length searched to lies a block and a byte past the file's end, as after the file lost
  // bytes while it was shown: the block before the end meets it with fewer bytes than the
  // pattern's length less one, which the next block down must take as the file's last bytes.
  TempDir dir;
  const std::int64_t fileLength = SEARCH_BLOCK_SIZE + 10;
  const Bytes needle = {'C', 'A', 'A', 'B'};
  const struct {
    const char* name;
    Bytes end;
    std::int64_t hit;
  } cases[] = {
      {"ends CAB", {'C', 'A', 'B'}, -1},
      {"ends CAAB", {'C', 'A', 'A', 'B'}, fileLength - 4},
      {"ends CAABx", {'C', 'A', 'A', 'B', 'x'}, fileLength - 5},
  };
  for (const auto& c : cases) {
    Bytes bytes(static_cast<std::size_t>(fileLength), '.');
    std::copy(c.end.begin(), c.end.end(), bytes.end() - static_cast<std::ptrdiff_t>(c.end.size()));
    const std::string path = dir.Write("short.bin", bytes);
    for (const std::int64_t length : {fileLength + SEARCH_BLOCK_SIZE + 1, fileLength + 1}) {
      for (const bool backward : {false, true}) {
        EXPECT_EQ(Search(path, needle, backward, length, length, SEARCH_BLOCK_SIZE).hit, c.hit)
            << c.name << ", length " << length << (backward ? ", backwards" : ", forwards");
      }
    }
  }
}

TEST(FileSearchTest, NoBytePastTheOnesReadCountsAtAnyBlockEdge) {
  // "ab" in UTF-16 LE is 61 00 62 00; the file holds it everywhere but its last byte, 01 for 00,
  // so that the zero bytes a block's buffer may hold after the ones read would complete a hit at
  // every edge of every block size, in either direction, through either loop.
  TempDir dir;
  const Pattern pattern = TextPattern(L"ab", TextEncoding::UTF_16_LE, true);
  Bytes bytes;
  while (bytes.size() < 80) bytes.insert(bytes.end(), {0x61, 0x00, 0x62, 0x01});
  for (const std::size_t length :
       {std::size_t{3}, std::size_t{4}, std::size_t{39}, std::size_t{80}}) {
    const std::string path =
        dir.Write("edges-" + std::to_string(length) + ".bin",
                  Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
    for (std::int64_t blockSize = 1; blockSize <= 20; ++blockSize) {
      for (const bool backward : {false, true}) {
        for (const std::int64_t searchedTo :
             {static_cast<std::int64_t>(length), std::int64_t{100}}) {
          EXPECT_EQ(Search(path, pattern, backward, searchedTo, 0, blockSize).hit, -1)
              << "file of " << length << ", blocks of " << blockSize
              << (backward ? ", backwards" : ", forwards");
        }
      }
    }
  }
}

// The random comparison's characters: letters with the other case the pattern folds to, and
// characters that match only themselves (a sign, letters whose other case Windows-1252 lacks,
// characters past it, one past the basic plane).
struct Letter {
  wchar_t character;
  wchar_t otherCase;  // 0: none that a pattern folds to
};
const Letter LETTERS[] = {
    {L'a', L'A'},           {L'B', L'b'},           {L'x', L'X'},
    {L'\u00E9', L'\u00C9'}, {L'\u00F8', L'\u00D8'}, {L'\u00FF', L'\u0178'},
    {L'\u0161', L'\u0160'}, {L'\u0152', L'\u0153'}, {L'\u017E', L'\u017D'},
    {L'\u00FE', L'\u00DE'}, {L'\u00D7', 0},         {L'\u00F7', 0},
    {L'\u00DF', 0},         {L'\u00B5', 0},         {L'\u017F', 0},
    {L'\u03A9', 0},         {L'\u20AC', 0},         {L'#', 0},
    {L'\u0100', 0},         {L'\u0101', 0},
};

std::wstring Emoji() {
  return sizeof(wchar_t) == 2 ? std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}
                              : std::wstring{wchar_t(0x1F600)};
}

// Every way the text is written in either case, by the tests' own table of letters.
std::vector<std::wstring> CaseVariants(const std::vector<int>& letters, bool withEmoji) {
  std::vector<std::wstring> variants = {L""};
  for (const int index : letters) {
    const Letter& letter = LETTERS[index];
    std::vector<std::wstring> longer;
    for (const std::wstring& variant : variants) {
      longer.push_back(variant + letter.character);
      if (letter.otherCase != 0) longer.push_back(variant + letter.otherCase);
    }
    variants = longer;
  }
  if (withEmoji) {
    for (std::wstring& variant : variants) variant += Emoji();
  }
  return variants;
}

TEST(FileSearchTest, FindsWhatAPlainSearchFindsInRandomFilesOfEveryLength) {
  // Random texts in every encoding and either case rule, in files made of their own bytes (its
  // matches in both cases, its characters, stray bytes), searched to lengths shorter and longer
  // than the file, from random origins, in random blocks, by both loops; the plain search is the
  // first place, in the search's order, where one of the text's ways in either case lies whole
  // within both the file and the length.
  TempDir dir;
  std::mt19937 random(20270103);
  const auto below = [&random](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  const std::int64_t blockSizes[] = {1, 2, 3, 4, 5, 7, 8, 15, 16, 17, 31, 32, 33, 100};
  int searched = 0;
  for (int round = 0; round < 800; ++round) {
    const TextEncoding encoding = ENCODINGS[below(4)];
    const bool matchCase = below(3) == 0;
    std::vector<int> letters(1 + below(3));
    for (int& letter : letters) letter = static_cast<int>(below(std::size(LETTERS)));
    const bool withEmoji = encoding != TextEncoding::WINDOWS_1252 && below(5) == 0;
    const std::vector<std::wstring> variants = CaseVariants(letters, withEmoji);
    // Typed in any of its ways, so that each letter's fold is tried from either case.
    const std::wstring& typed = variants[below(variants.size())];
    const Pattern pattern = TextPattern(typed, encoding, matchCase);
    if (pattern.error != PatternError::NONE) continue;  // a character Windows-1252 lacks
    std::vector<Bytes> matches;
    for (const std::wstring& variant : matchCase ? std::vector<std::wstring>{typed} : variants) {
      matches.push_back(Encoded(variant, encoding));
    }
    Bytes pieces;  // the bytes the file is made of besides whole matches
    for (const Letter& letter : LETTERS) {
      const Pattern own = TextPattern(std::wstring(1, letter.character), encoding, true);
      pieces.insert(pieces.end(), own.bytes.begin(), own.bytes.end());
    }
    Bytes bytes;
    const std::size_t fileLength = below(120);
    while (bytes.size() < fileLength) {
      const std::size_t kind = below(10);
      if (kind < 2) {
        const Bytes& match = matches[below(matches.size())];
        bytes.insert(bytes.end(), match.begin(), match.end());
      } else if (kind < 4) {
        // A match cut short, or with one byte changed.
        Bytes spoiled = matches[below(matches.size())];
        if (kind == 2) spoiled.resize(below(spoiled.size()));
        if (kind == 3) spoiled[below(spoiled.size())] = pieces[below(pieces.size())];
        bytes.insert(bytes.end(), spoiled.begin(), spoiled.end());
      } else {
        bytes.push_back(below(4) == 0 ? static_cast<std::uint8_t>(below(256))
                                      : pieces[below(pieces.size())]);
      }
    }
    bytes.resize(fileLength);
    const std::string path = dir.Write("random-" + std::to_string(round) + ".bin", bytes);
    const FileHandle file = OpenFileForReading(path);
    ASSERT_TRUE(file.IsValid()) << path;

    const auto patternLength = static_cast<std::int64_t>(pattern.bytes.size());
    const std::int64_t lengths[] = {
        static_cast<std::int64_t>(fileLength),
        std::max<std::int64_t>(
            0, static_cast<std::int64_t>(fileLength) - 1 - static_cast<std::int64_t>(below(10))),
        static_cast<std::int64_t>(fileLength + 1 + below(10)),
        static_cast<std::int64_t>(fileLength + 100 + below(300)),
    };
    for (const std::int64_t length : lengths) {
      const std::int64_t places = std::max<std::int64_t>(0, length - patternLength + 1);
      const std::int64_t within =
          std::min<std::int64_t>(length, static_cast<std::int64_t>(fileLength));
      std::vector<std::int64_t> planted;
      for (std::int64_t at = 0; at + patternLength <= within; ++at) {
        for (const Bytes& match : matches) {
          if (std::equal(match.begin(), match.end(), bytes.begin() + at)) {
            planted.push_back(at);
            break;
          }
        }
      }
      for (const bool backward : {false, true}) {
        const std::int64_t origin =
            static_cast<std::int64_t>(below(static_cast<std::size_t>(places + 4))) - 1;
        const std::int64_t blockSize = blockSizes[below(std::size(blockSizes))];
        const std::optional<std::int64_t> expected =
            places == 0 ? std::nullopt
                        : FirstInOrder(planted, places, origin < 0 || origin > places ? 0 : origin,
                                       backward);
        const Outcome outcome = Search(file, pattern, backward, length, origin, blockSize);
        ++searched;
        ASSERT_EQ(outcome.hit, expected.value_or(-1))
            << NameOf(encoding) << (matchCase ? ", Match case" : ", either case") << ", round "
            << round << ", file of " << fileLength << " searched to " << length << " from "
            << origin << (backward ? " backwards" : " forwards") << " in blocks of " << blockSize;
        ASSERT_EQ(outcome.status, expected ? SearchStatus::FOUND : SearchStatus::NOT_FOUND);
      }
    }
  }
  EXPECT_GT(searched, 4000);  // most texts are in every encoding's reach
}

}  // namespace
