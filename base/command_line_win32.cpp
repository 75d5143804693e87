// The process's own command line, taken wide.
#include <windows.h>

#include "base/ansi_path.h"
#include "base/command_line.h"

// A pair of surrogates stays two units and a lone one survives, since each unit is encoded by its
// value alone. Every unit above ASCII becomes bytes above ASCII and none becomes a zero, so the
// tokenizer, which looks only at the quote and the space, splits the bytes exactly where it would
// split the units; and the bytes convert back.
std::string BytesOfUnits(const wchar_t* line) {
  std::string bytes;
  for (; *line != L'\0'; ++line) {
    const auto unit = static_cast<unsigned>(*line);
    if (unit < 0x80) {
      bytes += static_cast<char>(unit);
    } else if (unit < 0x800) {
      bytes += static_cast<char>(0xC0 | (unit >> 6));
      bytes += static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      bytes += static_cast<char>(0xE0 | (unit >> 12));
      bytes += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (unit & 0x3F));
    }
  }
  return bytes;
}

std::wstring UnitsOfBytes(const std::string& bytes) {
  std::wstring units;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const auto next = [&bytes](std::size_t at) {
      return at < bytes.size() ? static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) & 0x3F
                               : 0u;
    };
    if (lead < 0x80) {
      units += static_cast<wchar_t>(lead);
      i += 1;
    } else if (lead < 0xE0) {
      units += static_cast<wchar_t>(((lead & 0x1F) << 6) | next(i + 1));
      i += 2;
    } else {
      units += static_cast<wchar_t>(((lead & 0x0F) << 12) | (next(i + 1) << 6) | next(i + 2));
      i += 3;
    }
  }
  return units;
}

std::string FirstArgument() {
  // The ANSI line would come through the system's best-fit conversion: a name the code page lacks
  // would arrive as a look-alike naming another file. The wide line is split by the same rules and
  // only the argument converted, once.
  const std::string line = BytesOfUnits(GetCommandLineW());
  return AnsiPathOf(UnitsOfBytes(FirstArgumentOf(line.c_str())));
}
