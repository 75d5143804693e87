// Feeds RenderPage any page buffer, page number, file length and pair of colours, reads both
// documents back cell by cell and checks them against the buffer they were made from.
//
// Input: one mode byte, the length (8 bytes), the page (8 bytes), the two colours (4 bytes each),
// then the page's bytes (missing ones are 0, as a short read leaves them).

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/page_renderer.h"
#include "core/paging.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/page_geometry.h"

namespace {

// The tests' own page, not the product's constants.
using testpage::BYTES_PER_LINE;
using testpage::LINES_PER_PAGE;
using testpage::PAGE_SIZE;

constexpr std::string_view RTF_HEADER =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Fixedsys;}"
    "{\\f1\\fnil\\fcharset0 MS Shell Dlg;}}\r\n";
constexpr std::string_view BODY_START = "\\viewkind4\\uc1\\pard\\f0\\fs20";
constexpr std::string_view LINE_END = "\\par\r\n";

// One byte as a document shows it.
struct Cell {
  int line;
  int place;
  int colourIndex;  // 0 in the character document, which has no colours
  int value;
};

struct ParsedBody {
  std::vector<Cell> cells;
  int lineEnds = 0;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower case is not the documents' form
}

// Two upper-case hex digits at `at`, or -1.
int HexPair(std::string_view text, std::size_t at) {
  if (at + 2 > text.size()) return -1;
  const int high = HexDigit(text[at]);
  const int low = HexDigit(text[at + 1]);
  return high < 0 || low < 0 ? -1 : high * 16 + low;
}

std::string ColourTable(ColorRef first, ColorRef second) {
  std::string table = "{\\colortbl ;";
  for (ColorRef colour : {first, second}) {
    table += "\\red" + std::to_string(colour & 0xFF) + "\\green" +
             std::to_string((colour >> 8) & 0xFF) + "\\blue" +
             std::to_string((colour >> 16) & 0xFF) + ";";
  }
  return table + "}\r\n";
}

// Reads the cells after the body start; every text that is not a cell, a line end or the final
// brace breaks the document's form.
ParsedBody ParseBody(std::string_view body, bool hexDocument) {
  ParsedBody parsed;
  int line = 0;
  int place = 0;
  std::size_t at = 0;
  for (;;) {
    FuzzCheck(at < body.size(), "document ends without its closing brace");
    if (body.substr(at) == "}") return parsed;
    if (body.substr(at, LINE_END.size()) == LINE_END) {
      FuzzCheck(place == BYTES_PER_LINE, "a line end before the line is full");
      ++parsed.lineEnds;
      ++line;
      place = 0;
      at += LINE_END.size();
      continue;
    }
    FuzzCheck(place < BYTES_PER_LINE, "more cells on a line than it has bytes");
    Cell cell{line, place, 0, -1};
    if (hexDocument) {
      FuzzCheck(body.substr(at, 3) == "\\cf", "hex cell does not start with \\cf");
      FuzzCheck(at + 8 <= body.size(), "hex cell cut short");
      cell.colourIndex = body[at + 3] - '0';
      FuzzCheck(body[at + 4] == ' ' && body[at + 7] == ' ', "hex cell without its two spaces");
      cell.value = HexPair(body, at + 5);
      at += 8;
    } else {
      FuzzCheck(body.substr(at, 2) == "\\'", "character cell does not start with \\'");
      cell.value = HexPair(body, at + 2);
      at += 4;
    }
    FuzzCheck(cell.value >= 0, "cell value is not two upper-case hex digits");
    parsed.cells.push_back(cell);
    ++place;
  }
}

int ShownValue(int byte) {
  switch (byte) {
    case 0x00:
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x7F:
      return 0x01;
    default:
      return byte;
  }
}

void CheckSevenBitText(const std::string& document) {
  for (unsigned char c : document) {
    FuzzCheck((c >= 0x20 && c <= 0x7E) || c == '\r' || c == '\n',
              "document holds a character that is neither printable 7-bit nor CR or LF");
  }
  FuzzCheck(!document.empty() && document.back() == '}', "document does not end with }");
}

void CheckLabels(const std::vector<std::string>& labels, std::int64_t base) {
  FuzzCheck(labels.size() <= LINES_PER_PAGE, "more offset labels than a page has lines");
  for (std::size_t j = 0; j < labels.size(); ++j) {
    const std::string& label = labels[j];
    FuzzCheck(label.size() >= 8, "offset label shorter than 8 characters");
    for (char c : label) FuzzCheck(HexDigit(c) >= 0, "offset label is not upper-case hex");
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), value, 16);
    FuzzCheck(error == std::errc() && end == label.data() + label.size(), "label does not parse");
    const auto expected = static_cast<std::uint64_t>(base) + BYTES_PER_LINE * j;
    FuzzCheck(value == expected, "offset label is not the offset of its line");
    // Zero-filled to 8 digits, never beyond.
    FuzzCheck(label.size() == 8 || label[0] != '0', "offset label zero-filled past 8 digits");
  }
}

void CheckDocumentsAgainstBuffer(const PageDocument& document, const ParsedBody& hex,
                                 const ParsedBody& chars, const PageBuffer& buffer,
                                 std::int64_t base, std::int64_t fileLength) {
  const std::int64_t promised = std::min<std::int64_t>(PAGE_SIZE, fileLength - base);
  const std::int64_t delivered = std::clamp<std::int64_t>(buffer.delivered, 0, PAGE_SIZE);
  // The page ends at the old length or where the read stopped, whichever comes first.
  const std::int64_t held = std::min(promised, delivered);
  const bool holdsLastByte = base + PAGE_SIZE >= fileLength || delivered < promised;
  FuzzCheck(hex.cells.size() == static_cast<std::size_t>(held), "hex cells != bytes on the page");
  FuzzCheck(chars.cells.size() == static_cast<std::size_t>(held),
            "character cells != bytes on the page");
  const auto lines = static_cast<std::size_t>((held + BYTES_PER_LINE - 1) / BYTES_PER_LINE);
  FuzzCheck(document.offsetLabels.size() == lines, "labels != lines holding bytes");
  const int expectedLineEnds = holdsLastByte ? static_cast<int>(lines) - 1 : LINES_PER_PAGE;
  FuzzCheck(hex.lineEnds == expectedLineEnds, "wrong number of line ends in hexRtf");
  FuzzCheck(chars.lineEnds == expectedLineEnds, "wrong number of line ends in charRtf");
  for (std::size_t k = 0; k < hex.cells.size(); ++k) {
    const Cell& cell = hex.cells[k];
    FuzzCheck(cell.line * BYTES_PER_LINE + cell.place == static_cast<int>(k),
              "hex cell out of its place");
    FuzzCheck(cell.value == buffer.bytes[k], "hex digits differ from the buffer's byte");
    FuzzCheck(cell.colourIndex == (cell.place % 2 == 0 ? 2 : 1), "wrong colour index");
    FuzzCheck(chars.cells[k].value == ShownValue(buffer.bytes[k]),
              "character cell differs from the byte's shown value");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input{data, size};
  const std::uint8_t mode = TakeByte(input);
  // Small files, the supported range below 2^31, and the 64-bit lengths the core also serves.
  constexpr std::int64_t LENGTH_BOUNDS[4] = {4095, (std::int64_t{1} << 31) - 1,
                                             std::int64_t{1} << 40, std::int64_t{1} << 61};
  const std::int64_t fileLength = TakeInRange(input, LENGTH_BOUNDS[mode & 3]);
  const std::int64_t lastPage = LastPageForLength(fileLength);
  FuzzCheck(lastPage >= 0, "negative last page");
  // Any page the viewer can show, and the one after it; with bit 2 counted from the end, where
  // the file stops.
  const std::int64_t pageRaw = TakeInRange(input, lastPage + 1);
  const std::int64_t page =
      (mode & 4) ? lastPage + 1 - pageRaw % std::min<std::int64_t>(lastPage + 2, 8) : pageRaw;
  const ColorRef colours[2] = {TakeUint32(input), TakeUint32(input)};
  PageBuffer buffer;
  // With bit 3, a read that delivered any count, as from a file that changed after it was opened;
  // out-of-range counts included, which the renderer must take as "nothing" or "a whole page".
  if (mode & 8) buffer.delivered = TakeInt32(input);
  const std::string bytes = TakeRest(input);
  std::copy_n(bytes.begin(), std::min(bytes.size(), buffer.bytes.size()), buffer.bytes.begin());

  const PageDocument document = RenderPage(buffer, page, fileLength, colours);
  const std::int64_t base = page * testpage::PAGE_SIZE;

  CheckSevenBitText(document.hexRtf);
  CheckSevenBitText(document.charRtf);
  CheckLabels(document.offsetLabels, base);

  const std::string hexPrefix =
      std::string(RTF_HEADER) + ColourTable(colours[0], colours[1]) + std::string(BODY_START);
  const std::string charPrefix = std::string(RTF_HEADER) + std::string(BODY_START);
  FuzzCheck(document.hexRtf.compare(0, hexPrefix.size(), hexPrefix) == 0,
            "hexRtf does not start with the header, the colour table and the body start");
  FuzzCheck(document.charRtf.compare(0, charPrefix.size(), charPrefix) == 0,
            "charRtf does not start with the header and the body start");
  const ParsedBody hex =
      ParseBody(std::string_view(document.hexRtf).substr(hexPrefix.size()), true);
  const ParsedBody chars =
      ParseBody(std::string_view(document.charRtf).substr(charPrefix.size()), false);

  const auto labels = static_cast<int>(document.offsetLabels.size());
  FuzzCheck(
      hex.lineEnds == labels || hex.lineEnds == labels - 1 || (labels == 0 && hex.lineEnds == 0),
      "line ends neither labels nor one less");
  FuzzCheck(chars.lineEnds == hex.lineEnds, "the two documents have different line ends");
  FuzzCheck(chars.cells.size() == hex.cells.size(), "the two documents have different cells");

  if (base < fileLength && buffer.delivered > 0) {
    CheckDocumentsAgainstBuffer(document, hex, chars, buffer, base, fileLength);
  } else {
    // A page with no byte of the file: what it shows is the renderer's choice, but at most the one
    // line of its own offset, with at most the one zero cell the buffer holds there.
    FuzzCheck(labels <= 1 && hex.cells.size() <= 1 && hex.lineEnds == 0,
              "a page past the end of the file shows more than one empty line");
    FuzzCheck(hex.cells.empty() || (hex.cells[0].value == 0 && chars.cells[0].value == 1),
              "a page past the end of the file shows a byte that is not there");
  }
  return 0;
}
