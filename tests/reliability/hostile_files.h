#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/file.h"
#include "tests/support/temp_dir.h"

// The files the reliability tests throw at the viewer, made and removed by the tests themselves
// (the viewer itself never writes), and what a file looked like on disk before and after.

// The bytes of a file as the viewer should read them: either all of them, or a sparse file of
// `length` zero bytes whose last byte is `lastByte`.
struct FileContent {
  std::int64_t length = 0;
  std::vector<std::uint8_t> bytes;  // all of them, unless sparse
  bool sparse = false;
  std::uint8_t lastByte = 0;

  std::uint8_t ByteAt(std::int64_t offset) const;
  static FileContent Of(std::vector<std::uint8_t> bytes);
  static FileContent Sparse(std::int64_t length, std::uint8_t lastByte);
};

// Writes `content` to `name` in `dir` (a sparse content by setting the end, then the last byte)
// and returns the file's path. `name` may hold "\" to go into a subdirectory made with
// TempDir::MakeDirectory.
std::string WriteContent(const TempDir& dir, const std::string& name, const FileContent& content);
// A path longer than MAX_PATH in `dir`, made through the "\\?\" form: directories of 60 characters
// each down to a file; the result is the plain path without the prefix.
std::string WriteLongPath(const TempDir& dir, const FileContent& content);

// Overwrites a file's content from its start and sets its end: the viewer's file changed under it.
void ReplaceFileContent(const std::string& path, const FileContent& content);

// What the tests compare before and after the viewer had a file: its size, its times and its
// bytes (all of them up to 1 MiB, else the first and the last 4096).
struct FileSnapshot {
  bool exists = false;
  std::int64_t size = 0;
  FILETIME creation{};
  FILETIME lastWrite{};
  std::vector<std::uint8_t> head;
  std::vector<std::uint8_t> tail;
};
FileSnapshot TakeSnapshot(const std::string& path);
bool SameSnapshot(const FileSnapshot& a, const FileSnapshot& b);
std::string DescribeSnapshot(const FileSnapshot& snapshot);

// A handle the test holds open (a lock, a pipe), closed when it goes.
inline FileHandle HoldHandle(HANDLE handle) {
  return FileHandle(reinterpret_cast<NativeFile>(handle));
}
