#pragma once

#include <cstdint>

#include "base/file.h"

// What each backend (file_win32.cpp, file_posix.cpp) gives the file layer's portable half.

// One positioned read of at most `count` bytes (count > 0, offset >= 0) into `destination`; the
// bytes that arrived, which may be fewer than asked, and 0 at or past the end or on an error.
std::int64_t ReadOnceAt(const FileHandle& file, std::int64_t offset, void* destination,
                        std::int64_t count);
