#pragma once

#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

// Bytes as code page 1252 reads them, for tests whose names are written as the bytes an ANSI
// program on a Western system holds ("COM\xB9" is COM¹ there). The system's table on Windows; on
// the host the same characters where the tests' bytes lie (ASCII and A0 to FF, where code page
// 1252 and Latin-1 agree), and the bytes 80 to 9F, which only the system's table reads right, as
// U+FFFD so that a test that uses them fails rather than passes on a guess.
inline std::wstring ReadAs1252(const std::string& bytes) {
  std::wstring wide;
#ifdef _WIN32
  if (bytes.empty()) return wide;
  const int size =
      MultiByteToWideChar(1252, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  wide.resize(static_cast<std::size_t>(size > 0 ? size : 0));
  MultiByteToWideChar(1252, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), size);
#else
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    wide += value >= 0x80 && value < 0xA0 ? L'\uFFFD' : static_cast<wchar_t>(value);
  }
#endif
  return wide;
}
