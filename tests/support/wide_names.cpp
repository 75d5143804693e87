// Files under names that code page 1252 cannot hold.
#include "tests/support/wide_names.h"

#include <gtest/gtest.h>

const wchar_t* const FULLWIDTH_NAME = L"\uFF41.bin";
const wchar_t* const CJK_NAME = L"\u65E5\u672C\u8A9E.bin";
// This character lies above U+FFFF, so on Windows it takes two wchar_t units, D83D and DE00.
const wchar_t* const EMOJI_NAME = L"smile \U0001F600.bin";

std::wstring WideOfAnsi(const std::string& ansi) {
  // ExtendedPath reads it in the process's code page; the prefix goes.
  return ExtendedPath(ansi).substr(4);
}

std::wstring WideFile(const TempDir& directory, const std::wstring& name) {
  return WideOfAnsi(directory.Path()) + L"\\" + name;
}

std::wstring WriteWide(const TempDir& directory, const std::wstring& name,
                       const std::string& bytes) {
  const std::wstring path = WideFile(directory, name);
  // The "\\?\" form makes the name as it is, its trailing dots and spaces and any length.
  HANDLE file = CreateFileW(AsItStands(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(file, INVALID_HANDLE_VALUE) << "cannot make a file of a wide name";
  // The path is returned even so. The test has already been marked as failed.
  if (file == INVALID_HANDLE_VALUE) return path;
  DWORD written = 0;
  EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
  EXPECT_EQ(written, bytes.size());
  CloseHandle(file);
  return path;
}

// Only a path that starts with a drive and a backslash gets the prefix, as C:\a does. A relative
// path would no longer be resolved behind it, so it stays as given.
std::wstring AsItStands(const std::wstring& path) {
  const bool whole = path.size() >= 3 && path[1] == L':' && path[2] == L'\\';
  return whole ? L"\\\\?\\" + path : path;
}

std::wstring LongPathOf(const std::wstring& path) {
  std::wstring full(32768, L'\0');
  const DWORD length = GetLongPathNameW(path.c_str(), full.data(), static_cast<DWORD>(full.size()));
  // On success the length leaves out the closing null. 0 means failure, and a length that reaches
  // the buffer's size means it did not fit; both give an empty string.
  if (length == 0 || length >= full.size()) return std::wstring();
  full.resize(length);
  return full;
}

// Ends at exactly `length` characters. From 100 to 260, five names of 23 characters and their
// backslashes reach 220, which leaves room for 39, filled with the letter f. A start of `length` -
// 1 or more is returned unchanged.
std::wstring MakeFolders(const TempDir& directory, std::size_t length) {
  std::wstring folder = WideOfAnsi(directory.Path());
  for (int i = 0; folder.size() + 1 < length; ++i) {
    const std::size_t room = length - folder.size() - 1;
    const std::wstring name =
        room > 40 ? L"folder " + std::to_wstring(i) + L" of a long path" : std::wstring(room, L'f');
    folder += L"\\" + name;
    EXPECT_TRUE(CreateDirectoryW(AsItStands(folder).c_str(), nullptr)) << "cannot make a folder";
  }
  return folder;
}

std::wstring LongPathOfAnsi(const std::string& ansi) {
  return ansi.empty() ? std::wstring() : LongPathOf(WideOfAnsi(ansi));
}

DWORD WINAPI LongPathAsShortPath(LPCWSTR longPath, LPWSTR shortPath, DWORD size) {
  const std::wstring answer = longPath;
  // Too small a buffer gets the size needed with the closing null, and nothing is written. For
  // C:\a a size of 4 returns 5, while a size of 5 copies it and returns 4.
  if (size <= answer.size()) return static_cast<DWORD>(answer.size() + 1);
  answer.copy(shortPath, answer.size());
  shortPath[answer.size()] = L'\0';
  return static_cast<DWORD>(answer.size());
}
