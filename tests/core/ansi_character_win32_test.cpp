// The characters the Inspector shows as themselves: those the process's ANSI code page holds
// exactly, asked of the system, never a look-alike.
#include "core/ansi_character.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/utf8_code_page.h"

namespace {

// One code point and the bytes expected for it. No value in `bytes` means the code page lacks the
// character, so a best-fit byte would be a failure.
struct CharacterCase {
  const char* what;
  std::uint32_t codePoint;
  std::optional<std::string> bytes;
};

// The failures are expectations, not assertions, so one wrong row still lets the rest run, and the
// trace names the row.
void ExpectCharacters(const CharacterCase* begin, const CharacterCase* end) {
  for (const CharacterCase* c = begin; c != end; ++c) {
    SCOPED_TRACE(c->what);
    EXPECT_EQ(AnsiCharacter(c->codePoint), c->bytes);
  }
}

TEST(AnsiCharacterTest, InCodePage1252HoldsItsOwnCharactersAndNoLookAlike) {
  // The bytes below belong to 1252, such as 80 for U+20AC, so under another code page the rows
  // would prove nothing.
  ASSERT_EQ(GetACP(), 1252u) << "the Wine environments run under code page 1252";
  const CharacterCase cases[] = {
      {"a letter", 'A', "A"},
      {"a Latin-1 letter", 0xE9, "\xE9"},
      {"the euro sign, at 80", 0x20AC, "\x80"},
      {"a full-width letter, whose best fit is 'a'", 0xFF41, std::nullopt},
      {"an ideograph", 0x65E5, std::nullopt},
      {"a character past U+FFFF", 0x1F600, std::nullopt},
      {"a surrogate", 0xD800, std::nullopt},
      {"past U+10FFFF", 0x110000, std::nullopt},
  };
  ExpectCharacters(std::begin(cases), std::end(cases));
}

TEST(AnsiCharacterTest, InAUtf8CodePageHoldsEveryCharacter) {
  // A named local, so it lives until the last row has been checked.
  const Utf8CodePage utf8;
  ASSERT_TRUE(utf8.Installed());
  // U+65E5 is 0110 010111 100101 in bits, hence E6 97 A5. A surrogate has no form in UTF-8, so it
  // gives no value even here.
  const CharacterCase cases[] = {
      {"a letter", 'A', "A"},
      {"a Latin-1 letter", 0xE9, "\xC3\xA9"},
      {"an ideograph", 0x65E5, "\xE6\x97\xA5"},
      {"a character past U+FFFF", 0x1F600, "\xF0\x9F\x98\x80"},
      {"a surrogate", 0xDC00, std::nullopt},
  };
  ExpectCharacters(std::begin(cases), std::end(cases));
}

}  // namespace
