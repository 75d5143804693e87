// PositionLabel's text and the place that shows all of it.
#include "shell/position_label.h"

#include <algorithm>

#include "framework/controls.h"
#include "framework/toolbar.h"
#include "shell/shell_state.h"
#include "shell/window_layout.h"

RECT PositionLabelPlaceFor(int textWidth, HWND toolbar) {
  RECT place = mainWindowLayout.positionLabel;
  if (textWidth <= place.right - place.left) return place;
  const int toolbarEnd = toolbar != nullptr ? RightEdgeOfLastItem(toolbar) : -1;
  const int leftmost = std::max(toolbarEnd, 0) + POSITION_LABEL_TOOLBAR_GAP;
  place.left = std::min(place.left, std::max<LONG>(place.right - textWidth, leftmost));
  return place;
}

void ShowPositionText(const char* text) {
  // Placed before the text goes in, so that the label never draws it cut.
  PlaceControl(PositionLabel, PositionLabelPlaceFor(DrawnTextWidth(PositionLabel, text), Toolbar));
  SetControlText(PositionLabel, text);
}
