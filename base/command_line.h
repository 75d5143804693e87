#pragma once

#include <string>

// The file named on the command line.

// The second token of `commandLine` (the first is the program's own name), or "" when the line
// ends before one. Only the space separates tokens; a tab belongs to its token. A token that
// starts with a double quote runs to the next double quote or the end of the line, both quotes
// left out, and the next token starts right after the closing quote; in any other token a double
// quote is an ordinary character. Null reads as an empty line.
std::string FirstArgumentOf(const char* commandLine);

#ifdef _WIN32
// Each UTF-16 unit of `line` as the one to three bytes that UTF-8 gives a code point of the unit's
// value, so that FirstArgumentOf can split a wide line; UnitsOfBytes turns a token cut out of
// those bytes (never inside a unit's bytes) back into its units.
std::string BytesOfUnits(const wchar_t* line);
std::wstring UnitsOfBytes(const std::string& bytes);

// FirstArgumentOf the process's own command line, split as its wide form (GetCommandLineW) and
// converted to the ANSI path that names the same file (AnsiPathOf): "" when it has none.
std::string FirstArgument();
#endif
