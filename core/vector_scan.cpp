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

// The filter's bytes, each in all sixteen lanes.
struct Lanes {
  __m128i bytes[2][2];
};

ORVANE_SSE2 Lanes LanesOf(const VectorFilter& filter) {
  Lanes lanes;
  for (int k = 0; k < 2; ++k) {
    for (int form = 0; form < 2; ++form) {
      lanes.bytes[k][form] = _mm_set1_epi8(static_cast<char>(filter.bytes[k][form]));
    }
  }
  return lanes;
}

// Lane j all ones when place base + j passes the filter.
ORVANE_SSE2 inline __m128i PassedAt(const std::uint8_t* window, std::int64_t base,
                                    const VectorFilter& filter, const Lanes& lanes) {
  __m128i passed = _mm_set1_epi8(-1);
  for (int k = 0; k < 2; ++k) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + base + filter.place[k]));
    passed = _mm_and_si128(passed, _mm_or_si128(_mm_cmpeq_epi8(bytes, lanes.bytes[k][0]),
                                                _mm_cmpeq_epi8(bytes, lanes.bytes[k][1])));
  }
  return passed;
}

// Bit j set when place base + j passes the filter.
ORVANE_SSE2 inline unsigned MaskAt(const std::uint8_t* window, std::int64_t base,
                                   const VectorFilter& filter, const Lanes& lanes) {
  return static_cast<unsigned>(_mm_movemask_epi8(PassedAt(window, base, filter, lanes)));
}

// Whether a place of base .. base + 63 passes: four sets of sixteen looked at as one, so that
// the loop's one branch is taken a quarter as often.
ORVANE_SSE2 inline bool AnyOf64At(const std::uint8_t* window, std::int64_t base,
                                  const VectorFilter& filter, const Lanes& lanes) {
  const __m128i any = _mm_or_si128(_mm_or_si128(PassedAt(window, base, filter, lanes),
                                                PassedAt(window, base + 16, filter, lanes)),
                                   _mm_or_si128(PassedAt(window, base + 32, filter, lanes),
                                                PassedAt(window, base + 48, filter, lanes)));
  return _mm_movemask_epi8(any) != 0;
}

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
  const Lanes lanes = LanesOf(filter);
  std::int64_t base = from;
  while (to - base >= 64 && !AnyOf64At(window, base, filter, lanes)) base += 64;
  for (; base < to; base += 16) {
    unsigned mask = MaskAt(window, base, filter, lanes);
    if (to - base < 16) mask &= (1u << (to - base)) - 1;
    if (mask != 0) return base + __builtin_ctz(mask);
  }
  return -1;
}

ORVANE_SSE2 std::int64_t LastVectorCandidate(const std::uint8_t* window, std::int64_t from,
                                             std::int64_t to, const VectorFilter& filter) {
  const Lanes lanes = LanesOf(filter);
  std::int64_t end = to;
  while (end - from >= 64 && !AnyOf64At(window, end - 64, filter, lanes)) end -= 64;
  for (; end > from; end -= 16) {
    const std::int64_t base = end - 16 < from ? from : end - 16;
    unsigned mask = MaskAt(window, base, filter, lanes);
    if (end - base < 16) mask &= (1u << (end - base)) - 1;
    if (mask != 0) return base + 31 - __builtin_clz(mask);
  }
  return -1;
}
