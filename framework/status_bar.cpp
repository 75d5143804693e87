// Making the status bar.
#include "framework/status_bar.h"

#include "framework/framework_objects.h"

HWND MakeStatusBar(HWND parent, int minimumHeight) {
  HWND statusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE, "", parent, 0);
  if (statusBar == nullptr) return nullptr;
  if (!HoldOrRelease(HeldObjects().statusBars, statusBar,
                     [statusBar] { DestroyWindow(statusBar); })) {
    return nullptr;
  }
  SendMessageA(statusBar, SB_SETMINHEIGHT, static_cast<WPARAM>(minimumHeight), 0);
  // The new minimum counts once the bar places itself again.
  SendMessageA(statusBar, WM_SIZE, 0, 0);
  return statusBar;
}
