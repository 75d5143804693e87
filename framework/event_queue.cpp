// The first-in first-out queue of events and the waits that fill it from the thread's messages.
#include "framework/event_queue.h"

#include <shellapi.h>

#include <deque>
#include <new>

#include "framework/events.h"
#include "framework/framework_objects.h"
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

namespace {

bool IsKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }
bool IsSystemKey(UINT message) {
  return message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR ||
         message == WM_SYSDEADCHAR;
}
bool IsClientMouseMessage(UINT message) {
  return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}
bool IsFrameMouseMessage(UINT message) {
  return message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK;
}

// The window itself or one of its controls, for one of the framework's windows.
HWND FrameworkRootOf(HWND window) {
  if (window == nullptr) return nullptr;
  HWND root = GetAncestor(window, GA_ROOT);
  return FindFrameworkWindow(root) != nullptr ? root : nullptr;
}

enum class BusyFate { STOP, QUEUE_DROP, DROP, DISPATCH };

bool InWindow(HWND window, HWND root) {
  return root != nullptr && window != nullptr && (window == root || IsChild(root, window));
}

BusyFate FateWhileBusy(const MSG& message, HWND taskWindow) {
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) return BusyFate::STOP;
  if (message.message == WM_DROPFILES) return BusyFate::QUEUE_DROP;
  const bool key = IsKeyMessage(message.message);
  const bool frameMouse = IsFrameMouseMessage(message.message);
  if (!key && !frameMouse && !IsClientMouseMessage(message.message)) return BusyFate::DISPATCH;
  if (InWindow(message.hwnd, taskWindow)) return BusyFate::DISPATCH;
  if (key) return IsSystemKey(message.message) ? BusyFate::DISPATCH : BusyFate::DROP;
  // The frame of a framework window itself: its close box, its title bar.
  if (frameMouse && message.hwnd == FrameworkRootOf(message.hwnd)) return BusyFate::DISPATCH;
  return BusyFate::DROP;
}

// Dispatches `message` as no other wait would: past the key table and the wheel, which give
// commands, and with none of the events it queues left behind but the close box's.
bool DispatchWhileBusyClosed(const MSG& message) {
  const std::size_t queuedBefore = Queue().size();
  TranslateMessage(&message);
  DispatchMessageA(&message);
  if (Queue().size() <= queuedBefore) return false;
  bool closed = false;
  for (std::size_t i = queuedBefore; i < Queue().size(); ++i) {
    if (Queue()[i].code == EVENT_CLOSE_WINDOW) closed = true;
  }
  Queue().erase(Queue().begin() + static_cast<std::ptrdiff_t>(queuedBefore), Queue().end());
  return closed;
}

}  // namespace

BusyOutcome HandleMessagesWhileBusy(int limit, HWND taskWindow) {
  for (int handled = 0; handled < limit; ++handled) {
    MSG message{};
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) break;
    switch (FateWhileBusy(message, taskWindow)) {
      case BusyFate::STOP:
        return BusyOutcome::STOP;
      case BusyFate::QUEUE_DROP:
        try {
          Queue().push_back(Event{WM_DROPFILES, 0, message.wParam});
        } catch (const std::bad_alloc&) {
          DragFinish(reinterpret_cast<HDROP>(message.wParam));
        }
        return BusyOutcome::STOP;
      case BusyFate::DROP:
        break;
      case BusyFate::DISPATCH:
        if (DispatchWhileBusyClosed(message)) return BusyOutcome::CLOSE_WINDOW;
        break;
    }
  }
  return BusyOutcome::GO_ON;
}
