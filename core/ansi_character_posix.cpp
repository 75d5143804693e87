// A character in code page 1252, for the host build's tests.
#include "core/ansi_character.h"

#include "core/code_page_1252.h"

std::optional<std::string> AnsiCharacter(std::uint32_t codePoint) {
  const std::optional<std::uint8_t> byte = ByteOf1252(codePoint);
  if (!byte) return std::nullopt;
  return std::string(1, static_cast<char>(*byte));
}
