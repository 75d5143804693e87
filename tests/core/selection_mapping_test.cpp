#include "core/selection_mapping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/viewer_state.h"
#include "tests/support/page_geometry.h"

namespace {

// The tests' own page, not the product's constants.
using testpage::BYTES_PER_LINE;
using testpage::LAST_LINE;
using testpage::LINES_PER_PAGE;
using testpage::PAGE_SIZE;

// The same bytes selected in both panes: a HexPane selection, the CharPane selection of the same
// bytes, and the position of the byte at the end within the page.
struct PairedSelection {
  const char* what;
  std::int32_t hexStart, hexEnd, hexLineOfStart, hexLineOfEnd;
  std::int32_t charStart, charEnd;
  std::int64_t positionInPage;
};

// Positions in the panes in front of the byte in `column` of `line`, as the panes report them.
constexpr std::int32_t HexAt(int line, int column) {
  return static_cast<std::int32_t>(testpage::HexPanePosition(line, column));
}
constexpr std::int32_t CharAt(int line, int column) {
  return static_cast<std::int32_t>(testpage::CharPanePosition(line, column));
}

// Columns of a line: its last byte, and its end after that byte, before its paragraph end.
constexpr int LAST_BYTE = BYTES_PER_LINE - 1;
constexpr int LINE_END = BYTES_PER_LINE;

const PairedSelection PAIRS[] = {
    {"all zero", 0, 0, 0, 0, 0, 0, 0},
    {"caret on byte 2 of line 2", HexAt(2, 2), HexAt(2, 2), 2, 2, CharAt(2, 2), CharAt(2, 2),
     testpage::ByteOffset(0, 2, 2)},
    {"from byte 0 to byte 1", HexAt(0, 0), HexAt(0, 1), 0, 0, CharAt(0, 0), CharAt(0, 1), 1},
    {"line 1 column 3 to line 3 column 9", HexAt(1, 1), HexAt(3, 3), 1, 3, CharAt(1, 1),
     CharAt(3, 3), testpage::ByteOffset(0, 3, 3)},
    {"caret at the end of line 0", HexAt(0, LINE_END), HexAt(0, LINE_END), 0, 0,
     CharAt(0, LINE_END), CharAt(0, LINE_END), testpage::ByteOffset(0, 1)},
    {"caret at the end of the last line", HexAt(LAST_LINE, LINE_END), HexAt(LAST_LINE, LINE_END),
     LAST_LINE, LAST_LINE, CharAt(LAST_LINE, LINE_END), CharAt(LAST_LINE, LINE_END), PAGE_SIZE},
    {"after the last paragraph end", HexAt(LINES_PER_PAGE, 0), HexAt(LINES_PER_PAGE, 0),
     LINES_PER_PAGE, LINES_PER_PAGE, CharAt(LINES_PER_PAGE, 0), CharAt(LINES_PER_PAGE, 0),
     PAGE_SIZE},
    {"last byte of the page", HexAt(LAST_LINE, LAST_BYTE), HexAt(LAST_LINE, LAST_BYTE), LAST_LINE,
     LAST_LINE, CharAt(LAST_LINE, LAST_BYTE), CharAt(LAST_LINE, LAST_BYTE), PAGE_SIZE - 1},
};

TEST(SelectionMappingTest, BothPanesSelectTheSameBytes) {
  for (const PairedSelection& pair : PAIRS) {
    SCOPED_TRACE(pair.what);
    const PaneSelection inChar =
        HexToCharSelection(pair.hexStart, pair.hexEnd, pair.hexLineOfStart, pair.hexLineOfEnd);
    EXPECT_EQ(inChar.start, pair.charStart);
    EXPECT_EQ(inChar.end, pair.charEnd);
    // Back from CharPane every end lands on the first digit of its byte.
    const PaneSelection inHex =
        CharToHexSelection(pair.charStart, pair.charEnd, pair.hexLineOfStart, pair.hexLineOfEnd);
    EXPECT_EQ(inHex.start, pair.hexStart);
    EXPECT_EQ(inHex.end, pair.hexEnd);
    EXPECT_EQ(BytePosition(true, pair.hexEnd, pair.hexLineOfEnd, 0), pair.positionInPage);
    EXPECT_EQ(BytePosition(false, pair.charEnd, pair.hexLineOfEnd, 0), pair.positionInPage);
    EXPECT_EQ(BytePosition(true, pair.hexEnd, pair.hexLineOfEnd, 3),
              testpage::ByteOffset(3) + pair.positionInPage);
  }
}

// Positions that are not the first digit of a cell map one way only.
TEST(SelectionMappingTest, AnyPlaceInACellMapsToItsByte) {
  const struct {
    const char* what;
    std::int32_t hexStart, hexEnd, lineOfStart, lineOfEnd;
    std::int32_t charStart, charEnd;
  } cases[] = {
      {"caret between the digits of byte 2, line 2", HexAt(2, 2) + 1, HexAt(2, 2) + 1, 2, 2,
       CharAt(2, 2), CharAt(2, 2)},
      {"caret before the space of byte 2, line 2", HexAt(2, 2) + 2, HexAt(2, 2) + 2, 2, 2,
       CharAt(2, 2), CharAt(2, 2)},
      {"selection from inside byte 0 to inside byte 1", HexAt(0, 0) + 1, HexAt(0, 1) + 2, 0, 0,
       CharAt(0, 0), CharAt(0, 1)},
      {"last space of line 5 and its paragraph end", HexAt(5, LAST_BYTE) + 2, HexAt(5, LINE_END), 5,
       5, CharAt(5, LAST_BYTE), CharAt(5, LINE_END)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PaneSelection inChar =
        HexToCharSelection(c.hexStart, c.hexEnd, c.lineOfStart, c.lineOfEnd);
    EXPECT_EQ(inChar.start, c.charStart);
    EXPECT_EQ(inChar.end, c.charEnd);
  }
  EXPECT_EQ(BytePosition(true, HexAt(2, 2) + 1, 2, 3), testpage::ByteOffset(3, 2, 2));
  EXPECT_EQ(BytePosition(false, CharAt(2, 2), 2, 3), testpage::ByteOffset(3, 2, 2));
}

// Every byte of a full page: its three HexPane positions and its CharPane position agree.
TEST(SelectionMappingTest, EveryCellOfAFullPageMapsToItsCharacter) {
  for (int line = 0; line < LINES_PER_PAGE; ++line) {
    for (int byte = 0; byte < BYTES_PER_LINE; ++byte) {
      const std::int32_t charPosition = CharAt(line, byte);
      // The cell's three positions: its two digits and its space.
      for (int inCell = 0; inCell < 3; ++inCell) {
        const std::int32_t hexPosition = HexAt(line, byte) + inCell;
        ASSERT_EQ(HexToCharSelection(hexPosition, hexPosition, line, line).end, charPosition)
            << "line " << line << " byte " << byte << " position " << inCell << " in its cell";
        ASSERT_EQ(BytePosition(true, hexPosition, line, 7), testpage::ByteOffset(7, line, byte));
      }
      ASSERT_EQ(CharToHexSelection(charPosition, charPosition, line, line).start,
                HexAt(line, byte));
    }
  }
}

// Far outside what a pane reports: the arithmetic is carried out exactly in 64 bits and only the
// result is cut to 32; nothing here may overflow (the sanitizers of the host build watch).
TEST(SelectionMappingTest, ExtremeInputsStayDefined) {
  const struct {
    std::int32_t position, line;
    std::int32_t toChar, toHex;
  } cases[] = {
      // 2^32 - 1 positions into the line: 1431655765 - 2^31 towards CharPane; 3 * (2^32 - 1) - 2^31
      // = 10737418237, which is 2147483645 modulo 2^32, towards HexPane.
      {INT32_MAX, INT32_MIN, -715827883, 2147483645},
      {INT32_MIN, INT32_MAX, 715827882, -2147483646},
      {INT32_MAX, 0, 715827882, 2147483645},
      {INT32_MIN, 0, -715827882, INT32_MIN},
      {-1, 0, 0, -3},  // the division truncates toward zero
      {-4, 0, -1, -12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " on line " + std::to_string(c.line));
    const PaneSelection inChar = HexToCharSelection(c.position, c.position, c.line, c.line);
    EXPECT_EQ(inChar.start, c.toChar);
    EXPECT_EQ(inChar.end, c.toChar);
    const PaneSelection inHex = CharToHexSelection(c.position, c.position, c.line, c.line);
    EXPECT_EQ(inHex.start, c.toHex);
    EXPECT_EQ(inHex.end, c.toHex);
  }
}

TEST(SelectionMappingTest, BytePositionOfExtremeInputsWraps) {
  static_assert(PAGE_SIZE % 16 == 0, "the page of 2^60 below wraps to 0 only for such a page");
  const struct {
    bool fromHexPane;
    std::int32_t selEnd, lineOfEnd;
    std::int64_t currentPage;
    std::int64_t position;
  } cases[] = {
      {false, INT32_MAX, INT32_MIN, 0, std::int64_t{0xFFFFFFFF}},
      {true, INT32_MAX, INT32_MIN, 0, std::int64_t{0xFFFFFFFF} / 3},
      {false, INT32_MIN, INT32_MAX, 0, -std::int64_t{0xFFFFFFFF}},
      {true, INT32_MIN, INT32_MAX, 0, -std::int64_t{0xFFFFFFFF} / 3},
      {false, 0, 0, INT64_MAX / PAGE_SIZE, INT64_MAX / PAGE_SIZE * PAGE_SIZE},
      // A page's size (a multiple of 16, asserted below) times 2^60 wraps to 0 modulo 2^64.
      {false, 5, 0, std::int64_t{1} << 60, 5},
      // (2^63 - 1) times an even page size is minus the page size modulo 2^64, and 2^63 times it
      // is 0.
      {false, 0, 0, INT64_MAX, -PAGE_SIZE},
      {false, INT32_MAX, INT32_MIN, INT64_MIN, std::int64_t{0xFFFFFFFF}},
      {false, -1, 0, 0, -1},
      {true, -4, 0, 1, PAGE_SIZE - 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.selEnd) + " " + std::to_string(c.lineOfEnd) + " " +
                 std::to_string(c.currentPage));
    EXPECT_EQ(BytePosition(c.fromHexPane, c.selEnd, c.lineOfEnd, c.currentPage), c.position);
  }
}

// Where a click on a byte puts the caret in each pane: before its first digit, before its
// character; the first and last byte of a line and of the page.
TEST(CaretsOnByteTest, StandInFrontOfTheByteInBothPanes) {
  const struct {
    std::int32_t line;
    std::int32_t column;
  } bytes[] = {{0, 0}, {0, BYTES_PER_LINE - 1}, {1, 0},
               {2, 2}, {LAST_LINE, 0},          {LAST_LINE, BYTES_PER_LINE - 1}};
  for (const auto& b : bytes) {
    SCOPED_TRACE("line " + std::to_string(b.line) + " column " + std::to_string(b.column));
    const CaretPositions carets = CaretsOnByte(b.line * BYTES_PER_LINE + b.column);
    EXPECT_EQ(carets.hex, testpage::HexPanePosition(b.line, b.column));
    EXPECT_EQ(carets.chars, testpage::CharPanePosition(b.line, b.column));
  }
}

}  // namespace
