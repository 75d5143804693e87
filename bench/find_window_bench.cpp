// The viewer's search in the real window: the program's StartUp loads FILE, then the search runs
// through the shell's pump, the window's messages handled between blocks, as Find runs it (the
// dialog before it and the message after it left out), once for each kind of pattern.
//
//   find_window_bench FILE [CASE [--core]]   prints "seconds_CASE S" and "found_CASE OFFSET"
//                     (-1: not found) for each case of BenchCases (only CASE when named), then
//                     "peak_working_set_kib"; --core: the core's search alone in the same
//                     process, without the pump and its progress window
//
// Nothing is added to the product: this links the shell's own library.

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "bench/bench_viewer.h"
#include "bench/find_bench_pattern.h"
#include "bench/win32_measure.h"
#include "core/file_search.h"
#include "shell/search_pump.h"
#include "shell/shell_state.h"

int main(int argc, char** argv) {
  const bool coreAlone = argc == 4 && std::strcmp(argv[3], "--core") == 0;
  if (argc != 2 && argc != 3 && !coreAlone) {
    std::fprintf(stderr, "usage: find_window_bench FILE [CASE [--core]]\n");
    return 2;
  }
  if (!StartViewerWith("find_window_bench", argv[1])) return 1;

  // Through the pump as Find runs it, or through the core alone in the same process.
  const auto search = [coreAlone](const Pattern& pattern) {
    const FileHandle file = OpenFileForReading(viewerState.loadedPath);
    FileSearch fileSearch = StartFileSearch(pattern, false, viewerState.fileLength, 0);
    if (!coreAlone) return RunSearchPump(fileSearch, file);
    const SearchStatus outcome = SearchWholeFile(fileSearch, file);
    return PumpResult{outcome == SearchStatus::FOUND       ? PumpOutcome::FOUND
                      : outcome == SearchStatus::NOT_FOUND ? PumpOutcome::NOT_FOUND
                                                           : PumpOutcome::READ_FAILED,
                      fileSearch.hit};
  };
  // One pass before the timed ones, as floor_read makes: the first pass of a process over a file
  // runs slower than the next, whatever it does with the bytes.
  const std::vector<BenchCase> cases = BenchCases();
  search(cases.back().pattern);
  int status = 0;
  for (const BenchCase& c : cases) {
    if (argc >= 3 && c.name != argv[2]) continue;
    const std::int64_t start = TicksNow();
    const PumpResult result = search(c.pattern);
    const double milliseconds = MillisecondsBetween(start, TicksNow());
    std::printf("seconds_%s %.6f\nfound_%s %lld\n", c.name.c_str(), milliseconds / 1000.0,
                c.name.c_str(),
                static_cast<long long>(result.outcome == PumpOutcome::FOUND ? result.hit : -1));
    if (result.outcome == PumpOutcome::READ_FAILED) status = 1;
  }
  std::printf("peak_working_set_kib %zu\n", ProcessMemory().peakWorkingSet / 1024);
  std::fflush(stdout);

  EndViewer();
  return status;
}
