// Turning the Find dialog's text into bytes and their match rule: hex pairs, or text in one of
// the encodings files are written in.
#include "core/find_pattern.h"

#include <cstring>
#include <optional>

#include "core/code_page_1252.h"

namespace {

// Takes ASCII digits only. The value 0 is a valid result, so a character that is no digit has to
// come back as nullopt.
std::optional<std::uint8_t> HexDigitValue(wchar_t character) {
  if (character >= L'0' && character <= L'9') return static_cast<std::uint8_t>(character - L'0');
  if (character >= L'a' && character <= L'f') {
    return static_cast<std::uint8_t>(character - L'a' + 10);
  }
  if (character >= L'A' && character <= L'F') {
    return static_cast<std::uint8_t>(character - L'A' + 10);
  }
  return std::nullopt;
}

// Builds a fresh Pattern, so bytes and stretches gathered before the refusal are dropped and a
// refused pattern has both lists empty.
Pattern Refused(PatternError error) { return Pattern{{}, error, {}}; }

constexpr std::uint32_t LAST_CHARACTER = 0x10FFFF;

bool IsHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The text's characters, or nullopt when it holds a surrogate that is not one of a pair, or a
// unit past the last character.
std::optional<std::vector<std::uint32_t>> CharactersOf(const std::wstring& text) {
  std::vector<std::uint32_t> characters;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto unit = static_cast<std::uint32_t>(text[i]);
    // A high surrogate that ends the text, or has no low one after it, falls through to the
    // refusal below. The length test comes first so that text[i + 1] is read only where it exists.
    if (IsHighSurrogate(unit) && i + 1 < text.size() &&
        IsLowSurrogate(static_cast<std::uint32_t>(text[i + 1]))) {
      const auto low = static_cast<std::uint32_t>(text[++i]);
      // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // U+1F600. The ++i above has already stepped over the low half.
      characters.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
      continue;
    }
    if (IsHighSurrogate(unit) || IsLowSurrogate(unit) || unit > LAST_CHARACTER) {
      return std::nullopt;
    }
    characters.push_back(unit);
  }
  return characters;
}

void AppendUtf16Unit(std::vector<std::uint8_t>& bytes, std::uint32_t unit, bool bigEndian) {
  const auto high = static_cast<std::uint8_t>(unit >> 8);
  const auto low = static_cast<std::uint8_t>(unit & 0xFF);
  bytes.push_back(bigEndian ? high : low);
  bytes.push_back(bigEndian ? low : high);
}

// `character`'s bytes in `encoding`; false when the encoding cannot hold it.
bool AppendEncoded(std::vector<std::uint8_t>& bytes, std::uint32_t character,
                   TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::WINDOWS_1252: {
      const std::optional<std::uint8_t> byte = ByteOf1252(character);
      // Tabs and line breaks are refused here, while the UTF-8 and UTF-16 cases below encode them.
      if (!byte || character < 0x20 || character == 0x7F) return false;
      bytes.push_back(*byte);
      return true;
    }
    case TextEncoding::UTF_8:
      if (character < 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(character));
      } else if (character < 0x800) {
        bytes.push_back(static_cast<std::uint8_t>(0xC0 | character >> 6));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (character & 0x3F)));
      } else if (character < 0x10000) {
        // U+20AC becomes E2 82 AC: the top four bits go into the lead byte, then six bits into
        // each continuation byte. Shifts bind tighter than |, so the shift needs no brackets here.
        bytes.push_back(static_cast<std::uint8_t>(0xE0 | character >> 12));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (character >> 6 & 0x3F)));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (character & 0x3F)));
      } else {
        bytes.push_back(static_cast<std::uint8_t>(0xF0 | character >> 18));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (character >> 12 & 0x3F)));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (character >> 6 & 0x3F)));
        bytes.push_back(static_cast<std::uint8_t>(0x80 | (character & 0x3F)));
      }
      return true;
    case TextEncoding::UTF_16_LE:
    case TextEncoding::UTF_16_BE: {
      const bool bigEndian = encoding == TextEncoding::UTF_16_BE;
      if (character < 0x10000) {
        AppendUtf16Unit(bytes, character, bigEndian);
      } else {
        // The reverse of the sum in CharactersOf: U+1F600 leaves 0xF600, which splits into D83D
        // and DE00, little-endian bytes 3D D8 00 DE. The high half comes first in both byte
        // orders; only the bytes within a unit swap.
        const std::uint32_t above = character - 0x10000;
        AppendUtf16Unit(bytes, 0xD800 + (above >> 10), bigEndian);
        AppendUtf16Unit(bytes, 0xDC00 + (above & 0x3FF), bigEndian);
      }
      return true;
    }
  }
  return false;
}

// Adds `form` to the rule as the next stretch; a form that matches only itself joins a stretch
// of one form before it.
void AppendStretch(Pattern& pattern, const std::vector<std::uint8_t>& form,
                   const std::vector<std::uint8_t>& otherForm) {
  // Taken before the insert, since the new stretch starts where the bytes so far end. This keeps
  // the stretches without gaps or overlaps.
  const std::size_t offset = pattern.bytes.size();
  pattern.bytes.insert(pattern.bytes.end(), form.begin(), form.end());
  const bool exact = otherForm.empty();
  // As many form bytes as the length means a single form. A two-form stretch holds twice its
  // length and must not grow, or its second form would no longer start at a multiple of the
  // length.
  if (exact && !pattern.rule.empty() &&
      pattern.rule.back().forms.size() == pattern.rule.back().length) {
    PatternStretch& before = pattern.rule.back();
    // With one form, lengthening the stretch at its end keeps it in step with the bytes. "12a"
    // matched in either case becomes a stretch of length 2 and one of length 1 with two forms.
    before.forms.insert(before.forms.end(), form.begin(), form.end());
    before.length += form.size();
    return;
  }
  PatternStretch stretch{offset, form.size(), form};
  if (!exact) stretch.forms.insert(stretch.forms.end(), otherForm.begin(), otherForm.end());
  pattern.rule.push_back(std::move(stretch));
}

}  // namespace

Pattern HexPattern(const std::wstring& text) {
  std::vector<std::uint8_t> bytes;
  // Digits of the group under way: a space may end a group only after a whole pair.
  int digitsInGroup = 0;
  std::uint8_t high = 0;
  for (const wchar_t character : text) {
    if (character == L' ') {
      // Checked for each group, because a total would let "4 D" through with its two digits.
      // Several spaces in a row pass, as the count is then 0.
      if (digitsInGroup % 2 != 0) return Refused(PatternError::ODD_HEX_DIGITS);
      digitsInGroup = 0;
      continue;
    }
    const std::optional<std::uint8_t> value = HexDigitValue(character);
    if (!value) return Refused(PatternError::NOT_A_HEX_DIGIT);
    if (digitsInGroup % 2 == 0) {
      high = *value;
    } else {
      // The second digit completes the byte: "4D" gives 4 << 4 | 13 = 0x4D.
      bytes.push_back(static_cast<std::uint8_t>(high << 4 | *value));
    }
    ++digitsInGroup;
  }
  if (digitsInGroup % 2 != 0) return Refused(PatternError::ODD_HEX_DIGITS);
  if (bytes.empty()) return Refused(PatternError::EMPTY);
  Pattern pattern;
  AppendStretch(pattern, bytes, {});
  return pattern;
}

// The bytes hold only the form as typed; the other case goes into the rule alone. One character
// that cannot be encoded refuses the whole text.
Pattern TextPattern(const std::wstring& text, TextEncoding encoding, bool matchCase) {
  const std::optional<std::vector<std::uint32_t>> characters = CharactersOf(text);
  if (!characters) return Refused(PatternError::LONE_SURROGATE);
  Pattern pattern;
  for (const std::uint32_t character : *characters) {
    std::vector<std::uint8_t> form;
    if (!AppendEncoded(form, character, encoding)) return Refused(PatternError::NOT_SHOWN);
    std::vector<std::uint8_t> otherForm;
    const std::optional<std::uint32_t> other = matchCase ? std::nullopt : OtherCaseOf(character);
    // Both cases of every letter that folds take as many bytes in every encoding; a pair that
    // did not would match only as typed.
    if (other && (!AppendEncoded(otherForm, *other, encoding) || otherForm.size() != form.size())) {
      otherForm.clear();
    }
    AppendStretch(pattern, form, otherForm);
  }
  if (pattern.bytes.empty()) return Refused(PatternError::EMPTY);
  return pattern;
}

// The caller must have as many readable bytes at `at` as the pattern is long. A refused pattern
// has no stretches and would match everywhere, so its error has to be checked first.
bool PatternMatchesAt(const Pattern& pattern, const std::uint8_t* at) {
  for (const PatternStretch& stretch : pattern.rule) {
    const std::uint8_t* here = at + stretch.offset;
    bool matched = false;
    // Steps from form to form and stops at the first that equals the file's bytes. Comparing whole
    // forms keeps bytes of two cases from mixing within one character.
    for (std::size_t form = 0; form < stretch.forms.size() && !matched; form += stretch.length) {
      matched = std::memcmp(here, stretch.forms.data() + form, stretch.length) == 0;
    }
    if (!matched) return false;
  }
  return true;
}

std::vector<std::bitset<256>> PlaceByteSets(const Pattern& pattern) {
  std::vector<std::bitset<256>> sets(pattern.bytes.size());
  for (const PatternStretch& stretch : pattern.rule) {
    for (std::size_t i = 0; i < stretch.forms.size(); ++i) {
      // The remainder folds every form onto the same places. In UTF-8, C3 A9 with the other case
      // C3 89 gives {C3} at the first place and {A9, 89} at the second.
      sets[stretch.offset + i % stretch.length].set(stretch.forms[i]);
    }
  }
  return sets;
}

const char* PatternErrorText(PatternError error) {
  switch (error) {
    case PatternError::EMPTY:
      return "Type the text or the hex bytes to find.";
    case PatternError::ODD_HEX_DIGITS:
      return "Each byte takes two hex digits, as in 4D 5A 90.";
    case PatternError::NOT_A_HEX_DIGIT:
      return "Hex bytes take only 0-9, A-F and spaces, as in 4D 5A 90.";
    case PatternError::NOT_SHOWN:
      return "The character pane cannot show a character of this text.";
    case PatternError::LONE_SURROGATE:
      return "The text holds half of a character (a lone surrogate).";
    // Without a default label, a compiler can warn when a new error has no text here.
    case PatternError::NONE:
      break;
  }
  return "";
}
