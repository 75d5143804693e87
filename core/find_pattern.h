#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the user typed into the Find dialog, turned into the bytes to look for.

enum class PatternError {
  NONE,
  EMPTY,            // nothing but spaces
  ODD_HEX_DIGITS,   // a group of hex digits with an odd count: a byte that lacks a digit
  NOT_A_HEX_DIGIT,  // a character that is neither a hex digit nor a space
  NOT_SHOWN,        // a character that CharPane cannot show
};

struct Pattern {
  std::vector<std::uint8_t> bytes;  // empty unless error is NONE
  PatternError error = PatternError::NONE;
};

// Hex bytes: pairs of hex digits in either case, spaces allowed before, after and between pairs
// ("4D 5A 90", "4d5a90"), never inside one.
Pattern HexPattern(const std::wstring& text);

// Text as the bytes that CharPane shows as its characters: each character's byte in code page
// 1252. A character that no byte shows there is refused: one that code page has no byte for, and
// the controls (below U+0020, and U+007F), which the pane shows as no character of their own.
Pattern TextPattern(const std::wstring& text);

// One line a user reads in the dialog for a pattern that cannot be looked for; "" for NONE.
const char* PatternErrorText(PatternError error);
