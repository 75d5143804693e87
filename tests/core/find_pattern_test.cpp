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
  for (const PatternCase& c : cases) {
    ExpectPattern(TextPattern(c.typed, TextEncoding::WINDOWS_1252, true), c);
  }
}

TEST(TextPatternTest, RefusesACharacterOutsideTheBasicPlaneInWindows1252) {
  // An emoji: two UTF-16 units on Windows, one UTF-32 unit elsewhere; refused either way.
  const std::wstring emoji = sizeof(wchar_t) == 2 ? std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}
                                                  : std::wstring{wchar_t(0x1F600)};
  EXPECT_EQ(TextPattern(L"a" + emoji, TextEncoding::WINDOWS_1252, false).error,
            PatternError::NOT_SHOWN);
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
    const Pattern pattern = TextPattern(shown, TextEncoding::WINDOWS_1252, true);
    if (undefined) {
      EXPECT_EQ(pattern.error, PatternError::NOT_SHOWN) << value;
    } else {
      EXPECT_EQ(pattern.bytes, Bytes{byte}) << value;
      ++taken;
    }
  }
  EXPECT_GE(taken, 95 + 96);  // printable ASCII and A0 to FF at least
}

const TextEncoding ENCODINGS[] = {TextEncoding::WINDOWS_1252, TextEncoding::UTF_8,
                                  TextEncoding::UTF_16_LE, TextEncoding::UTF_16_BE};

// U+1F600 as the text holds it: a surrogate pair where wchar_t has 16 bits.
const std::wstring EMOJI = sizeof(wchar_t) == 2 ? std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)}
                                                : std::wstring{wchar_t(0x1F600)};

TEST(TextPatternTest, IsTheTextAsTypedInEachEncodingWhicheverCaseRule) {
  const struct {
    std::wstring typed;
    TextEncoding encoding;
    Bytes bytes;
  } cases[] = {
      {L"A\u00E9", TextEncoding::UTF_8, {0x41, 0xC3, 0xA9}},
      {L"A\u00E9", TextEncoding::UTF_16_LE, {0x41, 0x00, 0xE9, 0x00}},
      {L"A\u00E9", TextEncoding::UTF_16_BE, {0x00, 0x41, 0x00, 0xE9}},
      {L"\u20AC", TextEncoding::WINDOWS_1252, {0x80}},
      {L"\u20AC", TextEncoding::UTF_8, {0xE2, 0x82, 0xAC}},
      {L"\u20AC", TextEncoding::UTF_16_LE, {0xAC, 0x20}},
      {L"\u20AC", TextEncoding::UTF_16_BE, {0x20, 0xAC}},
      {L"\u07FF\u0800\uFFFF",
       TextEncoding::UTF_8,
       {0xDF, 0xBF, 0xE0, 0xA0, 0x80, 0xEF, 0xBF, 0xBF}},
      {EMOJI, TextEncoding::UTF_8, {0xF0, 0x9F, 0x98, 0x80}},
      {EMOJI, TextEncoding::UTF_16_LE, {0x3D, 0xD8, 0x00, 0xDE}},
      {EMOJI, TextEncoding::UTF_16_BE, {0xD8, 0x3D, 0xDE, 0x00}},
      {L"\u0178\u0161", TextEncoding::UTF_8, {0xC5, 0xB8, 0xC5, 0xA1}},
      {L"\u0178\u0161", TextEncoding::UTF_16_LE, {0x78, 0x01, 0x61, 0x01}},
      // Outside Windows-1252 no pane shows the text: controls are bytes like any other.
      {L"a\tb", TextEncoding::UTF_8, {0x61, 0x09, 0x62}},
  };
  for (const bool matchCase : {false, true}) {
    for (const auto& c : cases) {
      const Pattern pattern = TextPattern(c.typed, c.encoding, matchCase);
      EXPECT_EQ(pattern.error, PatternError::NONE) << testing::PrintToString(c.typed);
      EXPECT_EQ(pattern.bytes, c.bytes) << testing::PrintToString(c.typed);
      EXPECT_TRUE(PatternMatchesAt(pattern, c.bytes.data())) << testing::PrintToString(c.typed);
    }
  }
}

TEST(TextPatternTest, RefusesALoneSurrogateAndNothingInEveryEncoding) {
  const struct {
    std::wstring typed;
    PatternError error;
  } cases[] = {
      {std::wstring{wchar_t(0xD800)}, PatternError::LONE_SURROGATE},
      {std::wstring{L'a', wchar_t(0xDBFF)}, PatternError::LONE_SURROGATE},
      {std::wstring{wchar_t(0xDC00), L'a'}, PatternError::LONE_SURROGATE},
      {std::wstring{wchar_t(0xDE00), wchar_t(0xD83D)}, PatternError::LONE_SURROGATE},  // reversed
      {std::wstring{wchar_t(0xD83D), wchar_t(0xD83D), wchar_t(0xDE00)},
       PatternError::LONE_SURROGATE},
      {L"", PatternError::EMPTY},
  };
  for (const TextEncoding encoding : ENCODINGS) {
    for (const auto& c : cases) {
      const Pattern pattern = TextPattern(c.typed, encoding, false);
      EXPECT_EQ(pattern.error, c.error) << testing::PrintToString(c.typed);
      EXPECT_TRUE(pattern.bytes.empty());
      EXPECT_FALSE(std::string(PatternErrorText(pattern.error)).empty());
    }
  }
}

TEST(TextPatternTest, TakesASurrogatePairAndOnTheHostACharacterInOneUnit) {
  // Where wchar_t has 32 bits the text may hold U+1F600 as the pair or as one unit; a unit past
  // U+10FFFF is no character.
  const std::wstring pair{wchar_t(0xD83D), wchar_t(0xDE00)};
  EXPECT_EQ(TextPattern(pair, TextEncoding::UTF_8, true).bytes, (Bytes{0xF0, 0x9F, 0x98, 0x80}));
  if (sizeof(wchar_t) == 4) {
    EXPECT_EQ(TextPattern(std::wstring{wchar_t(0x1F600)}, TextEncoding::UTF_8, true).bytes,
              (Bytes{0xF0, 0x9F, 0x98, 0x80}));
    EXPECT_EQ(
        TextPattern(std::wstring{static_cast<wchar_t>(0x110000)}, TextEncoding::UTF_8, true).error,
        PatternError::LONE_SURROGATE);
  }
}

TEST(TextPatternTest, MatchesEachCharacterInEitherCaseAsAWholeUnlessCaseIsMatched) {
  // A character's two cases are two byte sequences: a byte of one beside a byte of the other is
  // neither (Ÿ and ÿ are C5 B8 and C3 BF in UTF-8, but C3 B8 is ø).
  const struct {
    std::wstring typed;
    TextEncoding encoding;
    bool matchCase;
    Bytes bytes;
    bool matches;
  } cases[] = {
      {L"\u00FF", TextEncoding::UTF_8, false, {0xC3, 0xBF}, true},
      {L"\u00FF", TextEncoding::UTF_8, false, {0xC5, 0xB8}, true},
      {L"\u00FF", TextEncoding::UTF_8, false, {0xC3, 0xB8}, false},  // ø
      {L"\u00FF", TextEncoding::UTF_8, false, {0xC5, 0xBF}, false},  // ſ
      {L"\u00FF", TextEncoding::UTF_8, true, {0xC5, 0xB8}, false},
      {L"\u00FF", TextEncoding::UTF_16_LE, false, {0x78, 0x01}, true},
      {L"\u00FF", TextEncoding::UTF_16_LE, false, {0x78, 0x00}, false},  // x
      {L"\u00FF", TextEncoding::UTF_16_LE, false, {0xFF, 0x01}, false},
      {L"\u00FF", TextEncoding::UTF_16_BE, false, {0x01, 0x78}, true},
      {L"\u00FF", TextEncoding::UTF_16_BE, false, {0x00, 0x78}, false},
      {L"\u00FF", TextEncoding::UTF_16_BE, false, {0x78, 0x01}, false},  // the other order's
      {L"\u0178", TextEncoding::WINDOWS_1252, false, {0xFF}, true},
      {L"\u0178", TextEncoding::WINDOWS_1252, false, {0x9E}, false},
      {L"\u00E9", TextEncoding::UTF_8, true, {0xC3, 0x89}, false},
      {L"\u00E9", TextEncoding::UTF_8, false, {0xC3, 0x89}, true},
      {L"Ab", TextEncoding::UTF_16_BE, false, {0x00, 0x61, 0x00, 0x42}, true},
      {L"Ab", TextEncoding::UTF_16_BE, false, {0x01, 0x41, 0x00, 0x62}, false},
      {L"Ab", TextEncoding::UTF_16_LE, false, {0x61, 0x00, 0x42, 0x00}, true},
      {L"Ab", TextEncoding::UTF_16_LE, true, {0x61, 0x00, 0x62, 0x00}, false},
      {L"\u0160\u017E\u0152",
       TextEncoding::UTF_8,
       false,
       {0xC5, 0xA1, 0xC5, 0xBD, 0xC5, 0x93},
       true},
      {L"\u0160\u017E\u0152",
       TextEncoding::UTF_16_LE,
       false,
       {0x61, 0x01, 0x7D, 0x01, 0x53, 0x01},
       true},
      // Signs and letters whose other case Windows-1252 lacks match only themselves.
      {L"\u00D7", TextEncoding::UTF_8, false, {0xC3, 0xB7}, false},  // ÷
      {L"\u00DF", TextEncoding::UTF_16_LE, false, {0xDF, 0x00}, true},
      {L"\u03A9", TextEncoding::UTF_8, false, {0xCF, 0x89}, false},      // ω
      {L"\u00B5", TextEncoding::UTF_16_LE, false, {0xBC, 0x03}, false},  // Μ
      {L"a\u00E9", TextEncoding::WINDOWS_1252, false, {0x41, 0xC9}, true},
      {L"a\u00E9", TextEncoding::WINDOWS_1252, false, {0x41, 0xE8}, false},
  };
  for (const auto& c : cases) {
    const Pattern pattern = TextPattern(c.typed, c.encoding, c.matchCase);
    ASSERT_EQ(pattern.bytes.size(), c.bytes.size()) << testing::PrintToString(c.typed);
    EXPECT_EQ(PatternMatchesAt(pattern, c.bytes.data()), c.matches)
        << testing::PrintToString(c.typed) << " against " << testing::PrintToString(c.bytes);
  }
  // Hex bytes match only themselves.
  const Pattern hex = HexPattern(L"41 e9");
  EXPECT_TRUE(PatternMatchesAt(hex, Bytes{0x41, 0xE9}.data()));
  EXPECT_FALSE(PatternMatchesAt(hex, Bytes{0x61, 0xE9}.data()));
  EXPECT_FALSE(PatternMatchesAt(hex, Bytes{0x41, 0xC9}.data()));
}

TEST(OtherCaseOfTest, PairsTheLettersThatCodePage1252HoldsInBothCases) {
  const struct {
    std::uint32_t character;
    std::uint32_t other;  // 0: none
  } cases[] = {
      {'A', 'a'},     {'z', 'Z'},    {'@', 0},      {'[', 0},       {'`', 0},
      {'{', 0},       {0xC0, 0xE0},  {0xE9, 0xC9},  {0xDE, 0xFE},   {0xFE, 0xDE},
      {0xD7, 0},      {0xF7, 0},     {0xDF, 0},     {0x160, 0x161}, {0x153, 0x152},
      {0x17D, 0x17E}, {0x178, 0xFF}, {0xFF, 0x178}, {0xB5, 0},      {0x17F, 0},
      {0x3A9, 0},     {0x100, 0},    {0x20AC, 0},   {0, 0},         {0x1F600, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OtherCaseOf(c.character).value_or(0), c.other) << c.character;
  }
}

#ifdef _WIN32
TEST(OtherCaseOfTest, AgreesWithTheSystemsCaseForEveryCharacterOfCodePage1252) {
  // The other case of each byte's character by the system's lower and upper case, where code
  // page 1252 holds it.
  for (int value = 1; value <= 0xFF; ++value) {
    const char byte = static_cast<char>(value);
    wchar_t character = 0;
    ASSERT_EQ(MultiByteToWideChar(1252, 0, &byte, 1, &character, 1), 1);
    wchar_t lower[2] = {character, 0};
    wchar_t upper[2] = {character, 0};
    CharLowerW(lower);
    CharUpperW(upper);
    const wchar_t other = lower[0] != character ? lower[0] : upper[0];
    char back = 0;
    BOOL lost = FALSE;
    const bool held =
        other != character &&
        WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &other, 1, &back, 1, nullptr, &lost) == 1 &&
        !lost;
    EXPECT_EQ(OtherCaseOf(character).value_or(0), held ? std::uint32_t{other} : 0u) << value;
  }
}
#endif

}  // namespace
