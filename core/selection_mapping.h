#pragma once

#include <cstdint>

// A selection in one pane, as character positions.
struct PaneSelection {
  std::int32_t start = 0;
  std::int32_t end = 0;
};

PaneSelection HexToCharSelection(std::int32_t selStart, std::int32_t selEnd,
                                 std::int32_t lineOfStart, std::int32_t lineOfEnd);
PaneSelection CharToHexSelection(std::int32_t selStart, std::int32_t selEnd,
                                 std::int32_t lineOfStart, std::int32_t lineOfEnd);
// The caret in front of byte `byteInPage` (0 to PAGE_SIZE - 1) of a page in each pane, where a
// click on it puts it: before its first digit in HexPane, before its character in CharPane.
struct CaretPositions {
  std::int32_t hex = 0;
  std::int32_t chars = 0;
};
CaretPositions CaretsOnByte(std::int32_t byteInPage);

// Absolute file position of the byte at the end of a selection.
std::int64_t BytePosition(bool fromHexPane, std::int32_t selEnd, std::int32_t lineOfEnd,
                          std::int64_t currentPage);
