// The first-in first-out queue of events and the waits that fill it from the thread's messages.
#include "framework/event_queue.h"

#include <shellapi.h>

#include <deque>
#include <new>

#include "framework/events.h"
#include "framework/key_table.h"
#include "framework/wheel.h"

namespace {

struct Event {
  int code = 0;
  std::uint16_t commandId = 0;
  WPARAM messageParam = 0;
};

std::deque<Event>& Queue() {
  static std::deque<Event> queue;
  return queue;
}

Event lastEvent;

// The message the wait is dispatching, while its window procedure runs; null otherwise.
const MSG* dispatching = nullptr;

int TakeOldest() {
  lastEvent = Queue().front();
  Queue().pop_front();
  return lastEvent.code;
}

// Dispatches one message and queues it after whatever its window procedures queued meanwhile,
// so that a toolbar click comes out before the mouse-up that caused it.
int DispatchAndTake(const MSG& message) {
  const MSG* outer = dispatching;
  dispatching = &message;
  // The key table and the wheel come before any control: what they take is not dispatched.
  if (!TranslateKeyTable(message) && !TranslateWheel(message)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  dispatching = outer;
  try {
    Queue().push_back(Event{static_cast<int>(message.message), 0, message.wParam});
  } catch (const std::bad_alloc&) {
    // Out of memory: the raw message goes untold, but a queued event can still come out below.
    if (Queue().empty()) {
      lastEvent = Event{static_cast<int>(message.message), 0, message.wParam};
      return lastEvent.code;
    }
    // A drop that nobody is told of is finished here, as nobody else will.
    if (message.message == WM_DROPFILES) DragFinish(reinterpret_cast<HDROP>(message.wParam));
  }
  return TakeOldest();
}

}  // namespace

bool QueueEvent(int code, std::uint16_t commandId) {
  try {
    Queue().push_back(Event{code, commandId, 0});
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void DiscardEvents() {
  Queue().clear();
  lastEvent = Event{};
}

int WaitForEvent() {
  if (!Queue().empty()) return TakeOldest();
  MSG message{};
  // -1 is an error of GetMessage (not a message): report "nothing"; the caller's loop then calls
  // again at once.
  if (GetMessageA(&message, nullptr, 0, 0) == -1) return 0;
  return DispatchAndTake(message);
}

int PollForEvent() {
  if (!Queue().empty()) return TakeOldest();
  MSG message{};
  if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return 0;
  return DispatchAndTake(message);
}

bool WaitIsDispatching(UINT message, WPARAM wParam) {
  return dispatching != nullptr && dispatching->message == message && dispatching->wParam == wParam;
}

std::uint16_t EventCommandId() { return lastEvent.commandId; }

WPARAM EventMessageParam() { return lastEvent.messageParam; }
