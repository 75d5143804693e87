// The event loop.
#include "shell/main_loop.h"

#include <windows.h>
#include <shellapi.h>

#include "framework/events.h"
#include "shell/commands.h"
#include "shell/drop.h"
#include "shell/shell_state.h"
#include "shell/shutdown.h"

void TrackFocus() {
  HWND focus = GetFocus();
  if (focus == HexPane) {
    viewerState.focusedPane = HexPane;
  } else if (focus == CharPane) {
    viewerState.focusedPane = CharPane;
  }
}

void HandleEvent(int code) {
  try {
    switch (code) {
      case EVENT_MENU:
        RunCommand(EventCommandId());
        break;
      case WM_DROPFILES:
        OnDrop(reinterpret_cast<HDROP>(EventMessageParam()));
        break;
      case EVENT_CLOSE_WINDOW:
        Shutdown();
        break;
      default:
        break;
    }
  } catch (...) {
    // Out of memory inside one handler: that event is dropped, the viewer goes on.
  }
  TrackFocus();
}

void MainLoop() {
  for (;;) HandleEvent(WaitForEvent());
}
