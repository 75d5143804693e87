#pragma once

#include <cstdint>

// The search's fast filter: two byte places of the pattern, each byte there passed when
// (byte | mask) == value, one OR and one compare for sixteen places at a time, with SSE2 where the
// processor has it (it is chosen at run time, so that a processor without SSE2 never runs an
// instruction of it).

// Places of the pattern with their test. The bytes a test passes are the value with any of the
// mask's bits cleared: for a place where every match holds one byte, that byte (mask 0); for 'O'
// and 'o', 4F and 6F (mask 20).
struct VectorFilter {
  std::int64_t place[2] = {0, 0};
  std::uint8_t mask[2] = {0, 0};
  std::uint8_t value[2] = {0, 0};
};

// The bytes past a window's last one that the filter may read; their values never count.
constexpr std::int64_t VECTOR_READ_PAST = 16;

// Whether this processor runs SSE2 (always on x86-64).
bool ProcessorHasSse2();

// The first place i of from .. to - 1 of `window` whose bytes at i + place[k] pass test k for
// both k, or -1. Reads window[from + place[k]] up to VECTOR_READ_PAST bytes beyond the last
// place's, window[to - 1 + place[k]]. Only where ProcessorHasSse2().
std::int64_t FirstVectorCandidate(const std::uint8_t* window, std::int64_t from, std::int64_t to,
                                  const VectorFilter& filter);
// The same, the last such place.
std::int64_t LastVectorCandidate(const std::uint8_t* window, std::int64_t from, std::int64_t to,
                                 const VectorFilter& filter);
