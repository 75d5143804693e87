#pragma once

#include <windows.h>

#include <cstdint>

// The framework's side of the event queue: its window procedure adds events here while a message
// is dispatched; WaitForEvent and PollForEvent (events.h) take them out.

// Appends an event; false when it could not be stored (the event is lost, nothing is thrown).
bool QueueEvent(int code, std::uint16_t commandId);
// Drops every queued event.
void DiscardEvents();
// Whether WaitForEvent or PollForEvent is dispatching `message` with `wParam` right now: the
// window message it hands out as an event once the window procedure has returned.
bool WaitIsDispatching(UINT message, WPARAM wParam);
