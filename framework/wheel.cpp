// The wheel over the chosen controls, turned into commands notch by notch.
#include "framework/wheel.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "framework/event_queue.h"
#include "framework/events.h"
#include "framework/framework_objects.h"

namespace {

// Whether the window under `point` (screen coordinates) is one of `controls` or lies inside one.
// The point decides, not the window the message was sent to: the system gives the wheel to the
// focus window (older Windows) or to the window under the pointer (Windows 10 and later).
bool OverAnyOf(const std::vector<HWND>& controls, POINT point) {
  for (HWND h = WindowFromPoint(point); h != nullptr; h = GetParent(h)) {
    if (std::find(controls.begin(), controls.end(), h) != controls.end()) return true;
  }
  return false;
}

}  // namespace

bool SetWheelCommands(std::span<const HWND> controls, WORD towardsUserCommand,
                      WORD awayFromUserCommand) {
  try {
    WheelCommands wheel{std::vector<HWND>(controls.begin(), controls.end()), towardsUserCommand,
                        awayFromUserCommand, 0};
    HeldObjects().wheel = std::move(wheel);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool TranslateWheel(const MSG& message) {
  if (message.message != WM_MOUSEWHEEL) return false;
  WheelCommands& wheel = HeldObjects().wheel;
  if (wheel.controls.empty()) return false;
  // lParam holds the pointer's screen position as two signed 16-bit numbers (a second screen can
  // lie left of or above the first).
  const POINT point{static_cast<short>(LOWORD(message.lParam)),
                    static_cast<short>(HIWORD(message.lParam))};
  if (!OverAnyOf(wheel.controls, point)) return false;
  // Positive: turned away from the user.
  wheel.pendingDelta += GET_WHEEL_DELTA_WPARAM(message.wParam);
  const int notches = wheel.pendingDelta / WHEEL_DELTA;
  wheel.pendingDelta -= notches * WHEEL_DELTA;
  const WORD command = notches > 0 ? wheel.awayFromUserCommand : wheel.towardsUserCommand;
  for (int i = 0; i < std::abs(notches); ++i) QueueEvent(EVENT_MENU, command);
  return true;
}
