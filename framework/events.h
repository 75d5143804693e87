#pragma once

#include <windows.h>

#include <cstdint>

// The framework's first-in first-out queue of events for the thread.

// A click on an enabled toolbar button; EventCommandId() is the button's command id.
constexpr int EVENT_MENU = 13101;
// The close box, Alt+F4 or Close on the system menu; the window is not destroyed.
constexpr int EVENT_CLOSE_WINDOW = 13116;

// The oldest queued event. When none is queued, blocks until the thread receives a window message,
// dispatches it (Tab and Shift+Tab are taken first by the accelerator and move the focus) and
// returns the events the dispatch queued, oldest first, then the message's own number (for
// example WM_DROPFILES, with the drop handle as EventMessageParam(), for the program to finish; a
// drop whose message finds no memory behind such events is finished unused).
int WaitForEvent();
// The same without blocking: 0 when nothing is queued or pending.
int PollForEvent();

// The command id of the last event taken (the low word of a toolbar WM_COMMAND), else 0.
std::uint16_t EventCommandId();
// The wParam of the last event taken when it was a raw window message, 0 for a queued event.
WPARAM EventMessageParam();
