// The arithmetic that keeps HexPane and CharPane on the same bytes.
#include "core/selection_mapping.h"

#include <charconv>
#include <cstddef>
#include <string_view>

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

PositionTextChars PositionTextInPlace(std::int64_t currentPage, std::int64_t lastPage,
                                      std::int64_t position) {
  // The longest text, three 20-character numbers and the 18 characters between them, is 78: with
  // its terminating zero it fits, so `put` never drops a character; its bound only keeps the
  // buffer whole.
  static_assert(3 * 20 + 18 < sizeof(PositionTextChars::text));
  PositionTextChars chars{};
  std::size_t length = 0;
  const auto put = [&chars, &length](std::string_view piece) {
    for (char c : piece) {
      if (length + 1 < sizeof(chars.text)) chars.text[length++] = c;
    }
  };
  const auto putNumber = [&put](std::int64_t number) {
    char digits[24];
    put(std::string_view(digits, std::to_chars(digits, digits + sizeof(digits), number).ptr));
  };
  put("Page: ");
  putNumber(currentPage);
  put("/");
  putNumber(lastPage);
  put("\tPosition: ");
  putNumber(position);
  return chars;
}

std::string PositionText(std::int64_t currentPage, std::int64_t lastPage, std::int64_t position) {
  return PositionTextInPlace(currentPage, lastPage, position).text;
}
