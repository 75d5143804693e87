#pragma once

#include <cstdint>

#include "core/selection_mapping.h"

// The selection in both panes that covers some bytes of the page: the way back from bytes to the
// pane positions that BytePosition and the selection mapping read.
struct BytesSelection {
  PaneSelection hex;
  PaneSelection chars;
};

// The bytes `first` to `end` - 1 of the page (0 <= first <= end <= PAGE_SIZE): from the first
// digit of byte first's cell to the first digit of byte end's, or, when byte end starts a line and
// some bytes come before it, to the end of the line before, ahead of its paragraph end. `first`
// equal to `end` is a caret at that byte. Mapped from one pane to the other by the selection
// mapping, either selection gives the other, and BytePosition of its end gives byte `end`.
BytesSelection SelectionOfBytes(std::int32_t first, std::int32_t end);
