#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/unique_handle.h"

// The file layer: read-only access to regular disk files, one open per operation.
// A Win32 backend (file_win32.cpp) and a POSIX backend (file_posix.cpp) implement it.

// A Win32 HANDLE or a POSIX descriptor; both use -1 for "none".
using NativeFile = std::intptr_t;
void CloseNativeFile(NativeFile file);
using FileHandle = UniqueHandle<NativeFile, -1, CloseNativeFile>;

// Opens an existing regular file for reading, letting others read, write, rename and delete it
// while it is open. Fails for an empty path, a missing path, a directory, a device, pipe or
// console, an unreadable file, and a file that another handle holds without sharing it for reading.
FileHandle OpenFileForReading(const std::string& path);
// The 64-bit length of an open file; -1 when it cannot be taken.
std::int64_t FileLength(const FileHandle& file);
// Reads up to `count` bytes from the absolute `offset` to the start of `destination` in positioned
// reads (no seek of its own), as many as it takes to fill it or reach the end of the file; returns
// how many arrived: fewer only on the part that holds the end of the file, 0 at or past the end and
// for a negative offset. The rest of `destination` is left as it was. -1 when the file cannot be
// read (no handle, or any error of the system's read but the end of the file); `destination` may
// then hold part of the bytes.
std::int64_t ReadFileAt(const FileHandle& file, std::int64_t offset, void* destination,
                        std::int64_t count);

// The size of a regular file (0 or more), -2 for a directory (a drive root included), -1 for an
// empty path, a path that names nothing, and anything that is not a regular disk file.
std::int64_t QueryFileSize(const std::string& path);

// The longest program path, in bytes, that Win32's 255-character buffer of the ANSI module query
// holds on every version.
constexpr std::size_t PROGRAM_PATH_LONGEST = 254;
// Full path of the running executable in at most PROGRAM_PATH_LONGEST bytes: its exact form, else
// its short form, else "" (unknown), never a cut.
std::string ExecutablePath();
