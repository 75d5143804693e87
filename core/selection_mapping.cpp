// The arithmetic that keeps HexPane and CharPane on the same bytes.
#include "core/selection_mapping.h"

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

std::int64_t BytePosition(bool fromHexPane, std::int32_t selEnd, std::int32_t lineOfEnd,
                          std::int64_t currentPage) {
  const std::int64_t inLine = std::int64_t{selEnd} - lineOfEnd;
  const std::int64_t inPage = fromHexPane ? inLine / 3 : inLine;
  // The page's offset can leave 64 bits for a page number no file has; it wraps instead.
  const std::uint64_t position =
      static_cast<std::uint64_t>(currentPage) * PAGE_SIZE + static_cast<std::uint64_t>(inPage);
  return static_cast<std::int64_t>(position);
}

std::string PositionText(std::int64_t currentPage, std::int64_t lastPage, std::int64_t position) {
  return "Page: " + std::to_string(currentPage) + "/" + std::to_string(lastPage) +
         "\tPosition: " + std::to_string(position);
}
