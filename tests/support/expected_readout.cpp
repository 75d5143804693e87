// PositionLabel's expected text.
#include "tests/support/expected_readout.h"

#include <cstdio>

// Formats the three numbers into one text, the start-up text being the same with zeros; even three
// 64-bit numbers of 20 characters fit the 96 bytes.
std::string ExpectedReadout(std::int64_t page, std::int64_t lastPage, std::int64_t position) {
  char text[96];
  std::snprintf(text, sizeof(text), "Page: %lld/%lld\tPosition: %lld", static_cast<long long>(page),
                static_cast<long long>(lastPage), static_cast<long long>(position));
  return text;
}

std::string StartUpReadout() { return ExpectedReadout(0, 0, 0); }
