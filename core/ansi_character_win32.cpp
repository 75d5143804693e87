// A character in the process's ANSI code page, through the one conversion without best-fit.
#include "core/ansi_character.h"

#include "base/ansi_path.h"

std::optional<std::string> AnsiCharacter(std::uint32_t codePoint) {
  if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) return std::nullopt;
  std::wstring wide;
  if (codePoint < 0x10000) {
    wide += static_cast<wchar_t>(codePoint);
  } else {
    wide += static_cast<wchar_t>(0xD800 + ((codePoint - 0x10000) >> 10));
    wide += static_cast<wchar_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF));
  }
  return ExactAnsi(wide);
}
