// The arithmetic that keeps HexPane and CharPane on the same bytes.
#include "core/selection_mapping.h"

#include <cstddef>

#include "core/viewer_state.h"

namespace {

// Every value the control reports is small, where 64-bit arithmetic wrapped to 32 bits gives what
// 32-bit arithmetic gives; for any other input it stays free of overflow.
std::int32_t HexToCharPosition(std::int32_t position, std::int32_t line) {
  const std::int64_t inLine = std::int64_t{position} - line;
  return static_cast<std::int32_t>(inLine / 3 + line);
}

std::int32_t CharToHexPosition(std::int32_t position, std::int32_t line) {
  const std::int64_t inLine = std::int64_t{position} - line;
  return static_cast<std::int32_t>(inLine * 3 + line);
}

}  // namespace

PaneSelection HexToCharSelection(std::int32_t selStart, std::int32_t selEnd,
                                 std::int32_t lineOfStart, std::int32_t lineOfEnd) {
  return PaneSelection{HexToCharPosition(selStart, lineOfStart),
                       HexToCharPosition(selEnd, lineOfEnd)};
}

PaneSelection CharToHexSelection(std::int32_t selStart, std::int32_t selEnd,
                                 std::int32_t lineOfStart, std::int32_t lineOfEnd) {
  return PaneSelection{CharToHexPosition(selStart, lineOfStart),
                       CharToHexPosition(selEnd, lineOfEnd)};
}

CaretPositions CaretsOnByte(std::int32_t byteInPage) {
  const std::int32_t line = byteInPage / BYTES_PER_LINE;
  // A CharPane line is its bytes and one paragraph end; HexPane follows by the mapping.
  const std::int32_t chars = line * (BYTES_PER_LINE + 1) + byteInPage % BYTES_PER_LINE;
  return {CharToHexSelection(chars, chars, line, line).start, chars};
}

std::int64_t BytePosition(bool fromHexPane, std::int32_t selEnd, std::int32_t lineOfEnd,
                          std::int64_t currentPage) {
  const std::int64_t inLine = std::int64_t{selEnd} - lineOfEnd;
  const std::int64_t inPage = fromHexPane ? inLine / 3 : inLine;
  // The page's offset can leave 64 bits for a page number no file has; it wraps instead.
  const std::uint64_t position =
      static_cast<std::uint64_t>(currentPage) * PAGE_SIZE + static_cast<std::uint64_t>(inPage);
  return static_cast<std::int64_t>(position);
}
