#include "core/offset_input.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A document of 2000 bytes, offsets 0 to 1999: the reading of an offset knows no page, and the
// table's numbers stay those of this length whatever the page.
constexpr std::int64_t LENGTH = 2000;
constexpr std::int64_t TWO_TO_THE_40 = std::int64_t{1} << 40;
constexpr std::int64_t LARGEST = std::numeric_limits<std::int64_t>::max();

struct OffsetCase {
  const char* text;
  std::int64_t fileLength;
  OffsetProblem problem;
  std::int64_t offset;  // when there is no problem
};

constexpr OffsetProblem NONE = OffsetProblem::NONE;
constexpr OffsetProblem NOT_A_NUMBER = OffsetProblem::NOT_A_NUMBER;
constexpr OffsetProblem NEGATIVE = OffsetProblem::NEGATIVE;
constexpr OffsetProblem TOO_LARGE = OffsetProblem::TOO_LARGE;
constexpr OffsetProblem PAST_END = OffsetProblem::PAST_END;

const OffsetCase CASES[] = {
    // Each form of number, the first and the last byte, one past the end.
    {"0", LENGTH, NONE, 0},
    {"1999", LENGTH, NONE, 1999},
    {"2000", LENGTH, PAST_END, 0},
    {"0x7CF", LENGTH, NONE, 1999},
    {"0X7cf", LENGTH, NONE, 1999},
    {"0x7D0", LENGTH, PAST_END, 0},
    {"7CFh", LENGTH, NONE, 1999},
    {"7cfH", LENGTH, NONE, 1999},
    {"7D0h", LENGTH, PAST_END, 0},
    {"0x0", LENGTH, NONE, 0},
    {"0h", LENGTH, NONE, 0},
    {"FFh", LENGTH, NONE, 255},
    {"0448", LENGTH, NONE, 448},  // leading zeros are decimal still
    {"0x00000000000000000000001C0", LENGTH, NONE, 448},
    // Spaces and tabs around it; none inside.
    {"  448 ", LENGTH, NONE, 448},
    {"\t0x1C0\t", LENGTH, NONE, 448},
    {" 1C0h", LENGTH, NONE, 448},
    {"4 48", LENGTH, NOT_A_NUMBER, 0},
    {"0x 1C0", LENGTH, NOT_A_NUMBER, 0},
    {"1C0 h", LENGTH, NOT_A_NUMBER, 0},
    // Text that is no number.
    {"", LENGTH, NOT_A_NUMBER, 0},
    {"   ", LENGTH, NOT_A_NUMBER, 0},
    {"1C0", LENGTH, NOT_A_NUMBER, 0},  // hex digits without 0x or h
    {"0x", LENGTH, NOT_A_NUMBER, 0},
    {"h", LENGTH, NOT_A_NUMBER, 0},
    {"0xh", LENGTH, NOT_A_NUMBER, 0},
    {"0x1Ch", LENGTH, NOT_A_NUMBER, 0},  // both marks
    {"0x1G", LENGTH, NOT_A_NUMBER, 0},
    {"12a", LENGTH, NOT_A_NUMBER, 0},
    {"page", LENGTH, NOT_A_NUMBER, 0},
    {"+5", LENGTH, NOT_A_NUMBER, 0},
    {"1.5", LENGTH, NOT_A_NUMBER, 0},
    {"1,000", LENGTH, NOT_A_NUMBER, 0},
    {"--5", LENGTH, NOT_A_NUMBER, 0},
    {"- 5", LENGTH, NOT_A_NUMBER, 0},
    {"-", LENGTH, NOT_A_NUMBER, 0},
    // Negative numbers, in each form.
    {"-1", LENGTH, NEGATIVE, 0},
    {" -5 ", LENGTH, NEGATIVE, 0},
    {"-0x10", LENGTH, NEGATIVE, 0},
    {"-10h", LENGTH, NEGATIVE, 0},
    // Past 64 bits, in each form; the largest 64-bit number is past the end but not too large.
    {"18446744073709551615", LENGTH, PAST_END, 0},
    {"18446744073709551616", LENGTH, TOO_LARGE, 0},
    {"99999999999999999999999", LENGTH, TOO_LARGE, 0},
    {"0xFFFFFFFFFFFFFFFF", LENGTH, PAST_END, 0},
    {"0x10000000000000000", LENGTH, TOO_LARGE, 0},
    {"10000000000000000h", LENGTH, TOO_LARGE, 0},
    // Large files: offsets past 2^32 exact, the bounds of the longest file there can be.
    {"4294967296", TWO_TO_THE_40, NONE, std::int64_t{1} << 32},
    {"0xFFFFFFFFFF", TWO_TO_THE_40, NONE, TWO_TO_THE_40 - 1},
    {"0x10000000000", TWO_TO_THE_40, PAST_END, 0},
    {"9223372036854775806", LARGEST, NONE, LARGEST - 1},
    {"9223372036854775807", LARGEST, PAST_END, 0},
    {"9223372036854775808", LARGEST, PAST_END, 0},  // 2^63: no wrap to a negative offset
    // An empty file has no byte to go to.
    {"0", 0, PAST_END, 0},
    {"0x0", 0, PAST_END, 0},
};

TEST(OffsetInputTest, ReadsEachFormAndNamesEachProblem) {
  for (const OffsetCase& c : CASES) {
    SCOPED_TRACE(std::string("'") + c.text + "' in " + std::to_string(c.fileLength) + " bytes");
    const OffsetInput input = ParseOffset(c.text, c.fileLength);
    EXPECT_EQ(input.problem, c.problem);
    if (c.problem == NONE) {
      EXPECT_EQ(input.offset, c.offset);
    }
  }
}

TEST(OffsetInputTest, EachProblemIsOneLineOfItsOwn) {
  const OffsetProblem problems[] = {NOT_A_NUMBER, NEGATIVE, TOO_LARGE, PAST_END};
  std::vector<std::string> texts;
  for (OffsetProblem problem : problems) {
    const std::string text = OffsetProblemText(problem, LENGTH);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
    for (const std::string& other : texts) EXPECT_NE(text, other);
    texts.push_back(text);
  }
  EXPECT_EQ(OffsetProblemText(NONE, LENGTH), "");
  // Past the end names the last byte in decimal and in hex, whatever the length.
  EXPECT_NE(OffsetProblemText(PAST_END, LENGTH).find("1999 (0x7CF)"), std::string::npos);
  EXPECT_NE(OffsetProblemText(PAST_END, TWO_TO_THE_40).find("1099511627775 (0xFFFFFFFFFF)"),
            std::string::npos);
  const std::string empty = OffsetProblemText(PAST_END, 0);
  EXPECT_NE(empty.find("empty"), std::string::npos) << empty;
}

}  // namespace
