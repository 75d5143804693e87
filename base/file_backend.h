#pragma once

#include <cstdint>
#include <functional>

#include "base/file.h"

// What each backend (file_win32.cpp, file_posix.cpp) gives the file layer's portable half.

// One positioned read of at most `count` bytes (count > 0, offset >= 0) into `destination`: the
// bytes that arrived, which may be fewer than asked; 0 only at or past the end of the file; -1
// when the system reports anything else (a range another program has locked, a drive that is not
// ready, a network error, a bad sector).
std::int64_t ReadOnceAt(const FileHandle& file, std::int64_t offset, void* destination,
                        std::int64_t count);

// One positioned read as the portable loop sees it, with ReadOnceAt's arguments and results.
using ReadOnceFunction =
    std::function<std::int64_t(std::int64_t offset, void* destination, std::int64_t count)>;

// The portable read loop: ReadFileAt is this loop over the backend's ReadOnceAt, and the tests
// hand it reads that stop short or fail.
std::int64_t ReadInPieces(const ReadOnceFunction& readOnce, std::int64_t offset, void* destination,
                          std::int64_t count);
