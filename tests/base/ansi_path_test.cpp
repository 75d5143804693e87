// The one conversion of a wide name into the ANSI path the viewer opens, on real files under Wine.
#include "base/ansi_path.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <string>

#include "base/file.h"
#include "core/paging.h"
#include "tests/support/given_module_path.h"
#include "tests/support/redirected_import.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wide_names.h"

namespace {

// What the viewer reads through `ansi`: the bytes of the file it names, or "(nothing)".
std::string ContentThrough(const std::string& ansi) {
  FileHandle file = OpenFileForReading(ansi);
  if (!file) return "(nothing)";
  std::string bytes(64, '\0');
  const std::int64_t got = ReadFileAt(file, 0, bytes.data(), 64);
  bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
  return bytes;
}

// A folder holding "a.bin" and "ａ.bin" (fullwidth), "café.bin" (which code page 1252 holds),
// the CJK and the emoji names, each with bytes of its own, and a folder of a CJK name with a plain
// file in it.
struct NamedFiles {
  TempDir directory;
  std::string plain = directory.WriteText("a.bin", "the plain a");
  std::wstring fullwidth = WriteWide(directory, FULLWIDTH_NAME, "the fullwidth a");
  std::wstring held = WriteWide(directory, L"caf\u00E9.bin", "the cafe");
  std::wstring cjk = WriteWide(directory, CJK_NAME, "the CJK name");
  std::wstring emoji = WriteWide(directory, EMOJI_NAME, "the emoji name");
  std::wstring inFolder = [this] {
    CreateDirectoryW(WideFile(directory, L"\u30D5\u30A9\u30EB\u30C0").c_str(), nullptr);
    return WriteWide(directory, L"\u30D5\u30A9\u30EB\u30C0\\inside.bin", "inside the folder");
  }();
  // Names that Win32 changes on the way to a plain path's file, each beside the file it would
  // open instead: a trailing dot, a trailing space, a folder's trailing dot.
  std::wstring dotted = WriteWide(directory, L"a.bin.", "the dotted a");
  std::string spacedBeside = directory.WriteText("b.bin", "the plain b");
  std::wstring spaced = WriteWide(directory, L"b.bin ", "the spaced b");
  std::wstring inDottedFolder = [this] {
    CreateDirectoryW(WideFile(directory, L"d").c_str(), nullptr);
    WriteWide(directory, L"d\\x.bin", "in the plain folder");
    CreateDirectoryW(AsItStands(WideFile(directory, L"d.")).c_str(), nullptr);
    return WriteWide(directory, L"d.\\x.bin", "in the dotted folder");
  }();
};

// A file whose whole path is `length` characters long, in folders made for it.
std::wstring WriteAtLength(const TempDir& directory, std::size_t length, const std::string& bytes) {
  const std::wstring folder = MakeFolders(directory, length - std::wcslen(L"\\x.bin"));
  const std::wstring path = folder + L"\\x.bin";
  const std::wstring base = WideOfAnsi(directory.Path()) + L"\\";
  WriteWide(directory, path.substr(base.size()), bytes);
  EXPECT_EQ(path.size(), length);
  return path;
}

TEST(AnsiPathTest, EachNameGivesAPathToItsOwnFile) {
  const NamedFiles files;
  const struct {
    const char* name;
    std::wstring path;
    const char* content;
  } cases[] = {
      {"a plain name", WideOfAnsi(files.plain), "the plain a"},
      {"the fullwidth a", files.fullwidth, "the fullwidth a"},
      {"a name the code page holds", files.held, "the cafe"},
      {"CJK letters", files.cjk, "the CJK name"},
      {"an emoji", files.emoji, "the emoji name"},
      {"a folder of CJK letters", files.inFolder, "inside the folder"},
      {"a trailing dot", files.dotted, "the dotted a"},
      {"a trailing space", files.spaced, "the spaced b"},
      {"a folder's trailing dot", files.inDottedFolder, "in the dotted folder"},
  };
  for (const auto& c : cases) {
    const std::string ansi = AnsiPathOf(c.path);
    EXPECT_EQ(ContentThrough(ansi), c.content) << c.name << ": '" << ansi << "'";
    // Each path is a long one already.
    EXPECT_EQ(LongPathOfAnsi(ansi), c.path) << c.name << ": '" << ansi << "'";
  }
}

// Where the code page holds the name, the path is the name itself, not its short form; ASCII
// passes as it stands, even for a path that names nothing yet.
TEST(AnsiPathTest, ANameTheCodePageHoldsIsKeptAsItIs) {
  const NamedFiles files;
  EXPECT_EQ(AnsiPathOf(WideOfAnsi(files.plain)), files.plain);
  EXPECT_EQ(AnsiPathOf(files.held), files.directory.Path() + "\\caf\xE9.bin");
  EXPECT_EQ(AnsiPathOf(L"C:\\no such folder\\missing.bin"), "C:\\no such folder\\missing.bin");
  EXPECT_EQ(AnsiPathOf(L""), "");
}

// The fullwidth a has a look-alike in code page 1252; the path must not take it, or it names
// "a.bin", another file.
TEST(AnsiPathTest, NoLookAlikeIsTaken) {
  const NamedFiles files;
  const std::string ansi = AnsiPathOf(files.fullwidth);
  EXPECT_NE(ansi, files.plain);
  EXPECT_EQ(ansi.find('?'), std::string::npos) << ansi;
  EXPECT_NE(ContentThrough(ansi), "the plain a");
}

TEST(AnsiPathTest, ANameThatCannotBeHeldAndNamesNothingHasNoPath) {
  const NamedFiles files;
  EXPECT_EQ(AnsiPathOf(WideFile(files.directory, L"missing \uFF41.bin")), "");
  EXPECT_EQ(AnsiPathOf(WideFile(files.directory, L"missing \u65E5.bin")), "");
}

// Some code pages' tables map a character one way onto a look-alike, and the conversion reports
// neither a best fit nor the default character for it (as it does for every character of UTF-7
// and UTF-8, which take neither answer). Converting back is what still tells the look-alike apart.
FARPROC systemToAnsi = nullptr;

int WINAPI ToAnsiWithSilentLookAlikes(UINT codePage, DWORD flags, LPCWCH wide, int units,
                                      LPSTR ansi, int size, LPCCH defaultChar, LPBOOL usedDefault) {
  const auto convert =
      reinterpret_cast<int(WINAPI*)(UINT, DWORD, LPCWCH, int, LPSTR, int, LPCCH, LPBOOL)>(
          reinterpret_cast<void*>(systemToAnsi));
  if (usedDefault != nullptr) *usedDefault = FALSE;
  return convert(codePage, flags & ~static_cast<DWORD>(WC_NO_BEST_FIT_CHARS), wide, units, ansi,
                 size, defaultChar, nullptr);
}

TEST(AnsiPathTest, ALookAlikeTheConversionDoesNotReportIsNotTaken) {
  const NamedFiles files;
  std::string ansi;
  {
    const RedirectedImport silent("kernel32.dll", "WideCharToMultiByte",
                                  reinterpret_cast<const void*>(ToAnsiWithSilentLookAlikes));
    ASSERT_TRUE(silent.Installed()) << "WideCharToMultiByte is not imported from kernel32";
    systemToAnsi = silent.Original();
    ansi = AnsiPathOf(files.fullwidth);
  }
  EXPECT_NE(ansi, files.plain);
  EXPECT_EQ(ContentThrough(ansi), "the fullwidth a") << "'" << ansi << "'";
}

// Cut at the zero, each would name "a.bin", whose short form is a path of its own.
TEST(AnsiPathTest, ANameWithAZeroInsideHasNoPath) {
  const NamedFiles files;
  for (const wchar_t* tail : {L"\uFF41", L".more", L""}) {
    const std::wstring path = WideOfAnsi(files.plain) + L'\0' + tail;
    EXPECT_EQ(AnsiPathOf(path), "") << "tail '" << static_cast<int>(tail[0]) << "'";
  }
}

// Wine gives every long name a short one; a volume without short names (NTFS with them turned
// off, many network shares) gives the long path back, or fails. Either way there is no path.
bool shortPathFails = false;

DWORD WINAPI NoShortName(LPCWSTR longPath, LPWSTR shortPath, DWORD size) {
  if (shortPathFails) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return LongPathAsShortPath(longPath, shortPath, size);
}

TEST(AnsiPathTest, ANameThatCannotBeHeldWithoutAShortNameHasNoPath) {
  const NamedFiles files;
  const RedirectedImport noShortNames("kernel32.dll", "GetShortPathNameW",
                                      reinterpret_cast<const void*>(NoShortName));
  ASSERT_TRUE(noShortNames.Installed()) << "GetShortPathNameW is not imported from kernel32";
  for (const bool fails : {false, true}) {
    shortPathFails = fails;
    for (const std::wstring& path : {files.fullwidth, files.cjk, files.emoji, files.inFolder,
                                     files.dotted, files.spaced, files.inDottedFolder}) {
      EXPECT_EQ(AnsiPathOf(path), "") << (fails ? "failing" : "long path back");
    }
    // What the code page holds needs no short name.
    EXPECT_EQ(AnsiPathOf(files.held), files.directory.Path() + "\\caf\xE9.bin");
  }
  shortPathFails = false;
}

// The short path of a name can change between the query of its size and the query of the path
// itself (a folder on the way renamed): the first answer to a buffer too small for it is the size
// it had a moment before, two characters less, and the path is still the file's.
FARPROC systemShortPath = nullptr;
int tooSmallQueries = 0;

DWORD WINAPI ShortPathThatGrew(LPCWSTR longPath, LPWSTR shortPath, DWORD size) {
  std::wstring answer(32768, L'\0');
  const auto query = reinterpret_cast<DWORD(WINAPI*)(LPCWSTR, LPWSTR, DWORD)>(
      reinterpret_cast<void*>(systemShortPath));
  const DWORD length = query(longPath, answer.data(), static_cast<DWORD>(answer.size()));
  if (length == 0 || length >= answer.size()) return 0;
  answer.resize(length);
  if (size <= answer.size()) return length + 1 - (tooSmallQueries++ == 0 ? 2 : 0);
  answer.copy(shortPath, answer.size());
  shortPath[answer.size()] = L'\0';
  return length;
}

TEST(AnsiPathTest, AShortPathThatChangesBetweenQueriesStillNamesTheFile) {
  const NamedFiles files;
  const RedirectedImport grew("kernel32.dll", "GetShortPathNameW",
                              reinterpret_cast<const void*>(ShortPathThatGrew));
  ASSERT_TRUE(grew.Installed()) << "GetShortPathNameW is not imported from kernel32";
  systemShortPath = grew.Original();
  for (const std::wstring& path : {files.fullwidth, files.cjk, files.emoji, files.inFolder}) {
    tooSmallQueries = 0;
    const std::string ansi = AnsiPathOf(path);
    EXPECT_EQ(LongPathOfAnsi(ansi), LongPathOf(path)) << "'" << ansi << "'";
  }
}

// The ANSI calls refuse a path of MAX_PATH (260) characters or more: such a path takes its short
// form, one shorter keeps its own.
TEST(AnsiPathTest, APathTooLongForTheAnsiCallsTakesItsShortForm) {
  for (const std::size_t length : {259u, 260u, 261u, 313u}) {
    SCOPED_TRACE(length);
    TempDir inside;
    const std::string bytes = "the file at " + std::to_string(length);
    const std::wstring path = WriteAtLength(inside, length, bytes);
    const std::string ansi = AnsiPathOf(path);
    EXPECT_EQ(ContentThrough(ansi), bytes) << "'" << ansi << "'";
    EXPECT_EQ(LongPathOfAnsi(ansi), path);
    if (length < 260) {
      EXPECT_EQ(WideOfAnsi(ansi), path);
    } else {
      EXPECT_LT(ansi.size(), 260u);
    }
  }
}

// The ANSI calls take a path's text into MAX_PATH characters before they resolve its "..": a text
// of 260 characters or more is refused however short the path it names, and takes its short form.
TEST(AnsiPathTest, APathWhoseTextIsTooLongForTheAnsiCallsTakesItsShortForm) {
  TempDir directory;
  const std::string file = directory.WriteText("x.bin", "the file behind the climbs");
  directory.MakeDirectory("d");
  std::wstring climbs;
  while (climbs.size() < 300) climbs += L"d\\..\\";
  std::wstring current(32768, L'\0');
  current.resize(GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data()));
  ASSERT_TRUE(SetCurrentDirectoryW(WideOfAnsi(directory.Path()).c_str()));
  const struct {
    const char* what;
    std::wstring path;
  } cases[] = {
      {"relative", climbs + L"x.bin"},
      {"whole", WideOfAnsi(directory.Path()) + L"\\" + climbs + L"x.bin"},
  };
  for (const auto& c : cases) {
    const std::string ansi = AnsiPathOf(c.path);
    EXPECT_EQ(ContentThrough(ansi), "the file behind the climbs") << c.what << ": '" << ansi << "'";
    EXPECT_EQ(LongPathOfAnsi(ansi), LongPathOf(WideOfAnsi(file))) << c.what;
  }
  SetCurrentDirectoryW(current.c_str());
}

TEST(AnsiPathTest, APathTooLongWithoutAShortFormHasNoPath) {
  TempDir directory;
  const std::wstring path = WriteAtLength(directory, 313, "too long");
  const RedirectedImport noShortNames("kernel32.dll", "GetShortPathNameW",
                                      reinterpret_cast<const void*>(LongPathAsShortPath));
  ASSERT_TRUE(noShortNames.Installed()) << "GetShortPathNameW is not imported from kernel32";
  EXPECT_EQ(AnsiPathOf(path), "");
}

// Relative names are whole only once joined to the current folder: "a.bin." there is still the
// dotted file, and "..\\" climbs by the text as Win32 does.
TEST(AnsiPathTest, ARelativeNameThatWin32WouldChangeNamesItsOwnFile) {
  const NamedFiles files;
  std::wstring current(32768, L'\0');
  current.resize(GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data()));
  ASSERT_TRUE(SetCurrentDirectoryW(WideFile(files.directory, L"d").c_str()));
  const std::string dotted = AnsiPathOf(L"..\\a.bin.");
  const std::string spaced = AnsiPathOf(L"../b.bin ");
  SetCurrentDirectoryW(current.c_str());
  EXPECT_EQ(ContentThrough(dotted), "the dotted a") << "'" << dotted << "'";
  EXPECT_EQ(ContentThrough(spaced), "the spaced b") << "'" << spaced << "'";
}

// A port name in a folder that the code page lacks: its short form would be a plain name, and
// Wine (which takes "COM¹.txt" for a plain file) would open it; Windows opens the port.
TEST(AnsiPathTest, APortNameHasNoShortForm) {
  TempDir directory;
  const std::wstring folder = WideFile(directory, L"\u65E5\u672C");
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  for (const wchar_t* name : {L"COM\u00B9.txt", L"lpt\u00B3", L"nul.bin"}) {
    const std::wstring path = WriteWide(directory, std::wstring(L"\u65E5\u672C\\") + name, "port");
    const std::string ansi = AnsiPathOf(path);
    EXPECT_EQ(QueryFileSize(ansi), -1) << "'" << ansi << "'";
    EXPECT_FALSE(OpenFileForReading(ansi)) << "'" << ansi << "'";
  }
}

// The program's folder comes through the same conversion.
TEST(AnsiPathTest, TheProgramDirectoryNamesTheProgramsFolder) {
  std::wstring exe(32768, L'\0');
  exe.resize(GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size())));
  const std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/") + 1);
  const std::string directory = ProgramDirectory();
  ASSERT_FALSE(directory.empty());
  EXPECT_EQ(LongPathOfAnsi(directory), LongPathOf(folder));
}

// The program's path is handed over in at most 254 bytes: a longer one takes its short form, and
// without one the program's folder is unknown. Cut, it would name another folder.
TEST(AnsiPathTest, TheProgramsFolderIsItsOwnOrUnknownNeverACut) {
  GivenModulePath module(L"");
  ASSERT_TRUE(module.Installed()) << "GetModuleFileNameW is not imported from kernel32";
  for (const std::size_t length : {254u, 255u, 259u, 313u}) {
    SCOPED_TRACE(length);
    TempDir directory;
    const std::wstring folder = MakeFolders(directory, length - std::wcslen(L"\\orvane.exe"));
    const std::wstring base = WideOfAnsi(directory.Path()) + L"\\";
    const std::wstring modulePath =
        WriteWide(directory, folder.substr(base.size()) + L"\\orvane.exe", "not run");
    ASSERT_EQ(modulePath.size(), length);
    module.Set(modulePath);
    const std::string path = ExecutablePath();
    EXPECT_LE(path.size(), 254u) << path;
    EXPECT_EQ(LongPathOfAnsi(path), modulePath) << path;
    if (length <= 254) {
      EXPECT_EQ(WideOfAnsi(path), modulePath);
    }
    EXPECT_EQ(LongPathOfAnsi(ProgramDirectory()), folder + L"\\");
    const RedirectedImport noShortNames("kernel32.dll", "GetShortPathNameW",
                                        reinterpret_cast<const void*>(LongPathAsShortPath));
    ASSERT_TRUE(noShortNames.Installed()) << "GetShortPathNameW is not imported from kernel32";
    EXPECT_EQ(ProgramDirectory(), length <= 254 ? DirectoryOfPath(path) : "");
  }
}

}  // namespace
