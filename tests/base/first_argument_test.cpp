// The first argument of the process's own wide command line: split by the tokenizer's rules on
// the quote and the space, every other unit carried through whole, then converted to the ANSI path
// that names the same file.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/command_line.h"
#include "tests/support/given_command_line.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wide_names.h"

namespace {

// A folder of files whose names the code page lacks, each with units of another width: two
// bytes of UTF-8 (the Cyrillic Жук, U+0416 and up), three (the CJK letters, the fullwidth a), a
// pair of surrogates (the emoji), and one the code page holds (é).
struct Files {
  TempDir directory;
  std::string plain = directory.WriteText("a.bin", "the plain a");
  std::wstring fullwidth = WriteWide(directory, FULLWIDTH_NAME, "the fullwidth a");
  std::wstring cyrillic = WriteWide(directory, L"\u0416\u0443\u043A.bin", "the Cyrillic name");
  std::wstring held = WriteWide(directory, L"caf\u00E9.bin", "the cafe");
  std::wstring cjk = WriteWide(directory, CJK_NAME, "the CJK name");
  std::wstring emoji = WriteWide(directory, EMOJI_NAME, "the emoji name");
  // U+0800, the first unit of three bytes, beside the name its bytes would read as if they were
  // taken for two: E0 80 then leads three bytes and swallows the "a".
  std::wstring firstOfThree = WriteWide(directory, L"x\u0800a.bin", "the first of three");
  std::wstring misread = WriteWide(directory, L"x!.bin", "another file");
};

TEST(FirstArgumentTest, TheArgumentAfterTheProgramsNameNamesItsOwnFile) {
  const Files files;
  const std::wstring program = L"C:\\\u65E5\u672C \U0001F600\\orvane.exe";
  const struct {
    const char* what;
    std::wstring line;
    std::wstring named;  // "" when the line names no file
  } cases[] = {
      {"quoted after a quoted program", L"\"" + program + L"\" \"" + files.fullwidth + L"\"",
       files.fullwidth},
      {"two bytes a unit", L"\"" + program + L"\" \"" + files.cyrillic + L"\"", files.cyrillic},
      {"a unit the code page holds", L"\"" + program + L"\" \"" + files.held + L"\"", files.held},
      {"three bytes a unit", L"\"" + program + L"\"   \"" + files.cjk + L"\"", files.cjk},
      {"the first unit of three bytes", L"orvane.exe " + files.firstOfThree, files.firstOfThree},
      {"surrogates, with a space", L"\"" + program + L"\" \"" + files.emoji + L"\" more",
       files.emoji},
      {"right after the closing quote", L"\"" + program + L"\"\"" + files.cjk + L"\"", files.cjk},
      {"after an unquoted program", L"C:\\\u65E5\u672C\\orvane.exe \"" + files.cjk + L"\"",
       files.cjk},
      {"unquoted, up to the space", L"\"" + program + L"\" " + files.emoji, L""},
      {"a tab separates nothing", L"\"" + program + L"\"\t\"" + files.cjk + L"\"", L""},
      {"the program alone", L"\"" + program + L"\" ", L""},
  };
  for (const auto& c : cases) {
    const std::string argument = FirstArgumentOfLine(c.line);
    EXPECT_EQ(LongPathOfAnsi(argument), LongPathOf(c.named)) << c.what << ": '" << argument << "'";
  }
}

// The bytes of each width's edges, as UTF-8 writes the code points of the units' values.
TEST(FirstArgumentTest, EachUnitTakesTheBytesOfItsWidth) {
  const struct {
    wchar_t unit;
    const char* bytes;
  } cases[] = {
      {L'\x0001', "\x01"},         {L'\x007F', "\x7F"},         {L'\x0080', "\xC2\x80"},
      {L'\x07FF', "\xDF\xBF"},     {L'\x0800', "\xE0\xA0\x80"}, {L'\xD800', "\xED\xA0\x80"},
      {L'\xDFFF', "\xED\xBF\xBF"}, {L'\xFFFF', "\xEF\xBF\xBF"},
  };
  for (const auto& c : cases) {
    const wchar_t line[] = {c.unit, L'\0'};
    EXPECT_EQ(BytesOfUnits(line), c.bytes) << static_cast<unsigned>(c.unit);
  }
}

// Every unit, alone and between others, comes back as itself, and one above ASCII gives only bytes
// above ASCII: none can be taken for the quote, the space or the end of the line.
TEST(FirstArgumentTest, EveryUnitComesBackAsItself) {
  int wrong = 0;
  for (unsigned value = 1; value <= 0xFFFF; ++value) {
    const auto unit = static_cast<wchar_t>(value);
    const wchar_t line[] = {L'a', unit, L'z', L'\0'};
    const std::string bytes = BytesOfUnits(line);
    bool aboveAscii = true;
    for (std::size_t i = 1; i + 1 < bytes.size(); ++i) {
      if (static_cast<unsigned char>(bytes[i]) < 0x80) aboveAscii = false;
    }
    if (UnitsOfBytes(bytes) != std::wstring(line) || (value >= 0x80 && !aboveAscii)) {
      if (++wrong <= 5) ADD_FAILURE() << "unit " << std::hex << value;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// A lone surrogate is no character of any code page; a conversion of the line to UTF-8 proper
// would turn it into U+FFFD, the replacement character, which names another file.
TEST(FirstArgumentTest, ALoneSurrogateNamesNoOtherFile) {
  const Files files;
  const std::wstring replaced = WriteWide(files.directory, L"a\uFFFD.bin", "the replacement");
  ASSERT_FALSE(LongPathOf(replaced).empty());
  for (const wchar_t lone : {L'\xD83D', L'\xDE00'}) {
    const std::wstring named = WideFile(files.directory, std::wstring(L"a") + lone + L".bin");
    const std::string argument = FirstArgumentOfLine(L"orvane.exe \"" + named + L"\"");
    EXPECT_NE(LongPathOfAnsi(argument), LongPathOf(replaced))
        << static_cast<int>(lone) << ": '" << argument << "'";
  }
}

}  // namespace
