// The program's entry: start-up, then the event loop until Shutdown ends the process.
#include <windows.h>

#include "base/command_line.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (StartUp(FirstArgument())) MainLoop();
  // Start-up failed and has already told the user; the exit code is 0 on every path.
  ExitProcess(0);
}
