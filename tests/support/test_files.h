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

// A file of `length` bytes that takes no disk space but one block: the length is set without
// writing (ftruncate; SetEndOfFile, which Wine maps to ftruncate), then only the last byte is
// written.
inline void WriteSparse(const std::string& path, std::int64_t length, std::uint8_t lastByte) {
#ifdef _WIN32
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  FileHandle owner(reinterpret_cast<NativeFile>(file));
  LARGE_INTEGER end;
  end.QuadPart = length;
  ASSERT_TRUE(SetFilePointerEx(file, end, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(file));
  LARGE_INTEGER last;
  last.QuadPart = length - 1;
  ASSERT_TRUE(SetFilePointerEx(file, last, nullptr, FILE_BEGIN));
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file, &lastByte, 1, &written, nullptr));
  ASSERT_EQ(written, 1u);
#else
  FileHandle owner(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  ASSERT_TRUE(owner.IsValid()) << path;
  const int descriptor = static_cast<int>(owner.Get());
  ASSERT_EQ(ftruncate(descriptor, static_cast<off_t>(length)), 0);
  ASSERT_EQ(pwrite(descriptor, &lastByte, 1, static_cast<off_t>(length - 1)), 1);
#endif
}

}  // namespace testfiles
