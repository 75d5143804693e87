// RenderPage: one page of bytes as offset labels and the RTF documents of the two panes.
#include "core/page_renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The cells of `count` bytes from place `first` of a line on, one table copy per cell.
void PutCells(const std::uint8_t* bytes, int first, int count, char* hex, char* chars) {
  for (int k = first; k < first + count; ++k) {
    std::memcpy(hex, CELL_TABLES.hexCells[k & 1][bytes[k]].data(), HEX_CELL_SIZE);
    std::memcpy(chars, CELL_TABLES.charCells[bytes[k]].data(), CHAR_CELL_SIZE);
    hex += HEX_CELL_SIZE;
    chars += CHAR_CELL_SIZE;
  }
}

#if defined(__SSE2__)

// SSE2 means x86, which is little-endian: the lowest byte of each constant below comes first in
// the text.

// The two hex digits of each of 16 bytes as 16-bit words, the high digit first as the text reads:
// `first8` for bytes 0 to 7, `last8` for bytes 8 to 15.
inline void DigitPairs(__m128i values, __m128i& first8, __m128i& last8) {
  const __m128i lowNibbles = _mm_set1_epi8(0x0F);
  const __m128i nine = _mm_set1_epi8(9);
  const __m128i zeroDigit = _mm_set1_epi8('0');
  const __m128i letterGap = _mm_set1_epi8('A' - '0' - 10);
  const __m128i high = _mm_and_si128(_mm_srli_epi16(values, 4), lowNibbles);
  const __m128i low = _mm_and_si128(values, lowNibbles);
  const __m128i highDigits = _mm_add_epi8(_mm_add_epi8(high, zeroDigit),
                                          _mm_and_si128(_mm_cmpgt_epi8(high, nine), letterGap));
  const __m128i lowDigits = _mm_add_epi8(_mm_add_epi8(low, zeroDigit),
                                         _mm_and_si128(_mm_cmpgt_epi8(low, nine), letterGap));
  first8 = _mm_unpacklo_epi8(highDigits, lowDigits);
  last8 = _mm_unpackhi_epi8(highDigits, lowDigits);
}

// Four hex cells "\cfN HH " from four digit pairs in the low halves of the 32-bit lanes of `four`.
inline void PutFourHexCells(char* out, __m128i four) {
  const __m128i prefixes =
      _mm_setr_epi32(0x3266635C, 0x3166635C, 0x3266635C, 0x3166635C);  // \cf2 \cf1
  const __m128i digitsInSpaces = _mm_or_si128(_mm_slli_epi32(four, 8), _mm_set1_epi32(0x20000020));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi32(prefixes, digitsInSpaces));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16),
                   _mm_unpackhi_epi32(prefixes, digitsInSpaces));
}

// Eight character cells "\'HH" from eight digit pairs.
inline void PutEightCharCells(char* out, __m128i pairs) {
  const __m128i escapes = _mm_set1_epi16(0x275C);  // backslash, apostrophe
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi16(escapes, pairs));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), _mm_unpackhi_epi16(escapes, pairs));
}

// The cells of a full line of 16 bytes, 16 bytes of text per store; it writes exactly what
// PutCells writes. Where SSE2 is missing (the i686 build), PutCells does the whole page.
void PutFullLine(const std::uint8_t* line, char* hex, char* chars) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line));
  const __m128i zero = _mm_setzero_si128();
  __m128i first8;
  __m128i last8;
  DigitPairs(bytes, first8, last8);
  PutFourHexCells(hex, _mm_unpacklo_epi16(first8, zero));
  PutFourHexCells(hex + 32, _mm_unpackhi_epi16(first8, zero));
  PutFourHexCells(hex + 64, _mm_unpacklo_epi16(last8, zero));
  PutFourHexCells(hex + 96, _mm_unpackhi_epi16(last8, zero));

  // The character pane shows NUL, TAB to CR and DEL as 0x01, whose digits are "01".
  const __m128i fromTab = _mm_sub_epi8(bytes, _mm_set1_epi8(0x09));
  const __m128i tabToCr = _mm_cmpeq_epi8(_mm_subs_epu8(fromTab, _mm_set1_epi8(0x0D - 0x09)), zero);
  const __m128i replaced = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(bytes, zero), _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F))),
      tabToCr);
  const __m128i replacedFirst8 = _mm_unpacklo_epi8(replaced, replaced);
  const __m128i replacedLast8 = _mm_unpackhi_epi8(replaced, replaced);
  const __m128i standIn = _mm_set1_epi16(0x3130);  // "01"
  PutEightCharCells(chars, _mm_or_si128(_mm_andnot_si128(replacedFirst8, first8),
                                        _mm_and_si128(replacedFirst8, standIn)));
  PutEightCharCells(chars + 32, _mm_or_si128(_mm_andnot_si128(replacedLast8, last8),
                                             _mm_and_si128(replacedLast8, standIn)));
}

#else

void PutFullLine(const std::uint8_t* line, char* hex, char* chars) {
  PutCells(line, 0, BYTES_PER_LINE, hex, chars);
}

#endif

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

// Offset labels below 2^32 are 8 digits, kept from line to line in a register as one byte per
// digit, the least significant digit in the lowest byte, each byte 0xF0 plus its digit: adding 1 to
// a digit's byte then carries into the next digit as hex addition does, and an OR puts 0xF0 back
// into the bytes that wrapped to 0.
constexpr std::uint64_t DIGIT_BIAS = 0xF0F0F0F0F0F0F0F0u;

std::uint64_t BiasedDigits(std::uint32_t value) {
  std::uint64_t spread = value;
  spread = ((spread & 0xFFFF0000u) << 16) | (spread & 0x0000FFFFu);
  spread = ((spread & 0x0000FF000000FF00u) << 8) | (spread & 0x000000FF000000FFu);
  spread = ((spread & 0x00F000F000F000F0u) << 4) | (spread & 0x000F000F000F000Fu);
  return spread | DIGIT_BIAS;
}

// The next line's offset: 16 more, which is 1 more in the second digit.
std::uint64_t NextLineDigits(std::uint64_t biased) { return (biased + 0x100) | DIGIT_BIAS; }

// The 8 characters of the label, in text order, as they lie in memory.
std::uint64_t LabelText(std::uint64_t biased) {
  const std::uint64_t nibbles = biased & 0x0F0F0F0F0F0F0F0Fu;
  // Per byte: n + '0', and 7 more from 10 on, where n + 6 carries into bit 4.
  const std::uint64_t letters = ((nibbles + 0x0606060606060606u) >> 4) & 0x0101010101010101u;
  const std::uint64_t text = nibbles + 0x3030303030303030u + letters * 7;
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t reversed = 0;
    for (int i = 0; i < 8; ++i) reversed |= ((text >> (8 * i)) & 0xFF) << (8 * (7 - i));
    return reversed;
  } else {
    return text;
  }
}

void AppendEightDigitLabel(std::vector<std::string>& labels, std::uint64_t biased) {
  const std::uint64_t text = LabelText(biased);
  char digits[8];
  std::memcpy(digits, &text, sizeof digits);
  labels.emplace_back(digits, sizeof digits);
}

// Uppercase hex, at least 8 digits; an offset of 2^32 or more takes the digits it needs.
void AppendWideLabel(std::vector<std::string>& labels, std::uint64_t offset) {
  const int digitCount = std::max(8, (static_cast<int>(std::bit_width(offset)) + 3) / 4);
  char digits[16];
  for (int i = digitCount - 1; i >= 0; --i) {
    digits[i] = HEX_DIGITS[offset & 15];
    offset >>= 4;
  }
  labels.emplace_back(digits, static_cast<std::size_t>(digitCount));
}

void AppendOffsetLabels(std::vector<std::string>& labels, std::uint64_t base, int lineCount) {
  if (lineCount == 0) return;
  const std::uint64_t lastOffset =
      base + static_cast<std::uint64_t>(lineCount - 1) * BYTES_PER_LINE;
  if (lastOffset > 0xFFFFFFFFu) {
    for (int line = 0; line < lineCount; ++line) {
      AppendWideLabel(labels, base + static_cast<std::uint64_t>(line) * BYTES_PER_LINE);
    }
    return;
  }
  std::uint64_t biased = BiasedDigits(static_cast<std::uint32_t>(base));
  for (int line = 0; line < lineCount; ++line) {
    AppendEightDigitLabel(labels, biased);
    biased = NextLineDigits(biased);
  }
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
  AppendOffsetLabels(document.offsetLabels, extent.base, lineCount);

  char* hex = Put(document.hexRtf.data(), RTF_HEADER);
  hex = Put(Put(hex, std::string_view(colourTable.text, colourTable.size)), BODY_START);
  char* chars = Put(Put(document.charRtf.data(), RTF_HEADER), BODY_START);
  const std::uint8_t* bytes = buffer.bytes.data();
  for (int line = 0; line < lineCount; ++line) {
    const int first = line * BYTES_PER_LINE;
    const int count = std::min(BYTES_PER_LINE, extent.byteCount - first);
    if (count == BYTES_PER_LINE) {
      PutFullLine(bytes + first, hex, chars);
    } else {
      PutCells(bytes, first, count, hex, chars);
    }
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
