// The file layer's portable half: a read of any length at an offset, made of the backend's
// positioned reads, each of which may deliver less than it was asked for.
#include "base/file.h"

#include "base/file_backend.h"

std::int64_t ReadInPieces(const ReadOnceFunction& readOnce, std::int64_t offset, void* destination,
                          std::int64_t count) {
  if (offset < 0 || count <= 0) return 0;
  auto* out = static_cast<char*>(destination);
  std::int64_t delivered = 0;
  // A read that delivers less than asked says nothing about the end of the file (a network
  // redirector or a filter may split a read anywhere): only a read that delivers nothing does.
  while (delivered < count) {
    const std::int64_t wanted = count - delivered;
    const std::int64_t got = readOnce(offset + delivered, out + delivered, wanted);
    // An error is a failed read, never a shorter file: what arrived before it is not the page.
    if (got < 0) return -1;
    if (got == 0) break;
    delivered += got;
  }
  return delivered;
}

std::int64_t ReadFileAt(const FileHandle& file, std::int64_t offset, void* destination,
                        std::int64_t count) {
  if (!file) return -1;
  return ReadInPieces([&file](std::int64_t at, void* into,
                              std::int64_t wanted) { return ReadOnceAt(file, at, into, wanted); },
                      offset, destination, count);
}
