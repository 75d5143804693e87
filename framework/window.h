#pragma once

#include <windows.h>

// Opening a top-level window of the framework.

// Style of a window with a caption, a system menu and a minimise box, neither resizable nor
// maximisable.
constexpr DWORD WINDOW_STYLE_FIXED = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// Registers "WindowClass_<n>" (n counts the windows opened, from 0) with the framework's window
// procedure, makes a window of `style` whose client area is innerWidth x innerHeight at x, y,
// centres it on the screen (never at a negative coordinate), shows it and gives it the key table
// (Tab, Shift+Tab and the program's keys). Null when the window cannot be made.
HWND OpenWindow(int x, int y, int innerWidth, int innerHeight, const char* caption, DWORD style);
// The same, but left hidden for ShowWindowSized: for a window whose size comes from its controls.
HWND OpenHiddenWindow(int innerWidth, int innerHeight, const char* caption, DWORD style);
// Gives `window` the outer size whose client area is innerWidth x innerHeight, centres it on the
// screen (never at a negative coordinate) and shows it.
void ShowWindowSized(HWND window, int innerWidth, int innerHeight);

// Where a window of outer size width x height stands centred on a screen of screenWidth x
// screenHeight: a coordinate is 0 where the window is larger than the screen.
POINT CentredOrigin(int width, int height, int screenWidth, int screenHeight);
