// Times a program's start-up from outside, so that the viewer is measured as it ships.
//
//   startup_probe window COMMAND...   until the process has a visible top-level window
//   startup_probe pages COMMAND...    until every RichEdit20A pane of that window holds text, that
//                                     is until the first page has been streamed into both panes
//
// The clock starts right before CreateProcessA. Once the condition holds, a WM_NULL sent to the
// window returns only when the program is back in its message loop; then the time is taken, the
// window gets WM_CLOSE and the probe prints "startup_ms <milliseconds>".

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/win32_measure.h"

namespace {

struct Search {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM search) {
  auto* wanted = reinterpret_cast<Search*>(search);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == wanted->processId && IsWindowVisible(window)) {
    wanted->found = window;
    return FALSE;
  }
  return TRUE;
}

struct PaneCount {
  int panes;
  int filled;
};

BOOL CALLBACK CountPane(HWND child, LPARAM count) {
  char className[32] = {};
  GetClassNameA(child, className, sizeof(className));
  if (std::strcmp(className, "RichEdit20A") == 0) {
    auto* panes = reinterpret_cast<PaneCount*>(count);
    ++panes->panes;
    if (SendMessageA(child, WM_GETTEXTLENGTH, 0, 0) > 0) ++panes->filled;
  }
  return TRUE;
}

bool PagesShown(HWND window) {
  PaneCount count{0, 0};
  EnumChildWindows(window, CountPane, reinterpret_cast<LPARAM>(&count));
  return count.panes > 0 && count.filled == count.panes;
}

std::string QuotedCommandLine(int argc, char** argv, int first) {
  std::string line;
  for (int i = first; i < argc; ++i) {
    if (!line.empty()) line += ' ';
    line += '"';
    line += argv[i];
    line += '"';
  }
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const bool waitForPages = argc >= 3 && std::strcmp(argv[1], "pages") == 0;
  if (argc < 3 || (!waitForPages && std::strcmp(argv[1], "window") != 0)) {
    std::fprintf(stderr, "usage: startup_probe window|pages COMMAND...\n");
    return 2;
  }
  std::string commandLine = QuotedCommandLine(argc, argv, 2);
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  const std::int64_t start = TicksNow();
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "startup_probe: cannot start %s\n", commandLine.c_str());
    return 1;
  }
  CloseHandle(process.hThread);

  Search search{process.dwProcessId, nullptr};
  const std::int64_t giveUp = 60000;
  double elapsed = 0;
  for (;;) {
    search.found = nullptr;
    EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr && (!waitForPages || PagesShown(search.found))) {
      DWORD_PTR ignored = 0;
      SendMessageTimeoutA(search.found, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &ignored);
      elapsed = MillisecondsBetween(start, TicksNow());
      break;
    }
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0 ||
        MillisecondsBetween(start, TicksNow()) > giveUp) {
      std::fprintf(stderr, "startup_probe: %s never got ready\n", commandLine.c_str());
      TerminateProcess(process.hProcess, 1);
      CloseHandle(process.hProcess);
      return 1;
    }
  }

  PostMessageA(search.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hProcess);
  std::printf("startup_ms %.3f\n", elapsed);
  std::fflush(stdout);
  return 0;
}
