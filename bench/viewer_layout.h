#pragma once
// The viewer's window as the floors copy it: its client area and the places of its three columns
// at 96 pixels per inch, the setting of the bench's own Wine prefix, where the viewer's layout
// (shell/window_layout.h, worked out from the controls' metrics) gives exactly these.

#include <windows.h>

constexpr int CLIENT_WIDTH = 640;
constexpr int CLIENT_HEIGHT = 480;
constexpr RECT OFFSET_LIST_PLACE = {5, 30, 80, 460};
constexpr RECT HEX_PANE_PLACE = {82, 30, 477, 460};
constexpr RECT CHAR_PANE_PLACE = {480, 30, 635, 460};
