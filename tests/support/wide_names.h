#pragma once

#include <windows.h>

#include <string>

#include "tests/support/temp_dir.h"

// Files under names that code page 1252 cannot hold, as users get them from web pages and chats.

// "ａ.bin": its first letter the fullwidth a (U+FF41), which the system's best-fit conversion
// turns into a plain "a".
extern const wchar_t* const FULLWIDTH_NAME;
// "日本語.bin" and "smile 😀.bin" (a pair of surrogates): letters with no look-alike, which the
// system's conversion turns into '?'.
extern const wchar_t* const CJK_NAME;
extern const wchar_t* const EMOJI_NAME;

// An ANSI path of the tests (a TempDir's) read in the process's code page.
std::wstring WideOfAnsi(const std::string& ansi);
// `name` inside `directory`, wide.
std::wstring WideFile(const TempDir& directory, const std::wstring& name);
// Writes `bytes` to WideFile(directory, name), the name made exactly as it is (a trailing dot or
// space kept, past MAX_PATH), and returns that path; a failed write fails the test.
std::wstring WriteWide(const TempDir& directory, const std::wstring& name,
                       const std::string& bytes);
// A whole path ("C:\...") in its "\\?\" form, which Win32 takes as it stands: no part loses a
// trailing dot or space, and MAX_PATH does not stop it. Any other path as it is.
std::wstring AsItStands(const std::wstring& path);
// Folders inside `directory`, one in the other, until the innermost one's path is `length`
// characters long; returns that path (wide, plain).
std::wstring MakeFolders(const TempDir& directory, std::size_t length);
// The file a path names, as its full long form ("" when it names nothing): an ANSI path, short
// parts and all, compares equal to the wide path of the same file. Asked for on the plain path
// (Wine 8 hands a "\\?\" path back unchanged), so a part's trailing dot or space is dropped
// first: give the short form of such a path.
std::wstring LongPathOf(const std::wstring& path);
std::wstring LongPathOfAnsi(const std::string& ansi);

// GetShortPathNameW as a volume without short names (NTFS with them turned off, many network
// shares) answers it: the long path back, in the call's own size protocol (the size with the
// terminating zero when the buffer is too small, else the length without it). Wine gives every
// long name a short one, so the tests redirect the import to this.
DWORD WINAPI LongPathAsShortPath(LPCWSTR longPath, LPWSTR shortPath, DWORD size);
