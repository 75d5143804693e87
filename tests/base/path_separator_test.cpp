// Where a path splits into its folder and its name, by characters.
#include "base/path_separator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::size_t NONE = std::string::npos;

TEST(LastSeparatorTest, FindsTheLastOfTheSeparatorsGiven) {
  const struct {
    const char* path;
    const char* separators;
    std::size_t last;
  } cases[] = {
      {"C:\\d\\x.bin", "\\/", 4}, {"C:\\d/x.bin", "\\/", 4}, {"C:\\d/x.bin", "\\", 2},
      {"C:\\d\\", "\\/", 4},      {"x.bin", "\\/", NONE},    {"", "\\/", NONE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastSeparatorOf(c.path, c.separators), c.last) << c.path << " " << c.separators;
  }
}

#ifdef _WIN32
// Under code page 932 "表" is 95 5C and "ソ" 83 5C: the 5C is the character's second byte, no
// backslash. Under 1252 the same bytes are two characters, the second a backslash.
TEST(LastSeparatorTest, ASecondByteOfACharacterIsNoSeparator) {
  const std::string table = "\x95\x5C";
  const std::string so = "\x83\x5C";
  const struct {
    std::string path;
    unsigned codePage;
    std::size_t last;
  } cases[] = {
      {"C:\\d\\" + table + ".bin", 932, 4}, {"C:\\d\\" + table + so, 932, 4},
      {"C:\\" + table + "\\x.bin", 932, 5}, {"C:\\" + table + "\\", 932, 5},
      {table + ".bin", 932, NONE},          {"C:\\d\\" + table + ".bin", 1252, 6},
      {"C:\\d\\" + table + so, 1252, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LastSeparatorIn(c.path, "\\/", c.codePage), c.last)
        << c.path << " in code page " << c.codePage;
  }
}
#endif

}  // namespace
