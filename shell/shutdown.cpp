// The orderly exit.
#include "shell/shutdown.h"

#include <windows.h>

#include "framework/events.h"
#include "framework/framework.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"

void Shutdown() {
  // The panes are windows of the Rich Edit library's class: they must be gone before it is freed.
  DestroyWindow(HexPane);
  DestroyWindow(CharPane);
  // Their destruction posts messages of its own; these are dispatched here, with no handler of
  // MainLoop running for them, while the library is still loaded.
  while (PollForEvent() != 0) {
  }
  FreeRichEditLibrary();
  ReleaseFramework();
  ExitProcess(0);
}
