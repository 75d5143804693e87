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

// What the program must know after HandleMessagesWhileBusy.
enum class BusyOutcome {
  GO_ON,         // nothing for the task: it goes on
  STOP,          // Esc, or files dropped: the task stops as when cancelled
  CLOSE_WINDOW,  // the close box, Alt+F4 or Close on the system menu
};

// The wait of a long task that the program runs on the thread (a search through a file), called
// between two of its steps: handles the messages that have come, at most `limit`, and never
// blocks. Each message is taken off the thread's queue before anything is decided about it:
// - Esc pressed anywhere: STOP, at once.
// - Files dropped: their WM_DROPFILES is queued, for the next wait to hand out as at any other
//   time (finished here, unused, when no memory is left to queue it); STOP, at once.
// - Keys, clicks, wheel turns and mouse moves reach only `taskWindow` (the task's own window,
//   such as a progress window with its Cancel button; may be null) and its controls. Elsewhere
//   they are taken and dropped, so that no control acts on them and the key table and the wheel
//   give no command; only the system keys (Alt+F4, the system menu) and the frame of a framework
//   window itself (its close box and title bar) act as always.
// - Everything else is dispatched: painting, timers, the windows' own messages. Of the events that
//   dispatch queues, the close box's ends the wait with CLOSE_WINDOW and any other is dropped;
//   events queued before the wait stay queued.
BusyOutcome HandleMessagesWhileBusy(int limit, HWND taskWindow);
