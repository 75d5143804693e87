// Reading a typed offset: its form, its value in 64 bits, its place in the document.
#include "core/offset_input.h"

#include <charconv>
#include <limits>
#include <optional>

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The digits of a number in `base` (10 or 16) and whether they overflow 64 bits; nullopt when
// `digits` is empty or holds anything else.
struct Digits {
  std::uint64_t value = 0;
  bool overflows = false;
};
std::optional<Digits> ReadDigits(std::string_view digits, unsigned base) {
  if (digits.empty()) return std::nullopt;
  Digits read;
  constexpr std::uint64_t MAX = std::numeric_limits<std::uint64_t>::max();
  for (char c : digits) {
    const int digit = DigitValue(c);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) return std::nullopt;
    if (read.value > (MAX - static_cast<unsigned>(digit)) / base) read.overflows = true;
    read.value = read.value * base + static_cast<unsigned>(digit);
  }
  return read;
}

// The number `text` holds in one of the three forms, without a sign.
std::optional<Digits> ReadNumber(std::string_view text) {
  if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    return ReadDigits(text.substr(2), 16);
  }
  if (!text.empty() && (text.back() == 'h' || text.back() == 'H')) {
    return ReadDigits(text.substr(0, text.size() - 1), 16);
  }
  return ReadDigits(text, 10);
}

}  // namespace

OffsetInput ParseOffset(std::string_view text, std::int64_t fileLength) {
  std::string_view number = Trimmed(text);
  const bool negative = !number.empty() && number.front() == '-';
  if (negative) number.remove_prefix(1);
  const std::optional<Digits> digits = ReadNumber(number);
  if (!digits) return {0, OffsetProblem::NOT_A_NUMBER};
  if (negative) return {0, OffsetProblem::NEGATIVE};
  if (digits->overflows) return {0, OffsetProblem::TOO_LARGE};
  if (fileLength <= 0 || digits->value >= static_cast<std::uint64_t>(fileLength)) {
    return {0, OffsetProblem::PAST_END};
  }
  return {static_cast<std::int64_t>(digits->value), OffsetProblem::NONE};
}

std::string OffsetProblemText(OffsetProblem problem, std::int64_t fileLength) {
  switch (problem) {
    case OffsetProblem::NONE:
      return "";
    case OffsetProblem::NOT_A_NUMBER:
      return "Not an offset: type decimal digits, or hex digits after 0x or before h.";
    case OffsetProblem::NEGATIVE:
      return "An offset cannot be negative.";
    case OffsetProblem::TOO_LARGE:
      return "That number does not fit in 64 bits.";
    case OffsetProblem::PAST_END:
      break;
  }
  if (fileLength <= 0) return "The file is empty: it has no byte to go to.";
  // The last offset in both forms, so that the user sees the bound in the form they typed.
  const auto last = static_cast<std::uint64_t>(fileLength - 1);
  char decimal[24];
  char hex[24];
  char* decimalEnd = std::to_chars(decimal, decimal + sizeof(decimal), last).ptr;
  char* hexEnd = std::to_chars(hex, hex + sizeof(hex), last, 16).ptr;
  for (char* c = hex; c != hexEnd; ++c) {
    if (*c >= 'a' && *c <= 'f') *c = static_cast<char>(*c - 'a' + 'A');
  }
  return "Past the end of the file: its last byte is at " + std::string(decimal, decimalEnd) +
         " (0x" + std::string(hex, hexEnd) + ").";
}
