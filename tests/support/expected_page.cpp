// The page a test expects to see, worked out by hand from the bytes rather than by the renderer.
#include "tests/support/expected_page.h"

#include <algorithm>
#include <cstdio>

PageView ExpectedPageView(const std::function<std::uint8_t(std::int64_t)>& byteAt,
                          std::int64_t openedLength, std::int64_t page) {
  PageView view;
  const std::int64_t begin = page * 448;
  const std::int64_t end = std::min(begin + 448, openedLength);
  for (std::int64_t line = begin; line < end; line += 16) {
    char label[24];
    std::snprintf(label, sizeof(label), "%08llX", static_cast<unsigned long long>(line));
    view.rows.push_back(label);
    if (line > begin) {
      view.hexText += "\r\n";
      view.charText += "\r\n";
    }
    for (std::int64_t at = line; at < std::min(line + 16, end); ++at) {
      const std::uint8_t value = byteAt(at);
      char cell[4];
      std::snprintf(cell, sizeof(cell), "%02X ", value);
      view.hexText += cell;
      const bool replaced = value == 0x00 || (value >= 0x09 && value <= 0x0D) || value == 0x7F;
      view.charText += static_cast<char>(replaced ? 0x01 : value);
    }
  }
  return view;
}

PageView ExpectedPageView(const std::vector<std::uint8_t>& file, std::int64_t page) {
  const auto length = static_cast<std::int64_t>(file.size());
  return ExpectedPageView(
      [&file, length](std::int64_t offset) {
        return offset < length ? file[static_cast<std::size_t>(offset)] : std::uint8_t{0};
      },
      length, page);
}
