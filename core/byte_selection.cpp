// Pane positions of a run of the page's bytes.
#include "core/byte_selection.h"

#include "core/viewer_state.h"

namespace {

// Characters of a full line: three for each byte's cell in HexPane, one in CharPane, and the
// paragraph end.
constexpr std::int32_t HEX_LINE_LENGTH = 3 * BYTES_PER_LINE + 1;
constexpr std::int32_t CHAR_LINE_LENGTH = BYTES_PER_LINE + 1;

struct PanePositions {
  std::int32_t hex;
  std::int32_t chars;
};

// Where the cell of byte `index` starts; with `endOfLineBefore`, a byte that starts a line is
// taken at the end of the line before instead.
PanePositions PositionsOf(std::int32_t index, bool endOfLineBefore) {
  std::int32_t line = index / BYTES_PER_LINE;
  std::int32_t column = index % BYTES_PER_LINE;
  if (endOfLineBefore && column == 0 && line > 0) {
    --line;
    column = BYTES_PER_LINE;
  }
  return {HEX_LINE_LENGTH * line + 3 * column, CHAR_LINE_LENGTH * line + column};
}

}  // namespace

BytesSelection SelectionOfBytes(std::int32_t first, std::int32_t end) {
  const PanePositions start = PositionsOf(first, false);
  const PanePositions stop = PositionsOf(end, end > first);
  return {{start.hex, stop.hex}, {start.chars, stop.chars}};
}
