#pragma once
// MainWindow's fixed layout, worked out here once: the places of the controls in a client area
// that never changes size. The columns are as high as a page's lines need, and the client area
// holds the toolbar's band, the columns and the status bar's band, one below the other.

#include <windows.h>

#include "core/viewer_state.h"

// The band along the top in which the toolbar draws its 16 x 16 images; the columns start below.
constexpr int TOOLBAR_BAND_HEIGHT = 30;

// The height of a page line in the panes, Fixedsys at 10 points at 96 pixels per inch: the columns
// give each line this much. OffsetList's rows, at 8 points, are lower and fit beside them.
constexpr int LINE_HEIGHT = 15;
// What a column needs beyond its lines: its client edge above and below (2 pixels each) and the
// pane's own inset of its text, with room under the last line.
constexpr int COLUMN_HEIGHT_BEYOND_LINES = 10;
constexpr int COLUMN_HEIGHT = LINES_PER_PAGE * LINE_HEIGHT + COLUMN_HEIGHT_BEYOND_LINES;
constexpr int COLUMNS_TOP = TOOLBAR_BAND_HEIGHT;
constexpr int COLUMNS_BOTTOM = COLUMNS_TOP + COLUMN_HEIGHT;

// The status bar is asked for a drawing area at least this high; the control adds its borders
// and stands 20 pixels high along the bottom edge, the band the layout leaves it.
constexpr int STATUS_BAR_MINIMUM_HEIGHT = 18;
constexpr int STATUS_BAR_HEIGHT = 20;

// The three columns from left to right, with the gaps between them and a margin at either side:
// OffsetList, HexPane (a hex line of 48 characters of 8 pixels and its client edge fit, 391
// pixels inside the edge), and CharPane in the rest.
constexpr int CLIENT_WIDTH = 640;
constexpr int CLIENT_HEIGHT = COLUMNS_BOTTOM + STATUS_BAR_HEIGHT;
constexpr int SIDE_MARGIN = 5;
constexpr int OFFSET_LIST_WIDTH = 75;
constexpr int HEX_PANE_WIDTH = 395;
constexpr RECT OFFSET_LIST_PLACE = {SIDE_MARGIN, COLUMNS_TOP, SIDE_MARGIN + OFFSET_LIST_WIDTH,
                                    COLUMNS_BOTTOM};
constexpr RECT HEX_PANE_PLACE = {OFFSET_LIST_PLACE.right + 2, COLUMNS_TOP,
                                 OFFSET_LIST_PLACE.right + 2 + HEX_PANE_WIDTH, COLUMNS_BOTTOM};
constexpr RECT CHAR_PANE_PLACE = {HEX_PANE_PLACE.right + 3, COLUMNS_TOP, CLIENT_WIDTH - SIDE_MARGIN,
                                  COLUMNS_BOTTOM};

// PositionLabel's own place, inside the toolbar's band to the right of the last button; one line
// of the label's font high, ending two margins before the right edge.
constexpr RECT POSITION_LABEL_PLACE = {400, 13, CLIENT_WIDTH - 2 * SIDE_MARGIN, 27};
