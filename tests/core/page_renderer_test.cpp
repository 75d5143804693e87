#include "core/page_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/page_geometry.h"

namespace {

// The tests' own page, not the product's constants.
using testpage::BYTES_PER_LINE;
using testpage::LINES_PER_PAGE;
using testpage::PAGE_SIZE;

const std::string HEADER =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Fixedsys;}"
    "{\\f1\\fnil\\fcharset0 MS Shell Dlg;}}\r\n";
const std::string COLOUR_TABLE =
    "{\\colortbl ;\\red90\\green143\\blue165;\\red178\\green212\\blue77;}\r\n";
const std::string BODY_START = "\\viewkind4\\uc1\\pard\\f0\\fs20";
const std::string LINE_END = "\\par\r\n";

PageBuffer BufferOf(const std::vector<std::uint8_t>& bytes) {
  PageBuffer buffer;
  for (std::size_t i = 0; i < bytes.size() && i < buffer.bytes.size(); ++i)
    buffer.bytes[i] = bytes[i];
  return buffer;
}

// The page `page` of a file whose byte at offset n is (n * 7 + 3) mod 256, zeros past its end.
PageBuffer PatternPage(std::int64_t page, std::int64_t fileLength) {
  PageBuffer buffer;
  for (int k = 0; k < PAGE_SIZE; ++k) {
    const std::int64_t offset = page * PAGE_SIZE + k;
    if (offset < fileLength) buffer.bytes[k] = static_cast<std::uint8_t>(offset * 7 + 3);
  }
  return buffer;
}

int Occurrences(const std::string& text, const std::string& piece) {
  int count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(RenderPageTest, WorkedExampleOfThreeBytes) {
  const PageDocument document = RenderPage(BufferOf({0x41, 0x42, 0x0A}), 0, 3, PANE_COLORS);
  EXPECT_EQ(document.offsetLabels, std::vector<std::string>{"00000000"});
  EXPECT_EQ(document.hexRtf, HEADER + COLOUR_TABLE + BODY_START + "\\cf2 41 \\cf1 42 \\cf2 0A }");
  EXPECT_EQ(document.charRtf, HEADER + BODY_START + "\\'41\\'42\\'01}");
  EXPECT_EQ(HEADER.size(), 117u);
  EXPECT_EQ(document.hexRtf.size(), 232u);
  EXPECT_EQ(document.charRtf.size(), 157u);
}

// Worked out for lines of 16 bytes: the eighteenth byte starts the second line.
TEST(RenderPageTest, WorkedExampleOfEighteenBytes) {
  const std::vector<std::uint8_t> bytes = {0x48, 0x69, 0x09, 0x74, 0x68, 0x65, 0x72, 0x65, 0x0D,
                                           0x0A, 0x00, 0x7F, 0x80, 0xE9, 0xFF, 0x20, 0x21, 0x0C};
  const PageDocument document = RenderPage(BufferOf(bytes), 0, 18, PANE_COLORS);
  EXPECT_EQ(document.offsetLabels, (std::vector<std::string>{"00000000", "00000010"}));
  EXPECT_EQ(document.hexRtf,
            HEADER + COLOUR_TABLE + BODY_START +
                "\\cf2 48 \\cf1 69 \\cf2 09 \\cf1 74 \\cf2 68 \\cf1 65 \\cf2 72 \\cf1 65 \\cf2 0D "
                "\\cf1 0A \\cf2 00 \\cf1 7F \\cf2 80 \\cf1 E9 \\cf2 FF \\cf1 20 \\par\r\n"
                "\\cf2 21 \\cf1 0C }");
  EXPECT_EQ(document.charRtf,
            HEADER + BODY_START +
                "\\'48\\'69\\'01\\'74\\'68\\'65\\'72\\'65\\'01\\'01\\'01\\'01\\'80"
                "\\'E9\\'FF\\'20\\par\r\n\\'21\\'01}");
  EXPECT_EQ(document.hexRtf.size(), 358u);
  EXPECT_EQ(document.charRtf.size(), 223u);
}

struct CountCase {
  std::int64_t fileLength;
  std::int64_t page;
  int labels;
  int lineEnds;
  std::string lastLabel;
  std::string hexTail;   // how hexRtf ends
  std::string charTail;  // how charRtf ends
};

// The cells of the byte at `offset` of these files, whose byte n is (n * 7 + 3) mod 256, in the
// column it has on its line.
std::string PatternHexCell(std::int64_t offset) {
  const bool evenColumn = offset % BYTES_PER_LINE % 2 == 0;
  char cell[12];
  std::snprintf(cell, sizeof cell, "\\cf%d %02X ", evenColumn ? 2 : 1,
                static_cast<unsigned>((offset * 7 + 3) % 256));
  return cell;
}
std::string PatternCharCell(std::int64_t offset) {
  char cell[8];
  std::snprintf(cell, sizeof cell, "\\'%02X", static_cast<unsigned>((offset * 7 + 3) % 256));
  return cell;
}

// Byte n of these files is (n * 7 + 3) mod 256: byte 0 is 0x03.
TEST(RenderPageTest, LabelsAndLineEndsFollowTheBytesOnThePage) {
  using testpage::LAST_LINE;
  const std::string lastLineLabel = testpage::OffsetLabel(testpage::ByteOffset(0, LAST_LINE));
  const CountCase cases[] = {
      {1, 0, 1, 0, "00000000", "\\fs20\\cf2 03 }", "\\fs20\\'03}"},
      {BYTES_PER_LINE, 0, 1, 0, "00000000", PatternHexCell(BYTES_PER_LINE - 1) + "}",
       PatternCharCell(BYTES_PER_LINE - 1) + "}"},
      {BYTES_PER_LINE + 1, 0, 2, 1, testpage::OffsetLabel(testpage::ByteOffset(0, 1)),
       LINE_END + PatternHexCell(BYTES_PER_LINE) + "}",
       LINE_END + PatternCharCell(BYTES_PER_LINE) + "}"},
      {PAGE_SIZE - 1, 0, LINES_PER_PAGE, LAST_LINE, lastLineLabel,
       PatternHexCell(PAGE_SIZE - 2) + "}", PatternCharCell(PAGE_SIZE - 2) + "}"},
      {PAGE_SIZE, 0, LINES_PER_PAGE, LAST_LINE, lastLineLabel, PatternHexCell(PAGE_SIZE - 1) + "}",
       PatternCharCell(PAGE_SIZE - 1) + "}"},
      {PAGE_SIZE + 1, 0, LINES_PER_PAGE, LINES_PER_PAGE, lastLineLabel,
       PatternHexCell(PAGE_SIZE - 1) + LINE_END + "}",
       PatternCharCell(PAGE_SIZE - 1) + LINE_END + "}"},
      {PAGE_SIZE + 1, 1, 1, 0, testpage::OffsetLabel(PAGE_SIZE),
       "\\fs20" + PatternHexCell(PAGE_SIZE) + "}", "\\fs20" + PatternCharCell(PAGE_SIZE) + "}"},
      {testpage::THREE_PAGES.length, 1, LINES_PER_PAGE, LINES_PER_PAGE,
       testpage::OffsetLabel(testpage::ByteOffset(1, LAST_LINE)), "\\par\r\n}", "\\par\r\n}"},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.fileLength) + " page " + std::to_string(c.page));
    const PageDocument document =
        RenderPage(PatternPage(c.page, c.fileLength), c.page, c.fileLength, PANE_COLORS);
    ASSERT_EQ(static_cast<int>(document.offsetLabels.size()), c.labels);
    EXPECT_EQ(document.offsetLabels.back(), c.lastLabel);
    EXPECT_EQ(Occurrences(document.hexRtf, LINE_END), c.lineEnds);
    EXPECT_EQ(Occurrences(document.charRtf, LINE_END), c.lineEnds);
    EXPECT_TRUE(EndsWith(document.hexRtf, c.hexTail))
        << document.hexRtf.substr(document.hexRtf.size() - 40);
    EXPECT_TRUE(EndsWith(document.charRtf, c.charTail))
        << document.charRtf.substr(document.charRtf.size() - 40);
    const int cells =
        static_cast<int>(std::min<std::int64_t>(PAGE_SIZE, c.fileLength - c.page * PAGE_SIZE));
    EXPECT_EQ(Occurrences(document.hexRtf, "\\cf"), cells);
    EXPECT_EQ(Occurrences(document.charRtf, "\\'"), cells);
  }
}

TEST(RenderPageTest, AFullPageHasTheLargestDocuments) {
  const std::int64_t length = testpage::FIVE_PAGES.length;
  const PageDocument document = RenderPage(PatternPage(0, length), 0, length, PANE_COLORS);
  // Every cell of a hex pane is 8 characters ("\\cfN XX "), of a character pane 4 ("\\'XX"); every
  // line ends with a paragraph end, the last as well, for the file goes on.
  const std::size_t lineEnds = LINES_PER_PAGE * LINE_END.size();
  EXPECT_EQ(document.hexRtf.size(),
            HEADER.size() + COLOUR_TABLE.size() + BODY_START.size() + 8 * PAGE_SIZE + lineEnds + 1);
  EXPECT_EQ(document.charRtf.size(),
            HEADER.size() + BODY_START.size() + 4 * PAGE_SIZE + lineEnds + 1);
}

// The documents of page 0 as the format describes them, built cell by cell with printf.
std::string TwoDigits(unsigned value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", value);
  return text;
}

PageDocument ReferenceDocument(const PageBuffer& buffer, int byteCount, bool fileContinues) {
  PageDocument document;
  document.hexRtf = HEADER + COLOUR_TABLE + BODY_START;
  document.charRtf = HEADER + BODY_START;
  for (int k = 0; k < byteCount; ++k) {
    const unsigned value = buffer.bytes[k];
    const bool replaced = value == 0x00 || value == 0x09 || value == 0x0A || value == 0x0B ||
                          value == 0x0C || value == 0x0D || value == 0x7F;
    if (k % BYTES_PER_LINE == 0) {
      char label[9];
      std::snprintf(label, sizeof label, "%08X", static_cast<unsigned>(k));
      document.offsetLabels.push_back(label);
    }
    document.hexRtf += (k % BYTES_PER_LINE % 2 == 0 ? "\\cf2 " : "\\cf1 ") + TwoDigits(value) + " ";
    document.charRtf += "\\'" + TwoDigits(replaced ? 0x01 : value);
    const bool lineFull = k % BYTES_PER_LINE == BYTES_PER_LINE - 1;
    if (lineFull && (k + 1 < byteCount || fileContinues)) {
      document.hexRtf += LINE_END;
      document.charRtf += LINE_END;
    }
  }
  document.hexRtf += "}";
  document.charRtf += "}";
  return document;
}

// Every byte value at both colour places, on full lines and on the short last line, for every
// length a page can hold.
TEST(RenderPageTest, EveryLengthOfPageZeroMatchesTheFormat) {
  for (const PageBuffer& buffer : {PatternPage(0, PAGE_SIZE), [] {
                                     PageBuffer all;
                                     for (int k = 0; k < PAGE_SIZE; ++k)
                                       all.bytes[k] =
                                           static_cast<std::uint8_t>(k < 256 ? k : 511 - k);
                                     return all;
                                   }()}) {
    for (int length = 1; length <= PAGE_SIZE + 1; ++length) {
      SCOPED_TRACE("length " + std::to_string(length));
      const int byteCount = std::min(length, PAGE_SIZE);
      const PageDocument expected = ReferenceDocument(buffer, byteCount, length > PAGE_SIZE);
      const PageDocument document = RenderPage(buffer, 0, length, PANE_COLORS);
      ASSERT_EQ(document.offsetLabels, expected.offsetLabels);
      ASSERT_EQ(document.hexRtf, expected.hexRtf);
      ASSERT_EQ(document.charRtf, expected.charRtf);
    }
  }
}

TEST(RenderPageTest, LabelsCountALineOfBytesPerLineFromThePageOffset) {
  const std::int64_t length = testpage::FIVE_PAGES.length;
  const PageDocument page1 = RenderPage(PatternPage(1, length), 1, length, PANE_COLORS);
  ASSERT_EQ(page1.offsetLabels.size(), std::size_t{LINES_PER_PAGE});
  EXPECT_EQ(page1.offsetLabels.front(), testpage::OffsetLabel(testpage::ByteOffset(1)));
  EXPECT_EQ(page1.offsetLabels[1], testpage::OffsetLabel(testpage::ByteOffset(1, 1)));
  EXPECT_EQ(page1.offsetLabels.back(),
            testpage::OffsetLabel(testpage::ByteOffset(1, testpage::LAST_LINE)));
  const PageDocument page2 = RenderPage(PatternPage(2, length), 2, length, PANE_COLORS);
  EXPECT_EQ(page2.offsetLabels.front(), testpage::OffsetLabel(testpage::ByteOffset(2)));
}

TEST(RenderPageTest, LabelsGrowOnlyWhereTheOffsetNeedsMoreThanEightDigits) {
  // The first line that starts at or past 2^32: the first whose offset needs 9 digits.
  constexpr std::int64_t FIRST_OF_NINE_DIGITS =
      ((std::int64_t{1} << 32) + BYTES_PER_LINE - 1) / BYTES_PER_LINE * BYTES_PER_LINE;
  const struct {
    std::int64_t page;
    std::int64_t fileLength;
    std::size_t lastDigits;
  } cases[] = {
      // A file that ends 5 bytes into that line: the last line of its last page is that one.
      {testpage::LastPageOf(FIRST_OF_NINE_DIGITS + 5), FIRST_OF_NINE_DIGITS + 5, 9},
      // The last page of a file of 2^40 bytes.
      {testpage::LastPageOf(std::int64_t{1} << 40), std::int64_t{1} << 40, 10},
      // A full page whose first line starts at 0x12345678940, or the page before that holds it.
      {std::int64_t{0x12345678940} / PAGE_SIZE, std::int64_t{1} << 41, 11},
  };
  for (const auto& c : cases) {
    const std::int64_t begin = testpage::ByteOffset(c.page);
    const std::int64_t lines =
        (std::min(c.fileLength, begin + PAGE_SIZE) - begin + BYTES_PER_LINE - 1) / BYTES_PER_LINE;
    const std::string last = testpage::OffsetLabel(begin + (lines - 1) * BYTES_PER_LINE);
    SCOPED_TRACE(last);
    // The case is the one it says: its last line needs that many digits.
    ASSERT_EQ(last.size(), c.lastDigits);
    const PageDocument document = RenderPage(PageBuffer{}, c.page, c.fileLength, PANE_COLORS);
    ASSERT_EQ(document.offsetLabels.size(), static_cast<std::size_t>(lines));
    EXPECT_EQ(document.offsetLabels.front(), testpage::OffsetLabel(begin));
    EXPECT_EQ(document.offsetLabels.back(), last);
  }
}

// Labels carry from digit to digit as hex addition does, up to the last line below 2^32: the
// pages that hold a line where a new hex digit or a carry over several digits begins.
TEST(RenderPageTest, LabelsMatchPrintfAcrossCarries) {
  const auto pageHolding = [](std::int64_t offset) { return offset / PAGE_SIZE; };
  const std::int64_t pages[] = {0,
                                1,
                                pageHolding(0x1000),
                                pageHolding(0x4000),
                                pageHolding(0x4000) + 1,
                                pageHolding(0x10000),
                                pageHolding(0x40000),
                                pageHolding(0x10000000),
                                pageHolding(0x40000000),
                                pageHolding(std::int64_t{1} << 31),
                                pageHolding(std::int64_t{1} << 32) - 1,
                                pageHolding(std::int64_t{1} << 32)};
  for (std::int64_t page : pages) {
    SCOPED_TRACE("page " + std::to_string(page));
    const PageDocument document =
        RenderPage(PageBuffer{}, page, (page + 1) * PAGE_SIZE + 1, PANE_COLORS);
    ASSERT_EQ(document.offsetLabels.size(), std::size_t{LINES_PER_PAGE});
    for (int line = 0; line < LINES_PER_PAGE; ++line) {
      char expected[20];
      std::snprintf(expected, sizeof expected, "%08llX",
                    static_cast<unsigned long long>(page * PAGE_SIZE + line * BYTES_PER_LINE));
      EXPECT_EQ(document.offsetLabels[line], expected);
    }
  }
}

TEST(RenderPageTest, EachByteShowsItsOwnHexAndItsCharacterOrTheStandIn) {
  const struct {
    std::uint8_t value;
    const char* hex;
    const char* shown;
  } cases[] = {
      {0x00, "00", "01"}, {0x01, "01", "01"}, {0x08, "08", "08"}, {0x09, "09", "01"},
      {0x0A, "0A", "01"}, {0x0B, "0B", "01"}, {0x0C, "0C", "01"}, {0x0D, "0D", "01"},
      {0x0E, "0E", "0E"}, {0x20, "20", "20"}, {0x7E, "7E", "7E"}, {0x7F, "7F", "01"},
      {0x80, "80", "80"}, {0xE9, "E9", "E9"}, {0xFF, "FF", "FF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hex);
    const PageDocument document = RenderPage(BufferOf({c.value}), 0, 1, PANE_COLORS);
    EXPECT_EQ(document.hexRtf, HEADER + COLOUR_TABLE + BODY_START + "\\cf2 " + c.hex + " }");
    EXPECT_EQ(document.charRtf, HEADER + BODY_START + "\\'" + c.shown + "}");
  }
}

TEST(RenderPageTest, ColourTableWritesEachComponentInDecimal) {
  const ColorRef colours[2] = {0x00000000, 0x00FF0A09};
  const PageDocument document = RenderPage(BufferOf({0x41}), 0, 1, colours);
  EXPECT_EQ(document.hexRtf,
            HEADER + "{\\colortbl ;\\red0\\green0\\blue0;\\red9\\green10\\blue255;}\r\n" +
                BODY_START + "\\cf2 41 }");
  EXPECT_EQ(document.charRtf, HEADER + BODY_START + "\\'41}");
}

// The cells of the first `count` bytes of a page whose byte k is the letter 0x41 + k mod 26, all on
// one line.
std::string LetterHexCells(int count) {
  std::string cells;
  for (int k = 0; k < count; ++k) {
    cells += (k % 2 == 0 ? "\\cf2 " : "\\cf1 ") + TwoDigits(0x41 + k % 26) + " ";
  }
  return cells;
}
std::string LetterCharCells(int count) {
  std::string cells;
  for (int k = 0; k < count; ++k) cells += "\\'" + TwoDigits(0x41 + k % 26);
  return cells;
}

// The read delivers fewer bytes than the length taken at opening promised (the file has become
// shorter since): the page ends after the last delivered byte, as the page that holds the end of
// a file does, and never shows a byte the file no longer has. A grown file delivers more than the
// opened length, which still bounds the page.
TEST(RenderPageTest, APageEndsWhereTheReadOrTheOpenedLengthEnds) {
  const struct {
    const char* what;
    std::int64_t page;
    std::int64_t fileLength;
    std::int32_t delivered;
    std::size_t labels;
    std::string hexBody;
    std::string charBody;
  } cases[] = {
      {"cut inside its last line", 0, 4, 2, 1, "\\cf2 41 \\cf1 42 }", "\\'41\\'42}"},
      {"cut to nothing on this page", 2, testpage::FIVE_PAGES.length, 0, 0, "}", "}"},
      {"cut on a line boundary of a page it went on past", 0, testpage::FIVE_PAGES.length,
       BYTES_PER_LINE, 1, LetterHexCells(BYTES_PER_LINE) + "}",
       LetterCharCells(BYTES_PER_LINE) + "}"},
      {"cut one byte into its second line", 1, testpage::FIVE_PAGES.length, BYTES_PER_LINE + 1, 2,
       "", ""},
      {"grown: the opened length still ends the page", 0, 3, PAGE_SIZE, 1,
       "\\cf2 41 \\cf1 42 \\cf2 43 }", "\\'41\\'42\\'43}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> bytes(PAGE_SIZE);
    for (int k = 0; k < PAGE_SIZE; ++k) bytes[k] = static_cast<std::uint8_t>(0x41 + k % 26);
    PageBuffer buffer = BufferOf(bytes);
    buffer.delivered = c.delivered;
    const PageDocument document = RenderPage(buffer, c.page, c.fileLength, PANE_COLORS);
    EXPECT_EQ(document.offsetLabels.size(), c.labels);
    const std::size_t delivered = static_cast<std::size_t>(std::min(c.delivered, PAGE_SIZE));
    const std::size_t shown =
        std::min<std::size_t>(delivered, static_cast<std::size_t>(std::max<std::int64_t>(
                                             0, c.fileLength - testpage::ByteOffset(c.page))));
    // One line end fewer than lines: the last shown line is the end of what the file has.
    EXPECT_EQ(Occurrences(document.hexRtf, LINE_END), std::max(0, static_cast<int>(c.labels) - 1));
    EXPECT_EQ(Occurrences(document.charRtf, "\\'"), static_cast<int>(shown));
    if (!c.hexBody.empty()) {
      EXPECT_EQ(document.hexRtf, HEADER + COLOUR_TABLE + BODY_START + c.hexBody);
      EXPECT_EQ(document.charRtf, HEADER + BODY_START + c.charBody);
    }
  }
}

// A page that starts at or past the end of the file has no byte to show: no line, no label.
TEST(RenderPageTest, APageWithoutAByteOfTheFileRendersNoLine) {
  const struct {
    std::int64_t page;
    std::int64_t fileLength;
  } cases[] = {
      {0, 0},                                        // the empty file
      {1, PAGE_SIZE},                                // the last page of a whole multiple of a page
      {65537, 65537 * PAGE_SIZE - 1},                // the extra page of the single-precision rule
      {-1, 1000},                                    // no page of any file
      {std::int64_t{1} << 60, 1000},                 // far past the end, its offset beyond 64 bits
      {4793490, 4793490 * std::int64_t{PAGE_SIZE}},  // a large file, a whole multiple of a page
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("page " + std::to_string(c.page) + " of " + std::to_string(c.fileLength));
    const PageDocument document = RenderPage(PageBuffer{}, c.page, c.fileLength, PANE_COLORS);
    EXPECT_TRUE(document.offsetLabels.empty());
    EXPECT_EQ(document.hexRtf, HEADER + COLOUR_TABLE + BODY_START + "}");
    EXPECT_EQ(document.charRtf, HEADER + BODY_START + "}");
  }
}

}  // namespace
