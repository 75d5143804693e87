#pragma once

#include <windows.h>

// The window procedure of every window the framework opens: queues toolbar commands and the
// program's keys as EVENT_MENU and the close box as EVENT_CLOSE_WINDOW, gives the focus back on
// activation, keeps the toolbar and status bar in place and moves the focus for Tab and Shift+Tab.
// A WM_DROPFILES goes on to the event wait that dispatches it; one that any other message loop
// dispatches is finished (DragFinish) unused.
LRESULT CALLBACK FrameworkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
