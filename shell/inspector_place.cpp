// Placing the Inspector beside its owner, within the work area.
#include "shell/inspector_place.h"

#include <algorithm>

namespace {

// The start of a span of `length` moved as little as it takes into `low` to `high`; `low` when it
// is longer than that.
LONG KeptWithin(LONG start, LONG length, LONG low, LONG high) {
  return std::max(low, std::min(start, high - length));
}

}  // namespace

POINT KeptOnWorkArea(const RECT& window, const RECT& workArea) {
  return POINT{KeptWithin(window.left, window.right - window.left, workArea.left, workArea.right),
               KeptWithin(window.top, window.bottom - window.top, workArea.top, workArea.bottom)};
}

POINT PlaceBeside(const RECT& owner, SIZE size, const RECT& workArea) {
  const auto at = [&](LONG left, LONG top) {
    return KeptOnWorkArea(RECT{left, top, left + size.cx, top + size.cy}, workArea);
  };
  if (owner.right + size.cx <= workArea.right) return at(owner.right, owner.top);
  if (owner.left - size.cx >= workArea.left) return at(owner.left - size.cx, owner.top);
  return at(owner.left, owner.bottom);
}
