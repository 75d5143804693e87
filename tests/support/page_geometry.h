#pragma once
// The page geometry as the tests state it, and the standard files made from it. Written here once,
// by hand and apart from the product's constants in core/viewer_state.h, so that a wrong constant
// in the product still fails a test; every number a test works out from the page comes from here.
// The scripts' tests/support/page_geometry.sh reads its two numbers from the two lines below that
// state them, which therefore keep their form: `constexpr int NAME = DIGITS;`. Header only.

#include <cstdint>
#include <cstdio>
#include <string>

namespace testpage {

// As the product has them: in int, so that they mix with the same expressions. A test file that
// uses them unqualified says so with using-declarations in its own namespace, which hide the
// product's constants of the same names there.

constexpr int BYTES_PER_LINE = 16;
constexpr int LINES_PER_PAGE = 28;
constexpr int PAGE_SIZE = BYTES_PER_LINE * LINES_PER_PAGE;
constexpr int LAST_LINE = LINES_PER_PAGE - 1;

// Character positions of a line in each pane, its paragraph end counted: two hex digits and a
// space per byte in HexPane, one character per byte in CharPane.
constexpr int HEX_LINE_POSITIONS = 3 * BYTES_PER_LINE + 1;
constexpr int CHAR_LINE_POSITIONS = BYTES_PER_LINE + 1;

// The position in front of the byte in `column` of `line`: before its first digit in HexPane.
constexpr std::int64_t HexPanePosition(std::int64_t line, std::int64_t column) {
  return line * HEX_LINE_POSITIONS + 3 * column;
}
constexpr std::int64_t CharPanePosition(std::int64_t line, std::int64_t column) {
  return line * CHAR_LINE_POSITIONS + column;
}

// The file offset of a byte given by its page, its line on the page and its column on the line.
constexpr std::int64_t ByteOffset(std::int64_t page, std::int64_t line = 0,
                                  std::int64_t column = 0) {
  return page * PAGE_SIZE + line * BYTES_PER_LINE + column;
}

// The row label of the line that starts at `offset`: eight hex digits or more.
inline std::string OffsetLabel(std::int64_t offset) {
  char label[24];
  std::snprintf(label, sizeof(label), "%08llX", static_cast<unsigned long long>(offset));
  return label;
}

// The last page of a file of `length` bytes: below 2^31 bytes, length / PAGE_SIZE as the hardware
// rounds it to a float, then down to a whole number; from 2^31 bytes on, the exact quotient. The
// double quotient lies far nearer the exact one than half a float step, so converting it rounds
// once, as the exact quotient would; the volatile store makes the x87 of the i686 build give up
// its excess precision.
inline std::int64_t LastPageOf(std::int64_t length) {
  if (length <= 0) return 0;
  if (length >= (std::int64_t{1} << 31)) return length / PAGE_SIZE;
  volatile float quotient =
      static_cast<float>(static_cast<double>(length) / static_cast<double>(PAGE_SIZE));
  return static_cast<std::int64_t>(quotient);
}

// A file of whole pages and then a last page that is neither empty nor full: its length, its last
// page (the plain quotient: below 2^31 bytes the single-precision rounding of the quotient reaches
// no further than a few bytes before a page's end) and the rows of its last page. `lines` counts
// its whole lines.
struct PagedFile {
  std::int64_t length;
  std::int64_t lines;
  std::int64_t lastPage;
  std::int64_t lastPageRows;
};

constexpr PagedFile PagedFileOf(std::int64_t wholePages, std::int64_t bytesOnLastPage) {
  const std::int64_t length = wholePages * PAGE_SIZE + bytesOnLastPage;
  return {length, length / BYTES_PER_LINE, wholePages,
          (bytesOnLastPage + BYTES_PER_LINE - 1) / BYTES_PER_LINE};
}

// Four whole pages and 13 whole lines: pages 0 to 4.
constexpr PagedFile FIVE_PAGES = PagedFileOf(4, 13 * BYTES_PER_LINE);
// A page and 52 bytes: pages 0 and 1.
constexpr PagedFile TWO_PAGES = PagedFileOf(1, 52);
// Two whole pages and 104 bytes: pages 0 to 2.
constexpr PagedFile THREE_PAGES = PagedFileOf(2, 104);
// Ten whole pages, a line and 4 bytes: the last page is 10.
constexpr PagedFile ELEVEN_PAGES = PagedFileOf(10, BYTES_PER_LINE + 4);

}  // namespace testpage
