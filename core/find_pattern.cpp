// Turning the Find dialog's text into bytes: hex pairs, or text through code page 1252.
#include "core/find_pattern.h"

#include <optional>

#include "core/code_page_1252.h"

namespace {

std::optional<std::uint8_t> HexDigitValue(wchar_t character) {
  if (character >= L'0' && character <= L'9') return static_cast<std::uint8_t>(character - L'0');
  if (character >= L'a' && character <= L'f') {
    return static_cast<std::uint8_t>(character - L'a' + 10);
  }
  if (character >= L'A' && character <= L'F') {
    return static_cast<std::uint8_t>(character - L'A' + 10);
  }
  return std::nullopt;
}

// Drops whatever bytes were gathered before the error, which keeps Pattern::bytes empty for every
// refusal.
Pattern Refused(PatternError error) { return Pattern{{}, error}; }

}  // namespace

Pattern HexPattern(const std::wstring& text) {
  Pattern pattern;
  // Digits of the group under way: a space may end a group only after a whole pair.
  int digitsInGroup = 0;
  std::uint8_t high = 0;
  for (const wchar_t character : text) {
    if (character == L' ') {
      // "4 D" is refused here although its digits are even in number, because the space splits a
      // pair.
      if (digitsInGroup % 2 != 0) return Refused(PatternError::ODD_HEX_DIGITS);
      digitsInGroup = 0;
      continue;
    }
    const std::optional<std::uint8_t> value = HexDigitValue(character);
    if (!value) return Refused(PatternError::NOT_A_HEX_DIGIT);
    // An even count so far means this digit opens a pair, so it waits in `high` for its partner.
    if (digitsInGroup % 2 == 0) {
      high = *value;
    } else {
      // For "4D", 4 << 4 | 13 gives 0x4D.
      pattern.bytes.push_back(static_cast<std::uint8_t>(high << 4 | *value));
    }
    ++digitsInGroup;
  }
  // No space need follow the last group, so its count is checked once more: "4D 5" ends with one
  // digit over.
  if (digitsInGroup % 2 != 0) return Refused(PatternError::ODD_HEX_DIGITS);
  if (pattern.bytes.empty()) return Refused(PatternError::EMPTY);
  return pattern;
}

Pattern TextPattern(const std::wstring& text) {
  Pattern pattern;
  for (const wchar_t character : text) {
    // On Windows wchar_t is a UTF-16 unit, so a character beyond U+FFFF arrives as two surrogates,
    // neither of which has a byte, and the text is refused.
    const auto unit = static_cast<std::uint32_t>(character);
    const std::optional<std::uint8_t> byte = ByteOf1252(unit);
    // ByteOf1252 hands back controls as their own value, so they need the separate tests: a tab
    // would otherwise pass as byte 09.
    if (!byte || unit < 0x20 || unit == 0x7F) return Refused(PatternError::NOT_SHOWN);
    pattern.bytes.push_back(*byte);
  }
  if (pattern.bytes.empty()) return Refused(PatternError::EMPTY);
  return pattern;
}

const char* PatternErrorText(PatternError error) {
  switch (error) {
    case PatternError::EMPTY:
      return "Type the text or the hex bytes to find.";
    case PatternError::ODD_HEX_DIGITS:
      return "Each byte takes two hex digits, as in 4D 5A 90.";
    case PatternError::NOT_A_HEX_DIGIT:
      return "Hex bytes take only 0-9, A-F and spaces, as in 4D 5A 90.";
    case PatternError::NOT_SHOWN:
      return "The character pane cannot show a character of this text.";
    case PatternError::NONE:
      break;
  }
  return "";
}
