// RenderPage: one page of bytes as offset labels and the RTF documents of the two panes.
#include "core/page_renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

namespace {

constexpr std::string_view RTF_HEADER =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Fixedsys;}"
    "{\\f1\\fnil\\fcharset0 MS Shell Dlg;}}\r\n";
constexpr std::string_view BODY_START = "\\viewkind4\\uc1\\pard\\f0\\fs20";
constexpr std::string_view LINE_END = "\\par\r\n";
constexpr char DOCUMENT_END = '}';

constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

// "\cf2 HH " and "\cf1 HH " are both exactly 8 characters, "\'HH" exactly 4: every cell is one
// fixed-size copy from a table built at compile time.
constexpr std::size_t HEX_CELL_SIZE = 8;
constexpr std::size_t CHAR_CELL_SIZE = 4;

struct CellTables {
  // hexCells[place parity][byte]: even places take colour index 2, odd places index 1.
  std::array<std::array<std::array<char, HEX_CELL_SIZE>, 256>, 2> hexCells{};
  std::array<std::array<char, CHAR_CELL_SIZE>, 256> charCells{};
};

// The control characters that would break a line or move the caret in CharPane, and DEL, are
// shown as 0x01.
constexpr bool IsReplacedInCharPane(unsigned value) {
  return value == 0x00 || (value >= 0x09 && value <= 0x0D) || value == 0x7F;
}

constexpr CellTables BuildCellTables() {
  CellTables tables;
  for (unsigned value = 0; value < 256; ++value) {
    for (unsigned parity = 0; parity < 2; ++parity) {
      const char text[HEX_CELL_SIZE] = {'\\',
                                        'c',
                                        'f',
                                        parity == 0 ? '2' : '1',
                                        ' ',
                                        HEX_DIGITS[value >> 4],
                                        HEX_DIGITS[value & 15],
                                        ' '};
      for (std::size_t i = 0; i < HEX_CELL_SIZE; ++i) tables.hexCells[parity][value][i] = text[i];
    }
    const unsigned shown = IsReplacedInCharPane(value) ? 0x01 : value;
    tables.charCells[value] = {'\\', '\'', HEX_DIGITS[shown >> 4], HEX_DIGITS[shown & 15]};
  }
  return tables;
}

constexpr CellTables CELL_TABLES = BuildCellTables();

char* Put(char* out, std::string_view piece) {
  std::memcpy(out, piece.data(), piece.size());
  return out + piece.size();
}

// The cells of the first `count` bytes of a line, one table copy per cell. The colour goes by the
// place on the line, which is the place on the page only while a line's width is even.
void PutCells(const std::uint8_t* line, int count, char* hex, char* chars) {
  for (int place = 0; place < count; ++place) {
    std::memcpy(hex, CELL_TABLES.hexCells[place & 1][line[place]].data(), HEX_CELL_SIZE);
    std::memcpy(chars, CELL_TABLES.charCells[line[place]].data(), CHAR_CELL_SIZE);
    hex += HEX_CELL_SIZE;
    chars += CHAR_CELL_SIZE;
  }
}

char* PutDecimal(char* out, unsigned value) {
  if (value >= 100) *out++ = static_cast<char>('0' + value / 100);
  if (value >= 10) *out++ = static_cast<char>('0' + value / 10 % 10);
  *out++ = static_cast<char>('0' + value % 10);
  return out;
}

// "{\colortbl ;\red..\green..\blue..;\red..\green..\blue..;}" and CR LF: at most 79 characters.
struct ColourTable {
  char text[80];
  std::size_t size;
};

ColourTable MakeColourTable(const ColorRef (&paneColors)[2]) {
  ColourTable table;
  char* out = Put(table.text, "{\\colortbl ;");
  for (ColorRef colour : paneColors) {
    out = PutDecimal(Put(out, "\\red"), colour & 0xFF);
    out = PutDecimal(Put(out, "\\green"), (colour >> 8) & 0xFF);
    out = PutDecimal(Put(out, "\\blue"), (colour >> 16) & 0xFF);
    *out++ = ';';
  }
  out = Put(out, "}\r\n");
  table.size = static_cast<std::size_t>(out - table.text);
  return table;
}

// Uppercase hex, at least 8 digits; an offset of 2^32 or more takes the digits it needs.
void AppendOffsetLabel(std::vector<std::string>& labels, std::uint64_t offset) {
  const int digitCount = std::max(8, (static_cast<int>(std::bit_width(offset)) + 3) / 4);
  char digits[16];
  for (int i = digitCount - 1; i >= 0; --i) {
    digits[i] = HEX_DIGITS[offset & 15];
    offset >>= 4;
  }
  labels.emplace_back(digits, static_cast<std::size_t>(digitCount));
}

// What one page shows: how many bytes of the file it holds and whether the file goes on past it.
struct PageExtent {
  std::uint64_t base = 0;
  int byteCount = 0;
  bool fileContinues = false;
};

// The page ends where the length taken at opening says or where the read stopped, whichever
// comes first: a file that has become shorter shows only the bytes it still has, one that has
// grown never more than its old length.
PageExtent ExtentOfPage(std::int64_t currentPage, std::int64_t fileLength, std::int32_t delivered) {
  PageExtent extent;
  // A page at or past the end of the file, a negative page included, holds no byte of it.
  if (currentPage < 0 || fileLength <= 0 || currentPage > fileLength / PAGE_SIZE) return extent;
  extent.base = static_cast<std::uint64_t>(currentPage) * PAGE_SIZE;
  const std::uint64_t remaining = static_cast<std::uint64_t>(fileLength) - extent.base;
  extent.byteCount = remaining >= PAGE_SIZE ? PAGE_SIZE : static_cast<int>(remaining);
  extent.fileContinues = remaining > PAGE_SIZE;
  const int read = std::clamp<std::int32_t>(delivered, 0, PAGE_SIZE);
  if (read < extent.byteCount) {
    extent.byteCount = read;
    extent.fileContinues = false;
  }
  return extent;
}

}  // namespace

PageDocument RenderPage(const PageBuffer& buffer, std::int64_t currentPage, std::int64_t fileLength,
                        const ColorRef (&paneColors)[2]) {
  const PageExtent extent = ExtentOfPage(currentPage, fileLength, buffer.delivered);
  const int lineCount = (extent.byteCount + BYTES_PER_LINE - 1) / BYTES_PER_LINE;
  // The line that holds the file's last byte has no line end; with the file going on, none is last.
  const int lineEndCount = extent.fileContinues ? LINES_PER_PAGE : std::max(lineCount - 1, 0);
  const ColourTable colourTable = MakeColourTable(paneColors);
  const std::size_t byteCount = static_cast<std::size_t>(extent.byteCount);
  const std::size_t lineEndBytes = static_cast<std::size_t>(lineEndCount) * LINE_END.size();

  PageDocument document;
  // Each document is sized once, exactly, and filled through a pointer.
  document.hexRtf.resize(RTF_HEADER.size() + colourTable.size + BODY_START.size() +
                         byteCount * HEX_CELL_SIZE + lineEndBytes + 1);
  document.charRtf.resize(RTF_HEADER.size() + BODY_START.size() + byteCount * CHAR_CELL_SIZE +
                          lineEndBytes + 1);
  document.offsetLabels.reserve(static_cast<std::size_t>(lineCount));
  for (int line = 0; line < lineCount; ++line) {
    AppendOffsetLabel(document.offsetLabels,
                      extent.base + static_cast<std::uint64_t>(line) * BYTES_PER_LINE);
  }

  char* hex = Put(document.hexRtf.data(), RTF_HEADER);
  hex = Put(Put(hex, std::string_view(colourTable.text, colourTable.size)), BODY_START);
  char* chars = Put(Put(document.charRtf.data(), RTF_HEADER), BODY_START);
  const std::uint8_t* bytes = buffer.bytes.data();
  for (int line = 0; line < lineCount; ++line) {
    const int first = line * BYTES_PER_LINE;
    const int count = std::min(BYTES_PER_LINE, extent.byteCount - first);
    PutCells(bytes + first, count, hex, chars);
    hex += static_cast<std::size_t>(count) * HEX_CELL_SIZE;
    chars += static_cast<std::size_t>(count) * CHAR_CELL_SIZE;
    if (line < lineEndCount) {
      hex = Put(hex, LINE_END);
      chars = Put(chars, LINE_END);
    }
  }
  *hex = DOCUMENT_END;
  *chars = DOCUMENT_END;
  return document;
}
