#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the user typed into the Find dialog, turned into the bytes to look for and the rule for
// which bytes of a file match them. The search asks only the rule, whatever kind of pattern made
// it.

enum class PatternError {
  NONE,
  EMPTY,            // nothing but spaces
  ODD_HEX_DIGITS,   // a group of hex digits with an odd count: a byte that lacks a digit
  NOT_A_HEX_DIGIT,  // a character that is neither a hex digit nor a space
  NOT_SHOWN,        // a character that CharPane cannot show
  LONE_SURROGATE,   // half of a UTF-16 surrogate pair, or a unit that is no character at all
};

// How text is written as bytes in the files it is looked for in.
enum class TextEncoding { WINDOWS_1252, UTF_8, UTF_16_LE, UTF_16_BE };

// One stretch of the pattern: its `length` bytes from `offset` match when they equal one of its
// forms, which lie one after another in `forms`, `length` bytes each. A character that matches in
// either case is a stretch of two forms; characters that match only themselves make one stretch
// of one form together.
struct PatternStretch {
  std::size_t offset = 0;
  std::size_t length = 0;
  std::vector<std::uint8_t> forms;
};

struct Pattern {
  // The bytes of the text as typed (or the hex bytes): what a match of the same case holds, and
  // as long as every match. Empty unless error is NONE.
  std::vector<std::uint8_t> bytes;
  PatternError error = PatternError::NONE;
  // The stretches that cover `bytes` from its start to its end, in order.
  std::vector<PatternStretch> rule;
};

// Hex bytes: pairs of hex digits in either case, spaces allowed before, after and between pairs
// ("4D 5A 90", "4d5a90"), never inside one. They match only themselves.
Pattern HexPattern(const std::wstring& text);

// Text (UTF-16 units, a surrogate pair for a character past U+FFFF; on a system with 32-bit
// wchar_t such a character may also come as one unit) as the bytes of its characters in
// `encoding`. In WINDOWS_1252 these are the bytes CharPane shows as the characters: a character
// that no byte shows there is refused, one that code page has no byte for, and the controls
// (below U+0020, and U+007F), which the pane shows as no character of their own. Without
// `matchCase` a letter that code page 1252 holds in both cases (OtherCaseOf) matches as either,
// each case as its own bytes in `encoding`.
Pattern TextPattern(const std::wstring& text, TextEncoding encoding, bool matchCase);

// Whether the pattern's length in bytes from `at` match it.
bool PatternMatchesAt(const Pattern& pattern, const std::uint8_t* at);

// For each byte place of the pattern, the bytes that a match may hold there. Every match holds
// one of them at each place, but not every choice of them is a match: a filter, not the rule.
std::vector<std::bitset<256>> PlaceByteSets(const Pattern& pattern);

// One line a user reads in the dialog for a pattern that cannot be looked for; "" for NONE.
const char* PatternErrorText(PatternError error);
