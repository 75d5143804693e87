#pragma once

#include <string>

// FirstArgument() of a process started with exactly `line` as its wide command line: the
// binary's import of GetCommandLineW answers `line` for the call. A redirect that cannot be
// installed fails the test and gives "(no redirect)".
std::string FirstArgumentOfLine(const std::wstring& line);
