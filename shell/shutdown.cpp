// The orderly exit.
#include "shell/shutdown.h"

#include <windows.h>
#include <shellapi.h>

#include "framework/events.h"
#include "framework/framework.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"

void Shutdown() {
  // The panes are windows of the Rich Edit library's class: they must be gone before it is freed.
  DestroyWindow(HexPane);
  DestroyWindow(CharPane);
  // Their destruction posts messages of its own; these are dispatched here, with no handler of
  // MainLoop running for them, while the library is still loaded. A drop among them is not shown,
  // but it is still the program's to finish.
  for (int code = PollForEvent(); code != 0; code = PollForEvent()) {
    if (code == WM_DROPFILES) DragFinish(reinterpret_cast<HDROP>(EventMessageParam()));
  }
  FreeRichEditLibrary();
  ReleaseFramework();
  ExitProcess(0);
}
