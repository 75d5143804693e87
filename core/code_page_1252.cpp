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

std::uint8_t FoldCase1252(std::uint8_t byte) {
  if (byte >= 'A' && byte <= 'Z') return static_cast<std::uint8_t>(byte + 0x20);
  // À to Þ and à to þ lie 0x20 apart; × (D7) and ÷ (F7) are signs, ß (DF) has no capital here.
  if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7) return static_cast<std::uint8_t>(byte + 0x20);
  switch (byte) {
    case 0x8A:  // Š, š at 9A
    case 0x8C:  // Œ, œ at 9C
    case 0x8E:  // Ž, ž at 9E
      return static_cast<std::uint8_t>(byte + 0x10);
    case 0x9F:  // Ÿ, ÿ at FF
      return 0xFF;
    default:
      return byte;
  }
}
