// The file layer on POSIX, for the host build of the core and its tests.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "base/file.h"
#include "base/file_backend.h"

namespace {

int Descriptor(const FileHandle& file) { return static_cast<int>(file.Get()); }

}  // namespace

void CloseNativeFile(NativeFile file) { close(static_cast<int>(file)); }

FileHandle OpenFileForReading(const std::string& path) {
  if (path.empty()) return FileHandle();
  // Without O_NONBLOCK, opening a FIFO for reading would wait for a writer; fstat then rejects
  // everything that is not a regular file. One open and one fstat a page, no stat before.
  FileHandle file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) return FileHandle();
  struct stat opened {};
  if (fstat(Descriptor(file), &opened) != 0 || !S_ISREG(opened.st_mode)) return FileHandle();
  return file;
}

std::int64_t FileLength(const FileHandle& file) {
  struct stat info {};
  if (!file || fstat(Descriptor(file), &info) != 0) return -1;
  return static_cast<std::int64_t>(info.st_size);
}

std::int64_t ReadOnceAt(const FileHandle& file, std::int64_t offset, void* destination,
                        std::int64_t count) {
  const auto wanted = static_cast<size_t>(count > SSIZE_MAX ? SSIZE_MAX : count);
  for (;;) {
    const ssize_t got = pread(Descriptor(file), destination, wanted, static_cast<off_t>(offset));
    if (got >= 0) return got;
    // A signal before any byte arrived is no answer yet; EIO and the like are errors, not the end.
    if (errno != EINTR) return -1;
  }
}

std::int64_t QueryFileSize(const std::string& path) {
  if (path.empty()) return -1;
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return -1;
  if (S_ISDIR(info.st_mode)) return -2;
  if (!S_ISREG(info.st_mode)) return -1;
  return static_cast<std::int64_t>(info.st_size);
}

std::string ExecutablePath() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0) return std::string();
  // As the Win32 build: a longer path would have to be cut, and a cut path names another folder,
  // so it is unknown.
  if (static_cast<std::size_t>(length) > PROGRAM_PATH_LONGEST) return std::string();
  return std::string(buffer, static_cast<std::size_t>(length));
}
