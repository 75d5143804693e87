#pragma once

#include <string>

// Where a path splits into its folder and its name. In the double-byte code pages (932, 936, 949,
// 950) the second byte of a character can be 5C, a backslash: under 932 "表" is 95 5C. A search of
// the bytes for the last backslash would cut such a character in two, so the path is read by its
// characters.

// The offset of the last byte of `path` that is one of `separators` and a character of its own
// (not the second byte of a double-byte character) in the process's code page; npos when there
// is none.
std::size_t LastSeparatorOf(const std::string& path, const char* separators);

#ifdef _WIN32
// LastSeparatorOf with `path` read in `codePage`.
std::size_t LastSeparatorIn(const std::string& path, const char* separators, unsigned codePage);
#endif
