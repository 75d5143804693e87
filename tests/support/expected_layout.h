#pragma once
// MainWindow's places at 96 pixels per inch as the tests state them, in its client area: written by
// hand apart from the product's shell/window_layout.h, the columns' height worked out from the
// tests' own page, so that a wrong place or line count in the product still fails a test. The
// window at other settings is held to what it must show rather than to places
// (shell/screen_setting_test.cpp). Header only.

#include <windows.h>

#include "tests/support/page_geometry.h"

namespace testlayout {

constexpr int CLIENT_WIDTH = 640;
// The toolbar's band is 30 pixels high; each page line has 15 pixels in the columns, which need
// 10 more for their edges and the room under the last line; the status bar's band is 20 high.
constexpr int COLUMNS_TOP = 30;
constexpr int COLUMNS_BOTTOM = COLUMNS_TOP + testpage::LINES_PER_PAGE * 15 + 10;
constexpr int CLIENT_HEIGHT = COLUMNS_BOTTOM + 20;

constexpr RECT OFFSET_LIST = {5, COLUMNS_TOP, 80, COLUMNS_BOTTOM};
constexpr RECT HEX_PANE = {82, COLUMNS_TOP, 477, COLUMNS_BOTTOM};
constexpr RECT CHAR_PANE = {480, COLUMNS_TOP, 635, COLUMNS_BOTTOM};
constexpr RECT POSITION_LABEL = {400, 13, 630, 27};
constexpr RECT STATUS_BAR = {0, COLUMNS_BOTTOM, CLIENT_WIDTH, CLIENT_HEIGHT};

}  // namespace testlayout
