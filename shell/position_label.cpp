// PositionLabel's text and the place that shows all of it.
#include "shell/position_label.h"

#include <algorithm>

#include "framework/controls.h"
#include "framework/toolbar.h"
#include "shell/shell_state.h"

namespace {

// Kept free between the toolbar's last item and the label, and from the client area's left edge.
constexpr int POSITION_LABEL_MARGIN = 4;

}  // namespace

RECT PositionLabelPlaceFor(int textWidth, HWND toolbar) {
  RECT place = POSITION_LABEL_PLACE;
  if (textWidth <= place.right - place.left) return place;
  const int toolbarEnd = toolbar != nullptr ? RightEdgeOfLastItem(toolbar) : -1;
  const int leftmost = std::max(toolbarEnd, 0) + POSITION_LABEL_MARGIN;
  place.left = std::min(place.left, std::max<LONG>(place.right - textWidth, leftmost));
  return place;
}

void ShowPositionText(const char* text) {
  // Placed before the text goes in, so that the label never draws it cut.
  PlaceControl(PositionLabel, PositionLabelPlaceFor(DrawnTextWidth(PositionLabel, text), Toolbar));
  SetControlText(PositionLabel, text);
}
