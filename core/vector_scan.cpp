// SSE2 in these functions only, by their target attribute: the rest of the program is built for
// processors without it and must stay so.
#include "core/vector_scan.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#include <emmintrin.h>
#define ORVANE_SSE2 __attribute__((target("sse2")))
#else
#error "the search's filter is written for x86 processors"
#endif

namespace {

constexpr unsigned CPUID_SSE2 = 1u << 26;  // of the features in EDX of leaf 1

// The filter as the loop runs it: the bytes of its two places, from the window's start, and the
// masks and values in all sixteen lanes. Offsets in the window are size_t, not the file's 64-bit
// offsets, which cost two registers each on x86.
struct Lanes {
  const std::uint8_t* at[2];
  __m128i mask[2];
  __m128i value[2];
};

ORVANE_SSE2 Lanes LanesOf(const std::uint8_t* window, const VectorFilter& filter) {
  Lanes lanes;
  for (int k = 0; k < 2; ++k) {
    lanes.at[k] = window + filter.place[k];
    lanes.mask[k] = _mm_set1_epi8(static_cast<char>(filter.mask[k]));
    lanes.value[k] = _mm_set1_epi8(static_cast<char>(filter.value[k]));
  }
  return lanes;
}

// Lane j all ones when place i + j passes the filter; FOLDS false when neither mask has a bit.
template <bool FOLDS>
ORVANE_SSE2 inline __m128i PassedAt(const Lanes& lanes, std::size_t i) {
  __m128i passed[2];
  for (int k = 0; k < 2; ++k) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes.at[k] + i));
    if (FOLDS) bytes = _mm_or_si128(bytes, lanes.mask[k]);
    passed[k] = _mm_cmpeq_epi8(bytes, lanes.value[k]);
  }
  return _mm_and_si128(passed[0], passed[1]);
}

// Bit j set when place i + j passes the filter.
template <bool FOLDS>
ORVANE_SSE2 inline unsigned MaskAt(const Lanes& lanes, std::size_t i) {
  return static_cast<unsigned>(_mm_movemask_epi8(PassedAt<FOLDS>(lanes, i)));
}

// Whether a place of i .. i + 63 passes: four sets of sixteen looked at as one, so that the
// loop's one branch is taken a quarter as often.
template <bool FOLDS>
ORVANE_SSE2 inline bool AnyOf64At(const Lanes& lanes, std::size_t i) {
  const __m128i any =
      _mm_or_si128(_mm_or_si128(PassedAt<FOLDS>(lanes, i), PassedAt<FOLDS>(lanes, i + 16)),
                   _mm_or_si128(PassedAt<FOLDS>(lanes, i + 32), PassedAt<FOLDS>(lanes, i + 48)));
  return _mm_movemask_epi8(any) != 0;
}

template <bool FOLDS>
ORVANE_SSE2 std::int64_t FirstCandidate(const Lanes& lanes, std::size_t from, std::size_t to) {
  std::size_t i = from;
  while (to - i >= 64 && !AnyOf64At<FOLDS>(lanes, i)) i += 64;
  for (; i < to; i += 16) {
    unsigned mask = MaskAt<FOLDS>(lanes, i);
    if (to - i < 16) mask &= (1u << (to - i)) - 1;
    if (mask != 0) return static_cast<std::int64_t>(i + static_cast<unsigned>(__builtin_ctz(mask)));
  }
  return -1;
}

template <bool FOLDS>
ORVANE_SSE2 std::int64_t LastCandidate(const Lanes& lanes, std::size_t from, std::size_t to) {
  std::size_t end = to;
  while (end - from >= 64 && !AnyOf64At<FOLDS>(lanes, end - 64)) end -= 64;
  for (;;) {
    const std::size_t i = end - from < 16 ? from : end - 16;
    unsigned mask = MaskAt<FOLDS>(lanes, i);
    if (end - i < 16) mask &= (1u << (end - i)) - 1;
    if (mask != 0) {
      return static_cast<std::int64_t>(i + 31 - static_cast<unsigned>(__builtin_clz(mask)));
    }
    if (i == from) return -1;
    end = i;
  }
}

bool Folds(const VectorFilter& filter) { return (filter.mask[0] | filter.mask[1]) != 0; }

}  // namespace

bool ProcessorHasSse2() {
  unsigned eax = 0;
  unsigned ebx = 0;
  unsigned ecx = 0;
  unsigned edx = 0;
  return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (edx & CPUID_SSE2) != 0;
}

ORVANE_SSE2 std::int64_t FirstVectorCandidate(const std::uint8_t* window, std::int64_t from,
                                              std::int64_t to, const VectorFilter& filter) {
  if (from >= to) return -1;
  const Lanes lanes = LanesOf(window, filter);
  const auto first = static_cast<std::size_t>(from);
  const auto end = static_cast<std::size_t>(to);
  return Folds(filter) ? FirstCandidate<true>(lanes, first, end)
                       : FirstCandidate<false>(lanes, first, end);
}

ORVANE_SSE2 std::int64_t LastVectorCandidate(const std::uint8_t* window, std::int64_t from,
                                             std::int64_t to, const VectorFilter& filter) {
  if (from >= to) return -1;
  const Lanes lanes = LanesOf(window, filter);
  const auto first = static_cast<std::size_t>(from);
  const auto end = static_cast<std::size_t>(to);
  return Folds(filter) ? LastCandidate<true>(lanes, first, end)
                       : LastCandidate<false>(lanes, first, end);
}
