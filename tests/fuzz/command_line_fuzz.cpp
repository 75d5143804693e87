// Feeds the command-line tokenizer any line. Checks the result against what the line's quoting
// allows, against a plain split where the line has no quote, and that the argument survives being
// written into a new command line.
//
// Input: the command line itself, up to its first NUL.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// The line split at spaces only, runs of spaces counting as one.
std::vector<std::string> SplitAtSpaces(const std::string& line) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : line) {
    if (c == ' ') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

bool Contains(const std::string& text, char c) { return text.find(c) != std::string::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The tokenizer reads a C string: the line ends at its first NUL.
  std::string line(reinterpret_cast<const char*>(data), size);
  line.resize(line.find('\0') == std::string::npos ? size : line.find('\0'));
  const std::string argument = FirstArgumentOf(line.c_str());

  // A space arrives only inside quotes, and a quoted token holds no quote.
  FuzzCheck(!(Contains(argument, ' ') && Contains(argument, '"')),
            "argument holds a space and a double quote");
  FuzzCheck(line.find(argument) != std::string::npos, "argument is not a piece of the line");

  // A quote counts only at the start of a token: while neither the program's name nor the
  // argument starts with one, only the space separates, and a tab belongs to its token.
  const std::vector<std::string> tokens = SplitAtSpaces(line);
  if (tokens.empty()) {
    FuzzCheck(argument.empty(), "a line of spaces gave an argument");
  } else if (tokens[0][0] != '"' && (tokens.size() == 1 || tokens[1][0] != '"')) {
    FuzzCheck(argument == (tokens.size() >= 2 ? tokens[1] : std::string()),
              "unquoted tokens: argument is not the second space-separated token");
  }

  // More spaces before the program's name change nothing.
  FuzzCheck(FirstArgumentOf(("   " + line).c_str()) == argument,
            "leading spaces changed the argument");

  // The argument written back into a command line, quoted, arrives whole.
  if (!Contains(argument, '"')) {
    FuzzCheck(FirstArgumentOf(("viewer.exe \"" + argument + "\"").c_str()) == argument,
              "quoted argument does not arrive whole");
    FuzzCheck(FirstArgumentOf(("\"my viewer.exe\"\"" + argument + "\" next").c_str()) == argument,
              "quoted argument right after a quoted program name does not arrive whole");
  }
  // Unquoted, an argument without spaces arrives as it is, quotes inside it included.
  if (!argument.empty() && argument[0] != '"' && !Contains(argument, ' ')) {
    FuzzCheck(FirstArgumentOf(("viewer.exe " + argument + " next").c_str()) == argument,
              "unquoted argument does not arrive as it is");
  }
  return 0;
}
