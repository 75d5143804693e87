// The viewer's search through a file, in the core alone: StartFileSearch and its blocks to the
// end, as the shell's pump runs them, without the window, for each kind of pattern.
//
//   find_bench FILE [--plain]   prints "seconds_CASE S" and "found_CASE OFFSET" (-1: not found)
//                               for each case of BenchCases; --plain: the plain loop, as on a
//                               processor without SSE2

#include <chrono>
#include <cstdio>
#include <cstring>

#include "base/file.h"
#include "bench/find_bench_pattern.h"
#include "core/file_search.h"

int main(int argc, char** argv) {
  const bool plain = argc == 3 && std::strcmp(argv[2], "--plain") == 0;
  if (argc != 2 && !plain) {
    std::fprintf(stderr, "usage: find_bench FILE [--plain]\n");
    return 2;
  }
  const FileHandle file = OpenFileForReading(argv[1]);
  if (!file) {
    std::fprintf(stderr, "find_bench: cannot open %s\n", argv[1]);
    return 1;
  }
  const ScanLoop loop = plain ? ScanLoop::PLAIN : FastestScanLoop();
  // One pass before the timed ones, as floor_read makes: the first pass of a process over a file
  // runs slower than the next, whatever it does with the bytes.
  const std::vector<BenchCase> cases = BenchCases();
  FileSearch warmUp =
      StartFileSearch(cases.front().pattern, false, FileLength(file), 0, SEARCH_BLOCK_SIZE, loop);
  SearchWholeFile(warmUp, file);
  int status = 0;
  for (const BenchCase& c : cases) {
    const auto began = std::chrono::steady_clock::now();
    FileSearch search =
        StartFileSearch(c.pattern, false, FileLength(file), 0, SEARCH_BLOCK_SIZE, loop);
    const SearchStatus outcome = SearchWholeFile(search, file);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf("seconds_%s %.6f\nfound_%s %lld\n", c.name.c_str(), took.count(), c.name.c_str(),
                static_cast<long long>(outcome == SearchStatus::FOUND ? search.hit : -1));
    if (outcome == SearchStatus::READ_FAILED) status = 1;
  }
  return status;
}
