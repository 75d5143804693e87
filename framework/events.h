#pragma once

#include <windows.h>

#include <cstdint>

// The framework's first-in first-out queue of events for the thread.

// A click on an enabled toolbar button, a program key or a notch of the wheel over the controls
// chosen for it; EventCommandId() is the button's, the key's or the notch's command id.
constexpr int EVENT_MENU = 13101;
// The close box, Alt+F4 or Close on the system menu; the window is not destroyed.
constexpr int EVENT_CLOSE_WINDOW = 13116;

// The oldest queued event. When none is queued, blocks until the thread receives a window message,
// dispatches it (the key table's keys and the wheel over its controls are taken first and reach no
// control; Tab and Shift+Tab move the focus) and returns the events the dispatch queued, oldest
// first, then the message's own number (for example WM_DROPFILES, with the drop handle as
// EventMessageParam(), for the program to finish; a drop whose message finds no memory behind
// such events is finished unused).
int WaitForEvent();
// The same without blocking: 0 when nothing is queued or pending.
int PollForEvent();

// The command id of the last EVENT_MENU taken (a toolbar button's, a key's or a notch's), else 0.
std::uint16_t EventCommandId();
// The wParam of the last event taken when it was a raw window message, 0 for a queued event.
WPARAM EventMessageParam();
