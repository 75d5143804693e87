#pragma once

#include <string>
#include <vector>

#include "core/find_pattern.h"

// What the search benchmarks look for: eight letters and signs that a file of random bytes does
// not hold, in each kind of pattern Find makes (each run reports whether it found them, so that a
// file that holds them shows).
struct BenchCase {
  std::string name;
  Pattern pattern;
};

inline std::vector<BenchCase> BenchCases() {
  const std::wstring text = L"Orvane#1";
  std::vector<BenchCase> cases;
  const struct {
    const char* name;
    TextEncoding encoding;
  } encodings[] = {
      {"windows-1252", TextEncoding::WINDOWS_1252},
      {"utf-8", TextEncoding::UTF_8},
      {"utf-16-le", TextEncoding::UTF_16_LE},
      {"utf-16-be", TextEncoding::UTF_16_BE},
  };
  for (const auto& encoding : encodings) {
    cases.push_back(
        {std::string(encoding.name) + "-either-case", TextPattern(text, encoding.encoding, false)});
    cases.push_back(
        {std::string(encoding.name) + "-match-case", TextPattern(text, encoding.encoding, true)});
  }
  cases.push_back({"hex", HexPattern(L"4F 72 76 61 6E 65 23 31")});
  return cases;
}

// The bytes of the text as typed, for the floor that scans for them with the standard library.
inline std::vector<std::uint8_t> BenchBytes() { return BenchCases().front().pattern.bytes; }
