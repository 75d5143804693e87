#pragma once

#include <windows.h>

#include <span>

// The mouse wheel over chosen controls of a framework window, taken before any control sees it:
// each whole notch (WHEEL_DELTA) is queued as EVENT_MENU, as a toolbar click is. A wheel that
// reports finer steps adds them up to a notch first; a turn back takes off what was added.

// Over any of `controls`, a notch towards the user queues `towardsUserCommand` and one away from
// the user `awayFromUserCommand`. Replaces an earlier choice and forgets any part of a notch.
// False, with the earlier choice kept, when it cannot be stored.
bool SetWheelCommands(std::span<const HWND> controls, WORD towardsUserCommand,
                      WORD awayFromUserCommand);
// Takes `message` when it is a WM_MOUSEWHEEL whose point lies over one of those controls (or a
// window inside one) and queues its whole notches; true when it was taken (it must then not be
// dispatched). A wheel anywhere else goes on to its window.
bool TranslateWheel(const MSG& message);
