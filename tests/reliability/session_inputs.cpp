// The long session's typing.
#include "tests/reliability/session_inputs.h"

#include <algorithm>
#include <cstdio>

namespace {

// Draws from 0 to `below` - 1. `below` must be at least 1: with 0 the subtraction wraps to the
// largest unsigned value. Each call advances the shared generator, so a draw added, dropped or
// moved changes everything drawn after it.
unsigned Draw(std::mt19937_64& random, unsigned below) {
  return std::uniform_int_distribution<unsigned>(0, below - 1)(random);
}

// The widest result, 16 digits for a value with its top bit set, fits the buffer with its
// terminator.
std::string Hex(std::int64_t value, bool upper) {
  char text[24];
  std::snprintf(text, sizeof(text), upper ? "%llX" : "%llx",
                static_cast<unsigned long long>(value));
  return text;
}

bool Printable(std::uint8_t value) { return value >= 0x20 && value < 0x7F; }

// Case, separator and leading space are drawn once for the whole text, so one text never mixes
// forms: 4D 5A may come out as "4D 5A", "4d5a" or " 4d  5a".
std::wstring HexTyped(std::mt19937_64& random, const std::vector<std::uint8_t>& bytes) {
  const bool upper = Draw(random, 2) == 0;
  const char* separator = Draw(random, 3) == 0 ? "" : Draw(random, 2) == 0 ? " " : "  ";
  std::string text = Draw(random, 4) == 0 ? " " : "";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char pair[4];
    std::snprintf(pair, sizeof(pair), upper ? "%02X" : "%02x", bytes[i]);
    if (i > 0) text += separator;
    text += pair;
  }
  // Widening char by char is enough, since the text holds only hex digits and spaces.
  return std::wstring(text.begin(), text.end());
}

// The bytes as text: each letter in the case drawn for it, which only Match case holds to.
std::wstring TextTyped(std::mt19937_64& random, const std::vector<std::uint8_t>& bytes,
                       bool& caseChanged) {
  std::wstring text;
  caseChanged = false;
  for (const std::uint8_t value : bytes) {
    wchar_t character = value;
    const bool letter = (value >= 'a' && value <= 'z') || (value >= 'A' && value <= 'Z');
    if (letter && Draw(random, 3) == 0) {
      // The two cases of an ASCII letter differ in bit 0x20 alone: 'A' 0x41 becomes 'a' 0x61, and
      // the other way round.
      character = static_cast<wchar_t>(value ^ 0x20);
      caseChanged = true;
    }
    text += character;
  }
  return text;
}

}  // namespace

std::string RefusedOffset(std::mt19937_64& random, std::int64_t length) {
  switch (Draw(random, 6)) {
    case 0:
      return std::to_string(length);  // one past the last byte
    case 1:
      // Adding 0 to 999 to the length keeps the offset at or past the end, whatever is drawn.
      return "0x" + Hex(length + Draw(random, 1000), true);
    case 2:
      return "-1";
    case 3:
      // 2 to the 64th, one more than an unsigned 64-bit integer holds.
      return "18446744073709551616";
    case 4:
      return "page two";
    default:
      return "";
  }
}

// The offset 500 can come out as "500", "0x1F4" or "1f4h".
std::string OffsetAsTyped(std::mt19937_64& random, std::int64_t offset) {
  std::string text;
  switch (Draw(random, 3)) {
    case 0:
      text = std::to_string(offset);
      break;
    case 1:
      text = "0x" + Hex(offset, Draw(random, 2) == 0);
      break;
    default:
      text = Hex(offset, Draw(random, 2) == 0) + "h";
      break;
  }
  return Draw(random, 4) == 0 ? "  " + text + " " : text;
}

FindDialogStep RefusedFindStep(std::mt19937_64& random) {
  switch (Draw(random, 5)) {
    case 0:
      return {L"4D 5", true};  // a byte that lacks a digit
    case 1:
      // G is no hexadecimal digit.
      return {L"4G", true};
    case 2:
      // No byte of Windows-1252 writes it; the other encodings would.
      return {L"\u0105", false, false, IDOK, 0};
    case 3:
      return {L"  ", true};  // no byte at all
    default:
      return {L"", false};
  }
}

SearchChoice RandomSearch(std::mt19937_64& random, const FileContent& content) {
  SearchChoice choice;
  const std::int64_t length = content.length;
  if (length > 0 && Draw(random, 10) != 0) {
    const auto count =
        static_cast<std::int64_t>(std::min<std::int64_t>(1 + Draw(random, 6), length));
    // The last start is `length` - `count`, so the run ends inside the file: 4 bytes of a 10-byte
    // file start at 0 to 6.
    const std::int64_t at = std::uniform_int_distribution<std::int64_t>(0, length - count)(random);
    for (std::int64_t i = 0; i < count; ++i) choice.bytes.push_back(content.ByteAt(at + i));
  }
  // True for an empty list as well, so this catches the one draw in ten that took nothing and the
  // empty file, besides a run of zeros.
  if (std::all_of(choice.bytes.begin(), choice.bytes.end(),
                  [](std::uint8_t value) { return value == 0; })) {
    // Bytes at random, the first never 0.
    choice.bytes.assign(2 + Draw(random, 3), 0);
    for (std::uint8_t& value : choice.bytes) value = static_cast<std::uint8_t>(Draw(random, 256));
    // Drawn again from 1 to 255, which alone keeps the bytes from being all zeros.
    choice.bytes[0] = static_cast<std::uint8_t>(1 + Draw(random, 255));
  }
  // Spaces alone don't count as text and are typed as hex. Bytes drawn at random qualify too if
  // they happen to be printable.
  const bool asText = std::all_of(choice.bytes.begin(), choice.bytes.end(), Printable) &&
                      std::any_of(choice.bytes.begin(), choice.bytes.end(),
                                  [](std::uint8_t b) { return b != ' '; });
  if (asText && Draw(random, 3) != 0) {
    bool caseChanged = false;
    choice.text = TextTyped(random, choice.bytes, caseChanged);
    choice.matchCase = Draw(random, 2) == 0;
    // The bytes looked for are those typed, in the encoding drawn: one in eight times UTF-16,
    // with each character's other byte 0, which the session's files seldom hold.
    choice.encoding = Draw(random, 8) == 0 ? 2 + static_cast<int>(Draw(random, 2))
                                           : static_cast<int>(Draw(random, 2));
    // The bytes are rebuilt from the typed text, since TextTyped may have changed the case of
    // letters: with Match case on, the search is for the letters as typed, not as the file holds
    // them.
    choice.bytes.clear();
    for (const wchar_t character : choice.text) {
      const auto unit = static_cast<std::uint8_t>(character);
      // Encoding 3 puts the 0 in front and encoding 2 behind: 'A' becomes 00 41 or 41 00.
      if (choice.encoding == 3) choice.bytes.push_back(0);
      choice.bytes.push_back(unit);
      if (choice.encoding == 2) choice.bytes.push_back(0);
    }
  } else {
    choice.hex = true;
    choice.text = HexTyped(random, choice.bytes);
  }
  return choice;
}

std::string Narrow(const std::wstring& text) {
  std::string narrow;
  for (const wchar_t character : text)
    narrow += character < 0x80 ? static_cast<char>(character) : '?';
  return narrow;
}

std::string Describe(const SearchChoice& choice) {
  // Indexed by the choice's encoding, so the order must follow the numbers RandomSearch draws, 0
  // to 3.
  static const char* const ENCODINGS[] = {"", " in UTF-8", " in UTF-16 LE", " in UTF-16 BE"};
  return std::string(choice.hex ? "bytes " : "text ") + "'" + Narrow(choice.text) + "'" +
         (choice.hex ? "" : ENCODINGS[choice.encoding]) +
         (choice.matchCase ? " matching case" : "");
}
