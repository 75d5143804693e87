#pragma once
// MainWindow's places at 96 pixels per inch as the tests state them, in its client area: written by
// hand apart from the product's shell/window_layout.h, the columns' height and widths worked out
// from the tests' own page, so that a wrong place or line count in the product still fails a test.
// The window at other settings is held to what it must show rather than to places
// (shell/screen_setting_test.cpp). Header only.

#include <windows.h>

#include "tests/support/page_geometry.h"

namespace testlayout {

// At 96 pixels per inch a pane's character is 8 pixels wide and its lines stand 15 apart. The
// toolbar's band is 30 pixels high; each page line has 15 pixels in the columns, which need 10 more
// for their edges and the room under the last line; the status bar's band is 20 high.
constexpr int LINE_HEIGHT = 15;
constexpr int COLUMNS_TOP = 30;
constexpr int COLUMNS_BOTTOM = COLUMNS_TOP + testpage::LINES_PER_PAGE * LINE_HEIGHT + 10;
// HexPane holds a line's two digits and a space for every byte, CharPane a character for every
// byte, each with its client edge and room to spare (11 and 27 pixels); the list is 75 wide, a
// label of ten 7-pixel digits with its client edge and a pixel before its text, with margins of 5
// at the sides and gaps of 2 and 3 between the columns. The list's rows are LINE_HEIGHT apart, as
// the panes' lines are.
constexpr int HEX_PANE_WIDTH = 3 * testpage::BYTES_PER_LINE * 8 + 11;
constexpr int CHAR_PANE_WIDTH = testpage::BYTES_PER_LINE * 8 + 27;
constexpr int CLIENT_WIDTH = 5 + 75 + 2 + HEX_PANE_WIDTH + 3 + CHAR_PANE_WIDTH + 5;
constexpr int CLIENT_HEIGHT = COLUMNS_BOTTOM + 20;

constexpr RECT OFFSET_LIST = {5, COLUMNS_TOP, 80, COLUMNS_BOTTOM};
constexpr RECT HEX_PANE = {82, COLUMNS_TOP, 82 + HEX_PANE_WIDTH, COLUMNS_BOTTOM};
constexpr RECT CHAR_PANE = {HEX_PANE.right + 3, COLUMNS_TOP, CLIENT_WIDTH - 5, COLUMNS_BOTTOM};
// The label's 230 pixels end two margins before the right edge, its line at y 13 to 27.
constexpr RECT POSITION_LABEL = {CLIENT_WIDTH - 10 - 230, 13, CLIENT_WIDTH - 10, 27};
constexpr RECT STATUS_BAR = {0, COLUMNS_BOTTOM, CLIENT_WIDTH, CLIENT_HEIGHT};

// A line of 16 bytes gives the window of 640 x 480 with the label at 400, 13.
static_assert(testpage::BYTES_PER_LINE != 16 ||
              (CLIENT_WIDTH == 640 && HEX_PANE.right == 477 && POSITION_LABEL.left == 400));

}  // namespace testlayout
