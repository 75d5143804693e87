#pragma once

#include <cstdint>

// The framework's side of the event queue: its window procedure adds events here while a message
// is dispatched; WaitForEvent and PollForEvent (events.h) take them out.

// Appends an event; false when it could not be stored (the event is lost, nothing is thrown).
bool QueueEvent(int code, std::uint16_t commandId);
// Drops every queued event.
void DiscardEvents();
