// The device-name rule on characters: COM and LPT with a superscript are ports whatever the code
// page, and the bytes that are superscripts in code page 1252 are letters in others.
#include "base/device_names.h"

#include <gtest/gtest.h>

#include <string>

#ifdef _WIN32
#include "base/ansi_path.h"
#endif

namespace {

// The superscripts one, two and three are the ports on every Windows; the characters that the
// bytes B9, B2 and B3 are in code pages 1250 (ą ˛ ł), 1251 (№ І і) and 932 (half-width katakana)
// are plain letters, and so are look-alikes of the digits.
TEST(DeviceNameCharactersTest, OnlyTheSuperscriptsArePortDigits) {
  const struct {
    const wchar_t* name;
    bool refused;
  } cases[] = {
      {L"COM\u00B9", true},
      {L"com\u00B2.txt", true},
      {L"C:\\data\\LPT\u00B3 .log", true},
      {L"lpt\u00B9.tar.gz", true},
      {L"COM\u0105.txt", false},
      {L"COM\u02DB", false},
      {L"LPT\u0142.log", false},
      {L"COM\u2116.txt", false},
      {L"LPT\u0406", false},
      {L"com\u0456.bin", false},
      {L"COM\uFF79.txt", false},
      {L"LPT\uFF72", false},
      {L"COM\uFF11", false},
      {L"COM\u2081", false},
      {L"\uFF23\uFF2F\uFF2D1", false},
      {L"NU\u029F", false},
      {L"C:\\\u65E5\u672C\\nul.txt", true},
      {L"\u65E5\u672C\u8A9E.bin", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamesDeviceOrPipe(c.name), c.refused) << static_cast<int>(c.name[3]);
  }
}

#ifdef _WIN32

// The file layer reads an ANSI path in its code page before the rule: the same bytes are a port
// under code page 1252 and a plain name under the others, as the system's own tables say.
TEST(DeviceNameCharactersTest, TheBytesB9B2B3ArePortsOnlyInCodePage1252) {
  const struct {
    unsigned codePage;
    bool refused;
  } pages[] = {{1252, true}, {1250, false}, {1251, false}, {932, false}};
  for (const auto& page : pages) {
    for (const char* name : {"COM\xB9.txt", "com\xB2", "LPT\xB3", "lpt\xB9.tar.gz"}) {
      const std::wstring wide = WideOf(name, page.codePage);
      ASSERT_EQ(wide.size(), std::char_traits<char>::length(name)) << page.codePage;
      EXPECT_EQ(NamesDeviceOrPipe(wide), page.refused) << page.codePage << " " << name;
    }
  }
  EXPECT_EQ(WideOf("COM\xB9.txt", 1250), L"COM\u0105.txt");
  EXPECT_EQ(WideOf("LPT\xB3", 1251), L"LPT\u0456");
  EXPECT_EQ(WideOf("COM\xB9", 932), L"COM\uFF79");
}

#endif

}  // namespace
