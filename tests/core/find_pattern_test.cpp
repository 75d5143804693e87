#include "core/find_pattern.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/code_page_1252.h"
#include "tests/support/code_page_1252.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using Bytes = std::vector<std::uint8_t>;

struct PatternCase {
  const wchar_t* typed;
  PatternError error;
  Bytes bytes;
};

void ExpectPattern(const Pattern& pattern, const PatternCase& c) {
  EXPECT_EQ(pattern.error, c.error) << testing::PrintToString(std::wstring(c.typed));
  EXPECT_EQ(pattern.bytes, c.bytes) << testing::PrintToString(std::wstring(c.typed));
  // Every refusal has a line for the dialog; a pattern that can be looked for has none.
  EXPECT_EQ(std::string(PatternErrorText(pattern.error)).empty(), c.error == PatternError::NONE);
}

TEST(HexPatternTest, TakesPairsOfDigitsWithSpacesBetweenPairs) {
  const PatternCase cases[] = {
      {L"4D 5A 90", PatternError::NONE, {0x4D, 0x5A, 0x90}},
      {L"4d5a90", PatternError::NONE, {0x4D, 0x5A, 0x90}},
      {L"  4D5A   90  ", PatternError::NONE, {0x4D, 0x5A, 0x90}},
      {L"00 ff Ff", PatternError::NONE, {0x00, 0xFF, 0xFF}},
      {L"4D 5", PatternError::ODD_HEX_DIGITS, {}},
      {L"4D5", PatternError::ODD_HEX_DIGITS, {}},
      {L"4 D", PatternError::ODD_HEX_DIGITS, {}},  // a space inside a pair
      {L"4G", PatternError::NOT_A_HEX_DIGIT, {}},
      {L"0x4D", PatternError::NOT_A_HEX_DIGIT, {}},
      {L"4D\t5A", PatternError::NOT_A_HEX_DIGIT, {}},
      {L"4D,5A", PatternError::NOT_A_HEX_DIGIT, {}},
      {L"\uFF14D", PatternError::NOT_A_HEX_DIGIT, {}},  // a fullwidth 4
      {L"", PatternError::EMPTY, {}},
      {L"   ", PatternError::EMPTY, {}},
  };
  for (const PatternCase& c : cases) ExpectPattern(HexPattern(c.typed), c);
}

TEST(TextPatternTest, IsTheBytesTheCharacterPaneShowsAsTheText) {
  const PatternCase cases[] = {
      {L"MZ", PatternError::NONE, {0x4D, 0x5A}},
      {L"a b", PatternError::NONE, {0x61, 0x20, 0x62}},
      {L"\u00E9t\u00E9", PatternError::NONE, {0xE9, 0x74, 0xE9}},  // été
      {L"\u20AC", PatternError::NONE, {0x80}},                     // the euro sign
      {L"\u0178\u0161", PatternError::NONE, {0x9F, 0x9A}},         // Ÿ š
      {L"\u00B9", PatternError::NONE, {0xB9}},                     // superscript one
      {L"\u0105", PatternError::NOT_SHOWN, {}},  // ą: B9 in code page 1250, not in 1252
      {L"\u65E5", PatternError::NOT_SHOWN, {}},  // a CJK letter
      {L"\u0081", PatternError::NOT_SHOWN, {}},  // 81, which code page 1252 leaves undefined
      {L"a\tb", PatternError::NOT_SHOWN, {}},    // TAB: the pane shows it as it shows 01
      {L"\u007F", PatternError::NOT_SHOWN, {}},
      {L"\u0001", PatternError::NOT_SHOWN, {}},
      {L"", PatternError::EMPTY, {}},
  };
  for (const PatternCase& c : cases) ExpectPattern(TextPattern(c.typed), c);
}

TEST(TextPatternTest, RefusesACharacterOutsideTheBasicPlane) {
  // An emoji: two UTF-16 units on Windows, one UTF-32 unit elsewhere; refused either way.
  const std::wstring emoji = sizeof(wchar_t) == 2 ? std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}
                                                  : std::wstring{wchar_t(0x1F600)};
  EXPECT_EQ(TextPattern(L"a" + emoji).error, PatternError::NOT_SHOWN);
}

TEST(TextPatternTest, GivesEveryByteThePaneShowsAsItselfBack) {
  // The tests' reading of code page 1252: the system's table on Windows; on the host it knows
  // only the bytes where 1252 and Latin-1 agree, and reads 80 to 9F as U+FFFD, which is refused.
  int taken = 0;
  for (int value = 0x20; value <= 0xFF; ++value) {
    if (value == 0x7F) continue;
    const auto byte = static_cast<std::uint8_t>(value);
    const std::wstring shown = ReadAs1252(std::string(1, static_cast<char>(byte)));
    ASSERT_EQ(shown.size(), 1u) << value;
    const bool undefined = value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 ||
                           value == 0x9D || shown[0] == L'\uFFFD';
    const Pattern pattern = TextPattern(shown);
    if (undefined) {
      EXPECT_EQ(pattern.error, PatternError::NOT_SHOWN) << value;
    } else {
      EXPECT_EQ(pattern.bytes, Bytes{byte}) << value;
      ++taken;
    }
  }
  EXPECT_GE(taken, 95 + 96);  // printable ASCII and A0 to FF at least
}

TEST(FoldCase1252Test, PairsTheLettersOfCodePage1252) {
  const struct {
    std::uint8_t byte;
    std::uint8_t folded;
  } cases[] = {
      {'A', 'a'},   {'Z', 'z'},   {'a', 'a'},   {'@', '@'},   {'[', '['},   {'`', '`'},
      {'{', '{'},   {0xC0, 0xE0}, {0xC9, 0xE9}, {0xDE, 0xFE}, {0xE9, 0xE9}, {0xD7, 0xD7},
      {0xF7, 0xF7}, {0xDF, 0xDF}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF},
      {0x9A, 0x9A}, {0xFF, 0xFF}, {0xB5, 0xB5}, {0x80, 0x80}, {0x00, 0x00},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldCase1252(c.byte), c.folded) << int{c.byte};
}

#ifdef _WIN32
TEST(FoldCase1252Test, AgreesWithTheSystemsLowerCaseForEveryByte) {
  for (int value = 1; value <= 0xFF; ++value) {
    const char byte = static_cast<char>(value);
    wchar_t character = 0;
    ASSERT_EQ(MultiByteToWideChar(1252, 0, &byte, 1, &character, 1), 1);
    wchar_t lower[2] = {character, 0};
    CharLowerW(lower);
    char back = 0;
    BOOL lost = FALSE;
    ASSERT_EQ(WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, lower, 1, &back, 1, nullptr, &lost),
              1);
    // A letter whose lower case code page 1252 lacks stays itself.
    const auto expected =
        static_cast<std::uint8_t>(lost ? value : static_cast<unsigned char>(back));
    EXPECT_EQ(FoldCase1252(static_cast<std::uint8_t>(value)), expected) << value;
  }
}
#endif

}  // namespace
