// How the viewer reads its one argument from the command line.
#include "base/command_line.h"

#include <gtest/gtest.h>

namespace {

// Feeds a table of whole command lines to FirstArgumentOf and compares each result with the
// argument expected. One test loops over the table, and a second covers a null line.
struct CommandLineCase {
  const char* name;
  // Includes the program name, which ends at the first space or, when it opens with a quote, at
  // the closing quote.
  const char* commandLine;
  // Empty both for a missing argument and for a pair of empty quotes, so the result cannot tell
  // them apart.
  const char* firstArgument;
};

// Only a space separates tokens, so a tab joins the token it touches. A quote matters only as a
// token's first character: ab"cd ef".bin ends at the space and gives ab"cd.
const CommandLineCase CASES[] = {
    {"no argument", "orvane.exe", ""},
    {"only spaces after the name", "orvane.exe    ", ""},
    {"empty line", "", ""},
    {"unquoted path", "orvane.exe C:\\data\\file.bin", "C:\\data\\file.bin"},
    {"run of spaces before it", "orvane.exe    C:\\file.bin", "C:\\file.bin"},
    {"leading spaces before the name", "   orvane.exe x.bin", "x.bin"},
    {"quoted path with spaces", "orvane.exe \"C:\\my data\\a file.bin\"",
     "C:\\my data\\a file.bin"},
    {"quoted program name", "\"C:\\Program Files\\orvane.exe\" file.bin", "file.bin"},
    {"quoted name and quoted path", "\"C:\\a b\\orvane.exe\" \"C:\\c d\\e f.bin\"",
     "C:\\c d\\e f.bin"},
    {"unquoted path with spaces stops at the first", "orvane.exe C:\\my data\\a file.bin",
     "C:\\my"},
    {"tab instead of a space belongs to the name", "orvane.exe\tC:\\file.bin", ""},
    {"tab inside the argument stays", "orvane.exe a\tb.bin c.bin", "a\tb.bin"},
    {"tab after the separating space starts the argument", "orvane.exe \tC:\\file.bin",
     "\tC:\\file.bin"},
    {"a lone tab after the name is the argument", "orvane.exe \t", "\t"},
    {"tab right after the quoted name starts the argument", "\"orvane.exe\"\tfile.bin",
     "\tfile.bin"},
    {"tab inside a quoted path stays", "orvane.exe \"a\tb c.bin\" d.bin", "a\tb c.bin"},
    {"quote inside a token is ordinary", "orvane.exe ab\"cd ef\".bin", "ab\"cd"},
    {"text right after the closing quote of the name", "\"orvane.exe\"file.bin", "file.bin"},
    {"text right after the closing quote of the path", "orvane.exe \"a b\"c.bin", "a b"},
    {"unterminated quote runs to the end", "orvane.exe \"C:\\a b.bin", "C:\\a b.bin"},
    {"empty quotes are an empty argument", "orvane.exe \"\" x.bin", ""},
    {"further tokens ignored", "orvane.exe first.bin second.bin", "first.bin"},
    {"8-bit characters pass unchanged", "orvane.exe C:\\\xE9t\xE9.bin", "C:\\\xE9t\xE9.bin"},
};

TEST(FirstArgumentOf, SplitsTheLineAsTheViewerReadsIt) {
  for (const CommandLineCase& c : CASES) {
    // EXPECT_EQ lets later rows run after a mismatch, and the name tells which row failed.
    EXPECT_EQ(FirstArgumentOf(c.commandLine), c.firstArgument) << c.name;
  }
}

TEST(FirstArgumentOf, NullReadsAsAnEmptyLine) { EXPECT_EQ(FirstArgumentOf(nullptr), ""); }

}  // namespace
