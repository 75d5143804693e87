#pragma once
// MainWindow's layout, worked out once at start-up from what the fonts and the common controls
// really measure on this screen, so that a page shows whole at every pixels-per-inch setting: the
// columns are as high as a page's lines and as wide as a line's text, and the client area holds
// the toolbar's band, the columns and the status bar's band, one below the other. The window and
// its controls keep this layout for the whole run.

#include <windows.h>

#include "core/viewer_state.h"

// What the layout is made from, as measured on the controls once they are made.
struct LayoutMetrics {
  int pixelsPerInch = 0;
  // How far apart HexPane sets the lines of a page document, and how wide one character of them
  // is (the panes draw every character in one fixed-pitch cell).
  int paneLineHeight = 0;
  int paneCellWidth = 0;
  // The width of the widest offset label in OffsetList's font: a label of a file as large as the
  // window shows, made of the widest digit.
  int listLabelWidth = 0;
  // The longest readout PositionLabel shows (a 2^40-byte file's last page and byte), in its font.
  SIZE readoutText{};
  // The toolbar's height and the right edge of its last item; 0 without a toolbar.
  int toolbarHeight = 0;
  int toolbarItemsRight = 0;
  // The status bar's height; 0 without a status bar.
  int statusBarHeight = 0;
};

// The places of the controls in MainWindow's client area, and the client area's size.
struct WindowLayout {
  int clientWidth = 0;
  int clientHeight = 0;
  RECT offsetList{};
  RECT hexPane{};
  RECT charPane{};
  // PositionLabel's own place; a readout too long for it widens it to the left (position_label.h).
  RECT positionLabel{};
  // OffsetList's rows are as far apart as the panes' lines, so that row L stands beside line L.
  int offsetListRowHeight = 0;
};

// The status bar is asked for a drawing area at least this high; the control adds its borders.
constexpr int STATUS_BAR_MINIMUM_HEIGHT = 18;

// Kept free between the toolbar's last item and PositionLabel when a readout widens it.
constexpr int POSITION_LABEL_TOOLBAR_GAP = 4;

// The cells of a HexPane line: two digits and a space for every byte.
constexpr int HEX_CELLS_PER_BYTE = 3;

// The layout for `metrics`. At 96 pixels per inch, with the fonts and controls of Windows (and of
// Wine with Tahoma and Fixedsys mapped to a monospaced face), it is the client area of 640 x 480.
WindowLayout LayOut(const LayoutMetrics& metrics);
