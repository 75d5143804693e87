// Feeds the selection arithmetic and PositionText any integers. Checks that the two mappings
// undo each other, that both panes name the same byte, that a page step moves the position by one
// page, and that the position text reads back as the three numbers it was given.
//
// Input: selStart, selEnd, lineOfStart, lineOfEnd (4 bytes each), the page (8 bytes), then the
// page, last page and position of the text (8 bytes each).

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/readout_text.h"
#include "core/selection_mapping.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/support/page_geometry.h"

namespace {

bool FitsInt32(std::int64_t value) {
  return value >= std::numeric_limits<std::int32_t>::min() &&
         value <= std::numeric_limits<std::int32_t>::max();
}

// Whether the pane arithmetic, done in 32 bits, meets no overflow on the way: only then do the
// round trips below hold. Every other input still has to map without a fault.
bool CharToHexFits(std::int32_t charPosition, std::int32_t line) {
  const std::int64_t column = std::int64_t{charPosition} - line;
  return FitsInt32(column) && FitsInt32(column * 3) && FitsInt32(column * 3 + line);
}

bool HexToCharFits(std::int32_t hexPosition, std::int32_t line) {
  const std::int64_t column = std::int64_t{hexPosition} - line;
  return FitsInt32(column) && FitsInt32(column / 3 + line);
}

// The signed decimal number that starts `text` at `at`, written the canonical way; advances `at`.
std::int64_t ReadCanonicalNumber(std::string_view text, std::size_t& at) {
  std::int64_t value = 0;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  FuzzCheck(error == std::errc(), "position text lacks a number where one belongs");
  const std::string_view written(first, static_cast<std::size_t>(end - first));
  FuzzCheck(written == std::to_string(value), "number not in plain signed decimal");
  at += written.size();
  return value;
}

void ExpectLiteral(std::string_view text, std::size_t& at, std::string_view literal) {
  FuzzCheck(text.substr(at, literal.size()) == literal, "position text lacks a literal piece");
  at += literal.size();
}

void CheckMappings(std::int32_t selStart, std::int32_t selEnd, std::int32_t lineOfStart,
                   std::int32_t lineOfEnd, std::int64_t page) {
  const PaneSelection toChar = HexToCharSelection(selStart, selEnd, lineOfStart, lineOfEnd);
  const PaneSelection toHex = CharToHexSelection(selStart, selEnd, lineOfStart, lineOfEnd);

  // A CharPane position mapped to HexPane and back is itself.
  if (CharToHexFits(selStart, lineOfStart) && CharToHexFits(selEnd, lineOfEnd)) {
    const PaneSelection back = HexToCharSelection(toHex.start, toHex.end, lineOfStart, lineOfEnd);
    FuzzCheck(back.start == selStart && back.end == selEnd,
              "CharPane -> HexPane -> CharPane changed the position");
  }

  // A HexPane position mapped to CharPane and back lands on the first digit of its byte's cell:
  // at most two positions away, towards the line's start.
  if (HexToCharFits(selStart, lineOfStart) && HexToCharFits(selEnd, lineOfEnd)) {
    const PaneSelection again =
        CharToHexSelection(toChar.start, toChar.end, lineOfStart, lineOfEnd);
    const std::int32_t ends[2][3] = {{selStart, again.start, lineOfStart},
                                     {selEnd, again.end, lineOfEnd}};
    for (const auto& end : ends) {
      const std::int64_t moved = std::int64_t{end[0]} - end[1];
      const bool afterLineStart = end[0] >= end[2];
      FuzzCheck(afterLineStart ? (moved >= 0 && moved <= 2) : (moved <= 0 && moved >= -2),
                "HexPane -> CharPane -> HexPane left the byte's cell");
    }
    // Both panes name the same byte.
    FuzzCheck(BytePosition(true, selEnd, lineOfEnd, page) ==
                  BytePosition(false, toChar.end, lineOfEnd, page),
              "HexPane and CharPane give different byte positions");
  }

  // The next page holds the same place a page's bytes further on, from either pane.
  for (bool fromHexPane : {true, false}) {
    FuzzCheck(BytePosition(fromHexPane, selEnd, lineOfEnd, page + 1) -
                      BytePosition(fromHexPane, selEnd, lineOfEnd, page) ==
                  testpage::PAGE_SIZE,
              "one page does not move the position by a page's bytes");
  }
}

void CheckPositionText(std::int64_t page, std::int64_t lastPage, std::int64_t position) {
  const std::string text = PositionText(page, lastPage, position);
  std::size_t at = 0;
  ExpectLiteral(text, at, "Page: ");
  FuzzCheck(ReadCanonicalNumber(text, at) == page, "page number read back differs");
  ExpectLiteral(text, at, "/");
  FuzzCheck(ReadCanonicalNumber(text, at) == lastPage, "last page read back differs");
  ExpectLiteral(text, at, "\tPosition: ");
  FuzzCheck(ReadCanonicalNumber(text, at) == position, "position read back differs");
  FuzzCheck(at == text.size(), "position text goes on after the position");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input{data, size};
  const std::int32_t selStart = TakeInt32(input);
  const std::int32_t selEnd = TakeInt32(input);
  const std::int32_t lineOfStart = TakeInt32(input);
  const std::int32_t lineOfEnd = TakeInt32(input);
  // Page numbers the 64-bit state can hold while page × the page size stays a 64-bit number.
  const std::int64_t page = TakeInRange(input, std::int64_t{1} << 53);
  CheckMappings(selStart, selEnd, lineOfStart, lineOfEnd, page);

  // The text takes any three 64-bit numbers, the most negative included.
  const auto textPage = static_cast<std::int64_t>(TakeUint64(input));
  const auto lastPage = static_cast<std::int64_t>(TakeUint64(input));
  const auto position = static_cast<std::int64_t>(TakeUint64(input));
  CheckPositionText(textPage, lastPage, position);
  return 0;
}
