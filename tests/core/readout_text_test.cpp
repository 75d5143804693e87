/*
 * Compares the page and position readout character for character with expected strings, through
 * both functions that build it, and then the readout used when there is no file.
 */
#include "core/readout_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/expected_readout.h"

namespace {

// Both ways of writing the text, the one that allocates and the one in a buffer of its own.
TEST(PositionTextTest, JoinsPageLastPageAndPositionInSignedDecimal) {
  // 2454267026 exceeds INT32_MAX, so a cut to signed 32 bits would print -1840700270. INT64_MIN
  // has no positive counterpart in 64 bits, so its digits can't come from plain negation.
  const struct {
    std::int64_t currentPage, lastPage, position;
    const char* text;
  } cases[] = {
      {0, 0, 0, "Page: 0/0\tPosition: 0"},
      {3, 10, 1378, "Page: 3/10\tPosition: 1378"},
      {65537, 65537, 29360575, "Page: 65537/65537\tPosition: 29360575"},
      {2454267026, 2454267026, 1099511627775,
       "Page: 2454267026/2454267026\tPosition: 1099511627775"},
      {-1, 5, -448, "Page: -1/5\tPosition: -448"},
      {INT64_MIN, INT64_MAX, INT64_MIN,
       "Page: -9223372036854775808/9223372036854775807\tPosition: -9223372036854775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PositionText(c.currentPage, c.lastPage, c.position), c.text);
    // The std::string makes this compare characters; two char pointers would compare by address.
    EXPECT_EQ(std::string(PositionTextInPlace(c.currentPage, c.lastPage, c.position).text), c.text);
  }
}

TEST(PositionTextTest, WithoutAFileIsTheStartUpReadout) {
  EXPECT_EQ(std::string(PositionTextWithoutFile().text), StartUpReadout());
}

}  // namespace
