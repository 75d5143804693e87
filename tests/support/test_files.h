#pragma once
// Fixtures for the file layer's and the core's tests: small patterned files and sparse large ones.
// Header only.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "base/file.h"

namespace testfiles {

inline std::vector<std::uint8_t> Pattern(std::size_t length) {
  std::vector<std::uint8_t> bytes(length);
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << path;
}

// Bytes written at an offset of a sparse file.
struct Planted {
  std::int64_t offset;
  std::vector<std::uint8_t> bytes;
};

// A file of `length` bytes that takes no disk space but the blocks of the planted bytes: the
// length is set without writing (ftruncate; SetEndOfFile, which Wine maps to ftruncate), then only
// the planted bytes are written; every other byte reads as 0.
inline void WriteSparsePlanted(const std::string& path, std::int64_t length,
                               const std::vector<Planted>& planted) {
#ifdef _WIN32
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  FileHandle owner(reinterpret_cast<NativeFile>(file));
  LARGE_INTEGER end;
  end.QuadPart = length;
  ASSERT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(file));
  for (const Planted& plant : planted) {
    LARGE_INTEGER at;
    at.QuadPart = plant.offset;
    ASSERT_TRUE(SetFilePointerEx(file, at, nullptr, FILE_BEGIN));
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, plant.bytes.data(), static_cast<DWORD>(plant.bytes.size()),
                          &written, nullptr));
    ASSERT_EQ(written, plant.bytes.size());
  }
#else
  FileHandle owner(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  ASSERT_TRUE(owner.IsValid()) << path;
  const int descriptor = static_cast<int>(owner.Get());
  ASSERT_EQ(ftruncate(descriptor, static_cast<off_t>(length)), 0);
  for (const Planted& plant : planted) {
    ASSERT_EQ(pwrite(descriptor, plant.bytes.data(), plant.bytes.size(),
                     static_cast<off_t>(plant.offset)),
              static_cast<ssize_t>(plant.bytes.size()));
  }
#endif
}

// A sparse file of `length` bytes whose only byte that is not 0 may be the last one.
inline void WriteSparse(const std::string& path, std::int64_t length, std::uint8_t lastByte) {
  WriteSparsePlanted(path, length, {{length - 1, {lastByte}}});
}

}  // namespace testfiles
