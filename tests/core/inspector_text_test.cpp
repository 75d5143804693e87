#include "core/inspector_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "tests/core/inspector_text_cases.h"

namespace {

// Bytes past the file's end hold this, so that a value made from them differs from the text that
// says the file has too few.
constexpr std::uint8_t PAST_THE_END = 0xA5;

// A text's lines, each without its "\r\n"; a last piece with no line end is a line of its own.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < text.size()) {
    const std::size_t end = text.find("\r\n", begin);
    if (end == std::string::npos) {
      lines.push_back(text.substr(begin) + " (no line end)");
      break;
    }
    lines.push_back(text.substr(begin, end - begin));
    begin = end + 2;
  }
  return lines;
}

InspectedBytes Inspected(const InspectorCase& c) {
  InspectedBytes inspected;
  inspected.first = c.first;
  inspected.length = c.length;
  std::fill(std::begin(inspected.bytes), std::end(inspected.bytes), PAST_THE_END);
  std::copy(c.bytes, c.bytes + c.available, inspected.bytes);
  inspected.available = c.available;
  inspected.restUnreadable = c.restUnreadable;
  return inspected;
}

// Every case's text as Python's struct, datetime and codecs work it out
// (inspector_text_cases.py): offsets, every integer width and order, floats, the byte in binary,
// the dates, the characters, and the values the file has too few bytes for or could not be read
// for.
TEST(InspectorTextTest, ReadsTheBytesAsAnotherLanguageReadsThem) {
  for (const InspectorCase& c : INSPECTOR_CASES) {
    SCOPED_TRACE(c.what);
    // Line by line, so that a failure names the value that differs.
    EXPECT_EQ(Lines(InspectorText(Inspected(c))), Lines(c.text));
  }
}

// A count below 0 reads as none: no "-1 left in the file".
TEST(InspectorTextTest, TakesACountBelowZeroAsNone) {
  InspectedBytes none;
  InspectedBytes below = none;
  below.available = -1;
  EXPECT_EQ(InspectorText(below), InspectorText(none));
}

}  // namespace
