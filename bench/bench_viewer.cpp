// Starting and ending the real window for an in-process benchmark.
#include "bench/bench_viewer.h"

#include <windows.h>

#include <cstdio>

#include "bench/win32_measure.h"
#include "framework/framework.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

// Brings the shell's window up, painted and with its messages drained, before a caller starts its
// clock; EndViewer follows only a true return.
bool StartViewerWith(const char* program, const char* path) {
  if (!StartUp(path) || viewerState.loadedPath != path) {
    std::fprintf(stderr, "%s: start-up did not load %s\n", program, path);
    return false;
  }
  UpdateWindow(MainWindow);
  DispatchPendingMessages();
  return true;
}

void EndViewer() {
  // The panes go first because their window procedure lives in the library freed below.
  DestroyWindow(HexPane);
  DestroyWindow(CharPane);
  DispatchPendingMessages();
  FreeRichEditLibrary();
  ReleaseFramework();
}
