#pragma once

#include <windows.h>

// Where the Inspector stands on the screen: beside MainWindow where the work area has room for
// it, and never off the work area.

// The top left corner of a window of `size` beside `owner` (both in screen coordinates) within
// `workArea`: to its right, else to its left, else below it, its near edge on the owner's, with
// its other edge along the owner's top (right or left) or left edge (below) as far as the work
// area lets it. Where no side has room it is kept on the work area (KeptOnWorkArea).
POINT PlaceBeside(const RECT& owner, SIZE size, const RECT& workArea);

// The top left corner of `window` (screen coordinates) moved as little as it takes to lie on
// `workArea`: a window larger than the work area starts at its left or top edge.
POINT KeptOnWorkArea(const RECT& window, const RECT& workArea);
