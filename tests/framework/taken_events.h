#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "framework/events.h"

// The events the framework's tests take out of its queue, with what each carried.
struct TakenEvent {
  int code;
  std::uint16_t commandId;
  WPARAM messageParam;
};

// Everything pending, dispatched and taken the way Shutdown drains the queue.
inline std::vector<TakenEvent> DrainEvents() {
  std::vector<TakenEvent> taken;
  for (int code = PollForEvent(); code != 0; code = PollForEvent()) {
    taken.push_back(TakenEvent{code, EventCommandId(), EventMessageParam()});
  }
  return taken;
}
