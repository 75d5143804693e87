// Splitting the command line the way the viewer reads its one argument.
#include "base/command_line.h"

namespace {

constexpr char SEPARATOR = ' ';
constexpr char QUOTE = '"';

// Reads the token that starts at `cursor` (which is past any separators) and moves `cursor` to
// the first character after it.
std::string TakeToken(const char*& cursor) {
  const char* start = cursor;
  if (*cursor == QUOTE) {
    start = ++cursor;
    while (*cursor != '\0' && *cursor != QUOTE) ++cursor;
    std::string token(start, cursor);
    // The closing quote ends the token; what follows it directly is the next token.
    if (*cursor == QUOTE) ++cursor;
    return token;
  }
  while (*cursor != '\0' && *cursor != SEPARATOR) ++cursor;
  return std::string(start, cursor);
}

void SkipSeparators(const char*& cursor) {
  while (*cursor == SEPARATOR) ++cursor;
}

}  // namespace

std::string FirstArgumentOf(const char* commandLine) {
  if (commandLine == nullptr) return "";
  const char* cursor = commandLine;
  SkipSeparators(cursor);
  if (*cursor == '\0') return "";
  TakeToken(cursor);  // the program's own name
  SkipSeparators(cursor);
  if (*cursor == '\0') return "";
  return TakeToken(cursor);
}
