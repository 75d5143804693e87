// Code page 1252's characters and the case of its letters.
#include "core/code_page_1252.h"

#include <array>

namespace {

// 80 to 9F, where code page 1252 differs from Latin-1; 0 where it defines no character.
constexpr std::array<std::uint16_t, 32> HIGH_CONTROLS = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

std::optional<std::uint8_t> ByteOf1252(std::uint32_t character) {
  // Everywhere but 80 to 9F the byte's character is its own value.
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<std::uint8_t>(character);
  }
  for (std::size_t i = 0; i < HIGH_CONTROLS.size(); ++i) {
    if (HIGH_CONTROLS[i] == character) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

std::optional<std::uint32_t> OtherCaseOf(std::uint32_t character) {
  if (character >= 'A' && character <= 'Z') return character + 0x20;
  if (character >= 'a' && character <= 'z') return character - 0x20;
  // À to Þ and à to þ lie 0x20 apart; × and ÷ are signs, ß has no capital here.
  if (character >= 0xC0 && character <= 0xDE && character != 0xD7) return character + 0x20;
  if (character >= 0xE0 && character <= 0xFE && character != 0xF7) {
    return character - 0x20;
  }
  switch (character) {
    case 0x0160:  // Š š
    case 0x0152:  // Œ œ
    case 0x017D:  // Ž ž
      return character + 1;
    case 0x0161:
    case 0x0153:
    case 0x017E:
      return character - 1;
    case 0x0178:  // Ÿ ÿ
      return 0x00FF;
    case 0x00FF:
      return 0x0178;
    default:
      return std::nullopt;
  }
}
