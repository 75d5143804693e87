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

// Bit j set when place base + j passes the filter.
ORVANE_SSE2 unsigned MaskAt(const std::uint8_t* window, std::int64_t base,
                            const VectorFilter& filter) {
  __m128i passed = _mm_set1_epi8(-1);
  for (int k = 0; k < 2; ++k) {
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + base + filter.place[k]));
    const __m128i either =
        _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(filter.bytes[k][0]))),
                     _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(filter.bytes[k][1]))));
    passed = _mm_and_si128(passed, either);
  }
  return static_cast<unsigned>(_mm_movemask_epi8(passed));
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
  for (std::int64_t base = from; base < to; base += 16) {
    unsigned mask = MaskAt(window, base, filter);
    if (to - base < 16) mask &= (1u << (to - base)) - 1;
    if (mask != 0) return base + __builtin_ctz(mask);
  }
  return -1;
}

ORVANE_SSE2 std::int64_t LastVectorCandidate(const std::uint8_t* window, std::int64_t from,
                                             std::int64_t to, const VectorFilter& filter) {
  for (std::int64_t end = to; end > from; end -= 16) {
    const std::int64_t base = end - 16 < from ? from : end - 16;
    unsigned mask = MaskAt(window, base, filter);
    if (end - base < 16) mask &= (1u << (end - base)) - 1;
    if (mask != 0) return base + 31 - __builtin_clz(mask);
  }
  return -1;
}
