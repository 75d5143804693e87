// The viewer's search in the real window: the program's StartUp loads FILE, then the search runs
// through the shell's pump, the window's messages handled between blocks, as Find runs it (the
// dialog before it and the message after it left out).
//
//   find_window_bench FILE   prints "seconds S", "found OFFSET" (-1: not found) and
//                            "peak_working_set_kib"
//
// Nothing is added to the product: this links the shell's own library.

#include <windows.h>

#include <cstdio>

#include "bench/bench_viewer.h"
#include "bench/find_bench_pattern.h"
#include "bench/win32_measure.h"
#include "core/file_search.h"
#include "shell/search_pump.h"
#include "shell/shell_state.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: find_window_bench FILE\n");
    return 2;
  }
  if (!StartViewerWith("find_window_bench", argv[1])) return 1;

  const std::int64_t start = TicksNow();
  const FileHandle file = OpenFileForReading(viewerState.loadedPath);
  FileSearch search = StartFileSearch(BenchPattern(TextEncoding::WINDOWS_1252, true), false,
                                      viewerState.fileLength, 0);
  const PumpResult result = RunSearchPump(search, file);
  const double milliseconds = MillisecondsBetween(start, TicksNow());
  std::printf("seconds %.6f\nfound %lld\npeak_working_set_kib %zu\n", milliseconds / 1000.0,
              static_cast<long long>(result.outcome == PumpOutcome::FOUND ? result.hit : -1),
              ProcessMemory().peakWorkingSet / 1024);
  std::fflush(stdout);

  EndViewer();
  return result.outcome == PumpOutcome::READ_FAILED ? 1 : 0;
}
