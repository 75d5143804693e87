// The floor of a search through a file: nothing but reading it from start to end in the search's
// block size with the system's own read (ReadFile, read on the host), and memchr over each block
// for a byte the file does not hold, so that every byte is looked at once at memchr's speed.
//
//   floor_read FILE [--read-only]   prints "seconds S", "found OFFSET" (-1: the byte is not in
//                     the file) and "peak_working_set_kib" where the system reports it;
//                     --read-only: the reads alone, no memchr (Wine's memchr looks at a byte at
//                     a time, so that the reads alone are the faster floor there)

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/file_search.h"
#ifdef _WIN32
#include <windows.h>

#include "bench/win32_measure.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The byte the benchmark's file is made without (tools/bench writes it so).
constexpr int ABSENT_BYTE = 0x7F;

#ifdef _WIN32
using Handle = HANDLE;
Handle OpenForReading(const char* path) {
  return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}
bool IsOpen(Handle file) { return file != INVALID_HANDLE_VALUE; }
long ReadBlock(Handle file, std::uint8_t* block, std::size_t size) {
  DWORD got = 0;
  if (!ReadFile(file, block, static_cast<DWORD>(size), &got, nullptr)) return -1;
  return static_cast<long>(got);
}
void Rewind(Handle file) { SetFilePointer(file, 0, nullptr, FILE_BEGIN); }
void Close(Handle file) { CloseHandle(file); }
#else
using Handle = int;
Handle OpenForReading(const char* path) { return open(path, O_RDONLY); }
bool IsOpen(Handle file) { return file >= 0; }
long ReadBlock(Handle file, std::uint8_t* block, std::size_t size) {
  return static_cast<long>(read(file, block, size));
}
void Rewind(Handle file) { lseek(file, 0, SEEK_SET); }
void Close(Handle file) { close(file); }
#endif

}  // namespace

int main(int argc, char** argv) {
  const bool readOnly = argc == 3 && std::strcmp(argv[2], "--read-only") == 0;
  if (argc != 2 && !readOnly) {
    std::fprintf(stderr, "usage: floor_read FILE [--read-only]\n");
    return 2;
  }
  const Handle file = OpenForReading(argv[1]);
  if (!IsOpen(file)) {
    std::fprintf(stderr, "floor_read: cannot open %s\n", argv[1]);
    return 1;
  }
  std::vector<std::uint8_t> block(static_cast<std::size_t>(SEARCH_BLOCK_SIZE));
  // Two passes, the second timed: the first process-wide pass over a file runs slower (its
  // first-touch costs), and the benchmarks of the search time theirs after one as well.
  double seconds = 0;
  long long offset = 0;
  long long found = -1;
  for (int pass = 0; pass < 2; ++pass) {
    const auto began = std::chrono::steady_clock::now();
    Rewind(file);
    offset = 0;
    found = -1;
    for (;;) {
      const long got = ReadBlock(file, block.data(), block.size());
      if (got <= 0) break;
      if (!readOnly) {
        const void* at = std::memchr(block.data(), ABSENT_BYTE, static_cast<std::size_t>(got));
        if (at != nullptr && found < 0) {
          found = offset + (static_cast<const std::uint8_t*>(at) - block.data());
        }
      }
      offset += got;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    seconds = took.count();
  }
  Close(file);
  std::printf("seconds %.6f\nfound %lld\nbytes %lld\n", seconds, found, offset);
#ifdef _WIN32
  std::printf("peak_working_set_kib %zu\n", ProcessMemory().peakWorkingSet / 1024);
#endif
  return 0;
}
