/*
 * Checks how a run of bytes on a page becomes a selection in the hex pane and one in the character
 * pane. A table first compares chosen runs with positions built from a line and a column; then
 * every run of a page goes through the mappings between the panes and back to byte offsets. The
 * second check leans on selection_mapping.h, so a failure there alone may come from either side.
 */
#include "core/byte_selection.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/selection_mapping.h"
#include "tests/support/page_geometry.h"

namespace {

using testpage::CHAR_LINE_POSITIONS;
using testpage::HEX_LINE_POSITIONS;
using testpage::LAST_LINE;
using testpage::PAGE_SIZE;

// The cast brings the position to the 32-bit type the table's fields hold.
constexpr std::int32_t HexAt(int line, int column) {
  return static_cast<std::int32_t>(testpage::HexPanePosition(line, column));
}
constexpr std::int32_t CharAt(int line, int column) {
  return static_cast<std::int32_t>(testpage::CharPanePosition(line, column));
}

TEST(SelectionOfBytesTest, CoversTheBytesInBothPanes) {
  // A line's bytes: the column of its end, and the first byte of the next line on the page.
  constexpr std::int32_t LINE = testpage::BYTES_PER_LINE;
  const struct {
    const char* what;
    // The end is exclusive: 0, 3 covers bytes 0, 1 and 2, and equal values make a caret.
    std::int32_t first, end;
    std::int32_t hexStart, hexEnd, charStart, charEnd;
  } cases[] = {
      {"caret on the first byte", 0, 0, 0, 0, 0, 0},
      {"the first three bytes", 0, 3, 0, HexAt(0, 3), 0, CharAt(0, 3)},
      {"caret on the first byte of line 1", LINE, LINE, HexAt(1, 0), HexAt(1, 0), CharAt(1, 0),
       CharAt(1, 0)},
      {"to the end of line 0", LINE - 2, LINE, HexAt(0, LINE - 2), HexAt(0, LINE),
       CharAt(0, LINE - 2), CharAt(0, LINE)},
      {"across the end of line 0", LINE - 2, LINE + 2, HexAt(0, LINE - 2), HexAt(1, 2),
       CharAt(0, LINE - 2), CharAt(1, 2)},
      {"to the end of the page", PAGE_SIZE - 8, PAGE_SIZE, HexAt(LAST_LINE, LINE - 8),
       HexAt(LAST_LINE, LINE), CharAt(LAST_LINE, LINE - 8), CharAt(LAST_LINE, LINE)},
      {"the last byte", PAGE_SIZE - 1, PAGE_SIZE, HexAt(LAST_LINE, LINE - 1),
       HexAt(LAST_LINE, LINE), CharAt(LAST_LINE, LINE - 1), CharAt(LAST_LINE, LINE)},
  };
  for (const auto& c : cases) {
    const BytesSelection selection = SelectionOfBytes(c.first, c.end);
    EXPECT_EQ(selection.hex.start, c.hexStart) << c.what;
    EXPECT_EQ(selection.hex.end, c.hexEnd) << c.what;
    EXPECT_EQ(selection.chars.start, c.charStart) << c.what;
    EXPECT_EQ(selection.chars.end, c.charEnd) << c.what;
  }
}

TEST(SelectionOfBytesTest, ReadsBackAsTheSameBytesThroughTheSelectionMapping) {
  // Every run of bytes of a page: each pane's selection maps onto the other's, and the position
  // the readout shows for it is the byte after the run, on any page.
  for (std::int32_t first = 0; first <= PAGE_SIZE; ++first) {
    // Starting at first takes in the empty runs, up to the caret at PAGE_SIZE, after the last
    // byte.
    for (std::int32_t end = first; end <= PAGE_SIZE; ++end) {
      const BytesSelection selection = SelectionOfBytes(first, end);
      // The mappings take the line beside the position; whole division by the positions of one
      // line gives it, counted from 0.
      const std::int32_t hexLineOfStart = selection.hex.start / HEX_LINE_POSITIONS;
      const std::int32_t hexLineOfEnd = selection.hex.end / HEX_LINE_POSITIONS;
      const std::int32_t charLineOfStart = selection.chars.start / CHAR_LINE_POSITIONS;
      const std::int32_t charLineOfEnd = selection.chars.end / CHAR_LINE_POSITIONS;
      const PaneSelection toChars =
          HexToCharSelection(selection.hex.start, selection.hex.end, hexLineOfStart, hexLineOfEnd);
      const PaneSelection toHex = CharToHexSelection(selection.chars.start, selection.chars.end,
                                                     charLineOfStart, charLineOfEnd);
      // An ASSERT leaves the test at the first run that differs, and the message gives its two
      // bounds.
      ASSERT_EQ(toChars.start, selection.chars.start) << first << " " << end;
      ASSERT_EQ(toChars.end, selection.chars.end) << first << " " << end;
      ASSERT_EQ(toHex.start, selection.hex.start) << first << " " << end;
      ASSERT_EQ(toHex.end, selection.hex.end) << first << " " << end;
      // Seven whole pages lie before page 7, so a run ending at 3 must read 7 * PAGE_SIZE + 3.
      ASSERT_EQ(BytePosition(true, selection.hex.end, hexLineOfEnd, 7), 7 * PAGE_SIZE + end);
      ASSERT_EQ(BytePosition(false, selection.chars.end, charLineOfEnd, 7), 7 * PAGE_SIZE + end);
      ASSERT_EQ(BytePosition(true, selection.hex.start, hexLineOfStart, 7), 7 * PAGE_SIZE + first);
    }
  }
}

}  // namespace
