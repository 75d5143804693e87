// MainWindow's layout from the measured metrics.
#include "shell/window_layout.h"

#include <algorithm>

namespace {

// Around and between the three columns: a margin at either side, gaps between them.
constexpr int SIDE_MARGIN = 5;
constexpr int GAP_AFTER_LIST = 2;
constexpr int GAP_AFTER_HEX_PANE = 3;
// Below the toolbar's band (and the label in it) before the columns start.
constexpr int GAP_BELOW_BAND = 2;

// What a column needs beyond its text: the client edge (2 pixels on each side), the pane's own
// inset of its text and room to spare, which keeps a line from wrapping where the system draws a
// glyph a little wider than its cell.
constexpr int HEX_PANE_ROOM = 11;
constexpr int CHAR_PANE_ROOM = 27;
// The list has its client edge and draws its text a pixel in from the row's left.
constexpr int OFFSET_LIST_ROOM = 5;
constexpr int PANE_HEIGHT_BEYOND_LINES = 10;

// PositionLabel is one line of its text high with a pixel to spare, and its usual width grows
// with the setting as its font does; it ends two margins before the client area's right edge.
constexpr int POSITION_LABEL_BEYOND_TEXT = 1;
constexpr int POSITION_LABEL_WIDTH_AT_96 = 230;
constexpr int POSITION_LABEL_RIGHT_MARGIN = 2 * SIDE_MARGIN;

}  // namespace

WindowLayout LayOut(const LayoutMetrics& metrics) {
  WindowLayout layout;

  // The label stands in the toolbar's band with its bottom a pixel above the band's lower edge,
  // or lower where its text is higher than the band allows.
  const int labelHeight = metrics.readoutText.cy + POSITION_LABEL_BEYOND_TEXT;
  const int labelBottom = std::max(metrics.toolbarHeight - 1, labelHeight);
  const int columnsTop = std::max(metrics.toolbarHeight, labelBottom) + GAP_BELOW_BAND;

  // Every line of a page in the panes and every row of the list beside it, none of them wrapped
  // or cut.
  layout.offsetListRowHeight = metrics.paneLineHeight;
  const int columnHeight = LINES_PER_PAGE * metrics.paneLineHeight + PANE_HEIGHT_BEYOND_LINES;
  const int columnsBottom = columnsTop + columnHeight;
  layout.clientHeight = columnsBottom + metrics.statusBarHeight;

  const int listWidth = metrics.listLabelWidth + OFFSET_LIST_ROOM;
  const int hexWidth = HEX_CELLS_PER_BYTE * BYTES_PER_LINE * metrics.paneCellWidth + HEX_PANE_ROOM;
  const int charWidth = BYTES_PER_LINE * metrics.paneCellWidth + CHAR_PANE_ROOM;
  const int columnsWidth = SIDE_MARGIN + listWidth + GAP_AFTER_LIST + hexWidth +
                           GAP_AFTER_HEX_PANE + charWidth + SIDE_MARGIN;
  // The longest readout, widened to the left, still ends short of the toolbar's last item.
  const int labelWidth = MulDiv(POSITION_LABEL_WIDTH_AT_96, metrics.pixelsPerInch, 96);
  const int readoutWidth = metrics.toolbarItemsRight + POSITION_LABEL_TOOLBAR_GAP +
                           std::max<int>(metrics.readoutText.cx, labelWidth) +
                           POSITION_LABEL_RIGHT_MARGIN;
  layout.clientWidth = std::max(columnsWidth, readoutWidth);

  const int listLeft = SIDE_MARGIN;
  const int hexLeft = listLeft + listWidth + GAP_AFTER_LIST;
  const int charLeft = hexLeft + hexWidth + GAP_AFTER_HEX_PANE;
  layout.offsetList = RECT{listLeft, columnsTop, listLeft + listWidth, columnsBottom};
  layout.hexPane = RECT{hexLeft, columnsTop, hexLeft + hexWidth, columnsBottom};
  // CharPane takes what is left of the width, when the readout needs more than the columns do.
  layout.charPane = RECT{charLeft, columnsTop, layout.clientWidth - SIDE_MARGIN, columnsBottom};
  const int labelRight = layout.clientWidth - POSITION_LABEL_RIGHT_MARGIN;
  layout.positionLabel =
      RECT{labelRight - labelWidth, labelBottom - labelHeight, labelRight, labelBottom};
  return layout;
}
