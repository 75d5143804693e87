// The floor of a search through a file: the same positioned reads of the file layer in the same
// block size as the viewer's search, each block scanned with std::search and the standard
// library's Boyer-Moore-Horspool searcher, the pattern's length less one byte carried over into
// the next block so that a hit across two blocks would be found too.
//
//   floor_find FILE   prints "seconds S", "found OFFSET" (-1: not found), "peak_working_set_kib"
//                     where the system reports it

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "base/file.h"
#include "bench/find_bench_pattern.h"
#include "core/file_search.h"
#ifdef _WIN32
#include "bench/win32_measure.h"
#endif

namespace {

std::int64_t FloorSearch(const FileHandle& file, std::int64_t length,
                         const std::vector<std::uint8_t>& pattern) {
  const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());
  const auto overlap = static_cast<std::int64_t>(pattern.size()) - 1;
  std::vector<std::uint8_t> window(static_cast<std::size_t>(SEARCH_BLOCK_SIZE + overlap));
  std::int64_t windowStart = 0;  // the file offset of window[0]
  std::int64_t carried = 0;
  while (windowStart + carried < length) {
    const std::int64_t got =
        ReadFileAt(file, windowStart + carried, window.data() + carried, SEARCH_BLOCK_SIZE);
    if (got <= 0) break;
    const auto end = window.begin() + carried + got;
    const auto hit = std::search(window.begin(), end, searcher);
    if (hit != end) return windowStart + (hit - window.begin());
    carried = std::min(overlap, carried + got);
    std::memmove(window.data(), window.data() + (end - window.begin()) - carried,
                 static_cast<std::size_t>(carried));
    windowStart += (end - window.begin()) - carried;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor_find FILE\n");
    return 2;
  }
  const FileHandle file = OpenFileForReading(argv[1]);
  if (!file) {
    std::fprintf(stderr, "floor_find: cannot open %s\n", argv[1]);
    return 1;
  }
  const auto began = std::chrono::steady_clock::now();
  const std::int64_t found = FloorSearch(file, FileLength(file), BenchBytes());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  std::printf("seconds %.6f\nfound %lld\n", took.count(), static_cast<long long>(found));
#ifdef _WIN32
  std::printf("peak_working_set_kib %zu\n", ProcessMemory().peakWorkingSet / 1024);
#endif
  return 0;
}
