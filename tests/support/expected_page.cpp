// The page a test expects to see, worked out by hand from the bytes rather than by the renderer.
#include "tests/support/expected_page.h"

#include <algorithm>
#include <cstdio>

#include "tests/support/page_geometry.h"

// Walks the page a line at a time, adding a row label, the hex cells and the characters of each
// line to one PageView. The callback supplies every byte, so a test need not hold the file in
// memory. The vector version wraps its bytes in such a callback and takes their count as the
// length.
PageView ExpectedPageView(const std::function<std::uint8_t(std::int64_t)>& byteAt,
                          std::int64_t openedLength, std::int64_t page) {
  PageView view;
  const std::int64_t begin = testpage::ByteOffset(page);
  // A short last page ends at openedLength: of 500 bytes, page 1 covers 448 to 500, four rows with
  // 4 bytes in the last.
  const std::int64_t end = std::min(begin + testpage::PAGE_SIZE, openedLength);
  for (std::int64_t line = begin; line < end; line += testpage::BYTES_PER_LINE) {
    view.rows.push_back(testpage::OffsetLabel(line));
    if (line > begin) {
      view.hexText += "\r\n";
      view.charText += "\r\n";
    }
    for (std::int64_t at = line; at < std::min(line + testpage::BYTES_PER_LINE, end); ++at) {
      const std::uint8_t value = byteAt(at);
      // Two digits, a space and the closing zero fill it exactly.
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
