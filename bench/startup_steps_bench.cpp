// Where the viewer's start-up time goes: runs the steps of the program's StartUp in its order
// (shell/startup.cpp) up to the first page on the screen and prints, after each, the milliseconds
// since the process was created (GetProcessTimes), so that the gap to the floors can be laid at the
// step that makes it.
//
//   startup_steps_bench FILE   prints "<step> <ms since process creation>" lines

#include <windows.h>
#include <shellapi.h>

#include <cstdint>
#include <cstdio>

#include "framework/framework.h"
#include "shell/main_window.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

std::uint64_t FileTimeValue(const FILETIME& time) {
  return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
}

void PrintSinceCreation(const char* step) {
  FILETIME creation, exitTime, kernel, user, now;
  GetProcessTimes(GetCurrentProcess(), &creation, &exitTime, &kernel, &user);
  GetSystemTimePreciseAsFileTime(&now);
  // FILETIME counts 100-nanosecond intervals.
  const double milliseconds =
      static_cast<double>(FileTimeValue(now) - FileTimeValue(creation)) / 10000.0;
  std::printf("%s %.3f\n", step, milliseconds);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: startup_steps_bench FILE\n");
    return 2;
  }
  PrintSinceCreation("entry");
  if (!InitFramework()) return 1;
  PrintSinceCreation("InitFramework");
  viewerState.paneColors[0] = PANE_COLORS[0];
  viewerState.paneColors[1] = PANE_COLORS[1];
  if (!LoadRichEditLibrary()) return 1;
  PrintSinceCreation("LoadRichEditLibrary");
  CreateMainWindow();
  PrintSinceCreation("CreateMainWindow");
  InstallPaneHooks();
  SetFocus(OffsetList);
  viewerState.focusedPane = OffsetList;
  PrintSinceCreation("InstallPaneHooks");
  ShowFirstArgument(argv[1]);
  PrintSinceCreation("ShowFirstArgument");
  DragAcceptFiles(MainWindow, TRUE);
  UpdateWindow(MainWindow);
  PrintSinceCreation("UpdateWindow");
  std::fflush(stdout);

  DestroyWindow(HexPane);
  DestroyWindow(CharPane);
  FreeRichEditLibrary();
  ReleaseFramework();
  return 0;
}
