// The file layer's portable half: a read of any length at an offset, made of the backend's
// positioned reads, each of which may deliver less than it was asked for.
#include "base/file.h"

#include "base/file_backend.h"

std::int64_t ReadFileAt(const FileHandle& file, std::int64_t offset, void* destination,
                        std::int64_t count) {
  if (!file || offset < 0 || count <= 0) return 0;
  auto* out = static_cast<char*>(destination);
  std::int64_t delivered = 0;
  while (delivered < count) {
    const std::int64_t got =
        ReadOnceAt(file, offset + delivered, out + delivered, count - delivered);
    if (got <= 0) break;
    delivered += got;
  }
  return delivered;
}
