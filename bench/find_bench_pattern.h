#pragma once

#include "core/find_pattern.h"

// What the search benchmarks look for: eight letters and signs that a file of random bytes does
// not hold (each run reports whether it found them, so that a file that holds them shows).
inline Pattern BenchPattern(TextEncoding encoding, bool matchCase) {
  return TextPattern(L"Orvane#1", encoding, matchCase);
}
