#include "core/vector_scan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Place 0 passes 'O' or 'o' (or only 'o'), place 3 only 'A'.
constexpr std::int64_t LAST_PLACE = 3;

struct Window {
  std::vector<std::uint8_t> bytes;
  std::int64_t start = 0;  // where place 0 lies, so that the loads fall at every alignment
};

// A window of `places` places, each passing place 0's test and none place 3's but at `passing`
// (and, with `passAround`, at the sixteen places before `from` and from `to` on), exactly as long
// as the filter may read: a load past that is a read past the buffer.
Window WindowOf(std::int64_t start, std::int64_t from, std::int64_t to, std::int64_t passing,
                bool passAround) {
  Window window;
  window.start = start;
  window.bytes.assign(static_cast<std::size_t>(start + to + LAST_PLACE + VECTOR_READ_PAST), 0);
  for (std::size_t i = static_cast<std::size_t>(start); i < window.bytes.size(); ++i) {
    window.bytes[i] = (i % 2 == 0) ? 'O' : 'a';  // 'a' at place 3 is no 'A'
  }
  const auto pass = [&](std::int64_t place) {
    if (place >= 0 && start + place + LAST_PLACE < static_cast<std::int64_t>(window.bytes.size())) {
      window.bytes[static_cast<std::size_t>(start + place)] = 'O';
      window.bytes[static_cast<std::size_t>(start + place + LAST_PLACE)] = 'A';
    }
  };
  if (passAround) {
    for (std::int64_t k = 1; k <= 16; ++k) pass(from - k);
    for (std::int64_t k = 0; k < 16; ++k) pass(to + k);
  }
  pass(passing);
  return window;
}

TEST(VectorScanTest, FindsThePassingPlaceOfARangeAtEveryEdgeAndAlignment) {
  // Ranges that end within, at and just past the loop's groups of sixteen and sixty-four places,
  // with the one passing place at either end, beside a group's edge or nowhere; places that pass
  // just outside the range never count.
  if (!ProcessorHasSse2()) GTEST_SKIP() << "no SSE2 on this processor";
  VectorFilter folding;
  folding.place[1] = LAST_PLACE;
  folding.mask[0] = 0x20;
  folding.value[0] = 'o';
  folding.value[1] = 'A';
  const std::int64_t froms[] = {0, 1, 15, 16, 17, 47, 63, 64, 65};
  for (const std::int64_t start : {0, 1, 7, 15}) {
    for (const std::int64_t from : froms) {
      for (std::int64_t to = from; to <= from + 200; ++to) {
        const std::int64_t passings[] = {-1,        from,      to - 1,  from + 15, from + 16,
                                         from + 63, from + 64, to - 64, to - 65,   (from + to) / 2};
        for (const std::int64_t passing : passings) {
          for (const bool passAround : {false, true}) {
            const Window window = WindowOf(start, from, to, passing, passAround);
            const std::uint8_t* places = window.bytes.data() + window.start;
            const std::int64_t expected = passing >= from && passing < to ? passing : -1;
            ASSERT_EQ(FirstVectorCandidate(places, from, to, folding), expected)
                << "first, places " << from << " to " << to << ", passing " << passing << ", start "
                << start << (passAround ? ", passes around" : "");
            ASSERT_EQ(LastVectorCandidate(places, from, to, folding), expected)
                << "last, places " << from << " to " << to << ", passing " << passing << ", start "
                << start << (passAround ? ", passes around" : "");
          }
        }
      }
    }
  }
}

TEST(VectorScanTest, ATestWithoutAMaskPassesOnlyItsByte) {
  // Only 'o' passes place 0, not the 'O' that passes with the mask: the loop without the OR.
  if (!ProcessorHasSse2()) GTEST_SKIP() << "no SSE2 on this processor";
  VectorFilter exact;
  exact.place[1] = LAST_PLACE;
  exact.value[0] = 'o';
  exact.value[1] = 'A';
  for (const std::int64_t to : {1, 16, 64, 100, 130}) {
    Window window = WindowOf(0, 0, to, to - 1, false);
    EXPECT_EQ(FirstVectorCandidate(window.bytes.data(), 0, to, exact), -1) << to;
    EXPECT_EQ(LastVectorCandidate(window.bytes.data(), 0, to, exact), -1) << to;
    window.bytes[static_cast<std::size_t>(to - 1)] = 'o';
    EXPECT_EQ(FirstVectorCandidate(window.bytes.data(), 0, to, exact), to - 1) << to;
    EXPECT_EQ(LastVectorCandidate(window.bytes.data(), 0, to, exact), to - 1) << to;
  }
}

}  // namespace
