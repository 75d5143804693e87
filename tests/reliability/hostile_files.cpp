// Making, changing and comparing the reliability tests' files with plain Win32 calls.
#include "tests/reliability/hostile_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

// Puts files with known bytes on disk and records how a file looks, so that two moments can be
// compared. WriteContent and WriteLongPath create a file through WriteNewFile, while
// ReplaceFileContent opens an existing one; all three hand the open handle to PutContent, which
// sets the length before writing. TakeSnapshot goes the other way, reading size, times and bytes
// for SameSnapshot to compare and DescribeSnapshot to print. The helpers that write return void
// because the ASSERT macros need it.
constexpr std::int64_t WHOLE_CONTENT_LIMIT = 1 << 20;
constexpr std::int64_t SAMPLE_SIZE = 4096;

void WriteAll(HANDLE file, const std::uint8_t* data, std::int64_t count) {
  while (count > 0) {
    // At most 1 MiB a call, so the 64-bit count always fits the DWORD that WriteFile takes.
    const DWORD chunk = static_cast<DWORD>(std::min<std::int64_t>(count, 1 << 20));
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, data, chunk, &written, nullptr));
    ASSERT_EQ(written, chunk);
    data += chunk;
    count -= chunk;
  }
}

void SetLength(HANDLE file, std::int64_t length) {
  LARGE_INTEGER end;
  end.QuadPart = length;
  ASSERT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(file));
}

// Content into an open file from its start: the length is set first, so a sparse content takes
// no disk space but its last block (Wine turns SetEndOfFile into ftruncate).
void PutContent(HANDLE file, const FileContent& content) {
  SetLength(file, content.length);
  LARGE_INTEGER start{};
  // SetLength leaves the file pointer at the new end; without this rewind the bytes would be
  // appended after it.
  ASSERT_TRUE(SetFilePointerEx(file, start, nullptr, FILE_BEGIN));
  if (!content.sparse) {
    WriteAll(file, content.bytes.data(), static_cast<std::int64_t>(content.bytes.size()));
    return;
  }
  // An empty content has no last byte, and length - 1 would seek to -1.
  if (content.length == 0) return;
  LARGE_INTEGER last;
  last.QuadPart = content.length - 1;
  ASSERT_TRUE(SetFilePointerEx(file, last, nullptr, FILE_BEGIN));
  WriteAll(file, &content.lastByte, 1);
}

void WriteNewFile(const std::wstring& extendedPath, const FileContent& content) {
  HANDLE opened = CreateFileW(extendedPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(opened, INVALID_HANDLE_VALUE) << "cannot make a test file, error " << GetLastError();
  // Owns the handle from here on, so it is closed even when an ASSERT in PutContent cuts the
  // writing short.
  const FileHandle file = HoldHandle(opened);
  PutContent(opened, content);
}

// Returns fewer than `count` bytes when the file ends early or a read fails, and none when the
// seek fails.
std::vector<std::uint8_t> ReadAt(HANDLE file, std::int64_t offset, std::int64_t count) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
  LARGE_INTEGER at;
  at.QuadPart = offset;
  if (!SetFilePointerEx(file, at, nullptr, FILE_BEGIN)) return {};
  std::int64_t got = 0;
  while (got < count) {
    DWORD read = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::int64_t>(count - got, 1 << 20));
    if (!ReadFile(file, bytes.data() + got, chunk, &read, nullptr) || read == 0) break;
    got += read;
  }
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

}  // namespace

std::uint8_t FileContent::ByteAt(std::int64_t offset) const {
  // Offsets outside the content give 0 instead of indexing past `bytes`.
  if (offset < 0 || offset >= length) return 0;
  if (sparse) return offset == length - 1 ? lastByte : 0;
  return bytes[static_cast<std::size_t>(offset)];
}

FileContent FileContent::Of(std::vector<std::uint8_t> bytes) {
  FileContent content;
  // The size must be taken before the move below empties the vector.
  content.length = static_cast<std::int64_t>(bytes.size());
  content.bytes = std::move(bytes);
  return content;
}

FileContent FileContent::Sparse(std::int64_t length, std::uint8_t lastByte) {
  FileContent content;
  content.length = length;
  content.sparse = true;
  content.lastByte = lastByte;
  return content;
}

std::string WriteContent(const TempDir& dir, const std::string& name, const FileContent& content) {
  const std::string path = dir.File(name);
  WriteNewFile(ExtendedPath(path), content);
  return path;
}

std::string WriteLongPath(const TempDir& dir, const FileContent& content) {
  std::string path = dir.Path();
  // The directories alone must pass MAX_PATH (260): from a 40-character `dir`, each step adds 61,
  // giving 101, 162, 223 and 284, so four are made, named with a to d.
  for (char letter = 'a'; path.size() <= MAX_PATH; ++letter) {
    path += "\\" + std::string(60, letter);
    // The result is not checked here: a missing directory shows up when WriteNewFile cannot create
    // the file.
    CreateDirectoryW(ExtendedPath(path).c_str(), nullptr);
  }
  path += "\\long.bin";
  WriteNewFile(ExtendedPath(path), content);
  return path;
}

void ReplaceFileContent(const std::string& path, const FileContent& content) {
  // OPEN_EXISTING keeps the same file, and the open fails if another handle does not share
  // writing.
  HANDLE opened = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(opened, INVALID_HANDLE_VALUE) << path;
  const FileHandle file = HoldHandle(opened);
  PutContent(opened, content);
}

FileSnapshot TakeSnapshot(const std::string& path) {
  FileSnapshot snapshot;
  const std::wstring extended = ExtendedPath(path);
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  if (!GetFileAttributesExW(extended.c_str(), GetFileExInfoStandard, &attributes)) return snapshot;
  snapshot.exists = true;
  // Widened to 64 bits before the shift, so a high part of 1 and a low part of 0 give 4294967296.
  snapshot.size = static_cast<std::int64_t>((std::uint64_t{attributes.nFileSizeHigh} << 32) |
                                            attributes.nFileSizeLow);
  snapshot.creation = attributes.ftCreationTime;
  snapshot.lastWrite = attributes.ftLastWriteTime;
  if (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return snapshot;
  // Shared every way, so that looking never stands in another handle's way.
  HANDLE opened = CreateFileW(extended.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // A file that exists but cannot be opened keeps its size and times, with no bytes.
  if (opened == INVALID_HANDLE_VALUE) return snapshot;
  const FileHandle file = HoldHandle(opened);
  // A file of 1048576 bytes is read whole; one byte more and only 0-4095 and 1044481-1048576 are
  // kept, so a change between them shows only through the size or times.
  if (snapshot.size <= WHOLE_CONTENT_LIMIT) {
    snapshot.head = ReadAt(opened, 0, snapshot.size);
  } else {
    snapshot.head = ReadAt(opened, 0, SAMPLE_SIZE);
    snapshot.tail = ReadAt(opened, snapshot.size - SAMPLE_SIZE, SAMPLE_SIZE);
  }
  return snapshot;
}

// Two missing files compare equal, since both hold the defaults.
bool SameSnapshot(const FileSnapshot& a, const FileSnapshot& b) {
  return a.exists == b.exists && a.size == b.size &&
         CompareFileTime(&a.creation, &b.creation) == 0 &&
         CompareFileTime(&a.lastWrite, &b.lastWrite) == 0 && a.head == b.head && a.tail == b.tail;
}

std::string DescribeSnapshot(const FileSnapshot& snapshot) {
  if (!snapshot.exists) return "(no file)";
  char text[160];
  // Each time prints as one 16-digit hex number, high half first; the last pair is the bytes held
  // in head and tail.
  std::snprintf(text, sizeof(text), "size %lld, written %08lX%08lX, made %08lX%08lX, %zu+%zu bytes",
                static_cast<long long>(snapshot.size), snapshot.lastWrite.dwHighDateTime,
                snapshot.lastWrite.dwLowDateTime, snapshot.creation.dwHighDateTime,
                snapshot.creation.dwLowDateTime, snapshot.head.size(), snapshot.tail.size());
  return text;
}
