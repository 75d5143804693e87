// The readout's text, written without allocating.
#include "core/readout_text.h"

#include <charconv>
#include <cstddef>
#include <string_view>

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

PositionTextChars PositionTextWithoutFile() { return PositionTextInPlace(0, 0, 0); }
