#pragma once

#include <windows.h>

// The window procedure of every window the framework opens: queues toolbar commands as
// EVENT_MENU and the close box as EVENT_CLOSE_WINDOW, gives the focus back on activation, keeps
// the toolbar and status bar in place and moves the focus for Tab and Shift+Tab.
LRESULT CALLBACK FrameworkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
