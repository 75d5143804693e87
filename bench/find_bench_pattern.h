#pragma once

#include <cstdint>
#include <vector>

// What the search benchmarks look for: eight bytes that a file of random bytes does not hold
// (each run reports whether it found them, so that a file that holds them shows).
inline std::vector<std::uint8_t> BenchPattern() { return {'O', 'r', 'v', 'a', 'n', 'e', '#', '1'}; }
