#pragma once

// The event loop and the handling of one event.

// Handles one event taken from the framework's queue: a toolbar command (EVENT_MENU), a drop
// (WM_DROPFILES) or the close box (EVENT_CLOSE_WINDOW, which ends the process through Shutdown);
// every other code runs nothing. Then notes which pane holds the focus.
void HandleEvent(int code);

// Notes in focusedPane the pane that holds the keyboard focus; any other window leaves it as it is.
void TrackFocus();

// Takes one event after another for ever; left only through Shutdown.
[[noreturn]] void MainLoop();
