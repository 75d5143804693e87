// The framework windows' procedure: each message it acts on decoded into a handler.
#include "framework/window_procedure.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>

#include "framework/event_queue.h"
#include "framework/events.h"
#include "framework/framework_objects.h"
#include "framework/key_table.h"
#include "framework/system_callback.h"
#include "framework/tab_keys.h"

namespace {

bool IsHeld(const std::vector<HWND>& controls, HWND control) {
  return std::find(controls.begin(), controls.end(), control) != controls.end();
}

void OnCommand(HWND window, WORD id, WORD code, HWND control) {
  // A key of the key table: Tab and Shift+Tab move the focus; the program's keys reach it as its
  // commands, the same events as its buttons.
  if (control == nullptr && code == 1) {
    if (id == TAB_KEY_NEXT) {
      MoveTabFocus(window, true);
    } else if (id == TAB_KEY_PREVIOUS) {
      MoveTabFocus(window, false);
    } else if (IsProgramKeyCommand(id)) {
      QueueEvent(EVENT_MENU, id);
    }
    return;
  }
  // A disabled button sends no WM_COMMAND, so there is nothing to filter here.
  if (control != nullptr && IsHeld(HeldObjects().toolbars, control)) QueueEvent(EVENT_MENU, id);
}

// Deactivation notes the control with the focus; activation gives it back. True when the focus
// was given back (DefWindowProc would otherwise put it on the window itself).
bool OnActivate(HWND window, WORD state) {
  FrameworkWindow* record = FindFrameworkWindow(window);
  if (record == nullptr) return false;
  if (state == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window, focus)) record->focusBeforeDeactivation = focus;
    return false;
  }
  HWND focus = record->focusBeforeDeactivation;
  if (focus == nullptr || !IsWindow(focus) || !IsChild(window, focus)) return false;
  SetFocus(focus);
  return true;
}

// The toolbar and the status bar place themselves along the top and bottom edges when told.
void OnSize(HWND window) {
  for (HWND toolbar : HeldObjects().toolbars) {
    if (GetParent(toolbar) == window) SendMessageA(toolbar, TB_AUTOSIZE, 0, 0);
  }
  for (HWND statusBar : HeldObjects().statusBars) {
    if (GetParent(statusBar) == window) SendMessageA(statusBar, WM_SIZE, 0, 0);
  }
}

LRESULT HandleWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(window, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_CLOSE:
      // The window stays; the program decides when it goes.
      QueueEvent(EVENT_CLOSE_WINDOW, 0);
      return 0;
    case WM_ACTIVATE:
      if (OnActivate(window, LOWORD(wParam))) return 0;
      break;
    case WM_SIZE:
      OnSize(window);
      break;
    case WM_DROPFILES:
      // A drop that the event wait dispatches reaches the program as an event, which finishes
      // it. One that another modal loop dispatches (a message box, the Open dialog) would reach
      // nobody, while the window takes no input anyway: it is finished here, unused.
      if (!WaitIsDispatching(WM_DROPFILES, wParam)) {
        DragFinish(reinterpret_cast<HDROP>(wParam));
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK FrameworkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ContainExceptions<LRESULT>(
      0, [&] { return HandleWindowMessage(window, message, wParam, lParam); });
}
