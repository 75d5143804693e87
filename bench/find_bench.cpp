// The viewer's search through a file, in the core alone: StartFileSearch and its blocks to the
// end, as the shell's pump runs them, without the window.
//
//   find_bench FILE [--any-case]   prints "seconds S" and "found OFFSET" (-1: not found);
//                                  --any-case looks for letters of either case

#include <chrono>
#include <cstdio>
#include <cstring>

#include "base/file.h"
#include "bench/find_bench_pattern.h"
#include "core/file_search.h"

int main(int argc, char** argv) {
  const bool anyCase = argc == 3 && std::strcmp(argv[2], "--any-case") == 0;
  if (argc != 2 && !anyCase) {
    std::fprintf(stderr, "usage: find_bench FILE [--any-case]\n");
    return 2;
  }
  const FileHandle file = OpenFileForReading(argv[1]);
  if (!file) {
    std::fprintf(stderr, "find_bench: cannot open %s\n", argv[1]);
    return 1;
  }
  const auto began = std::chrono::steady_clock::now();
  FileSearch search = StartFileSearch(BenchPattern(TextEncoding::WINDOWS_1252, !anyCase), false,
                                      FileLength(file), 0);
  const SearchStatus status = SearchWholeFile(search, file);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  std::printf("seconds %.6f\nfound %lld\n", took.count(),
              static_cast<long long>(status == SearchStatus::FOUND ? search.hit : -1));
  return status == SearchStatus::READ_FAILED ? 1 : 0;
}
