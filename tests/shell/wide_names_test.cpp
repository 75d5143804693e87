// Names that code page 1252 cannot hold, through the three ways a name comes in: the command line,
// the Open dialog with the name typed into it, and a drop of the name as the shell hands it over
// (wide). The file shown is the file named, and the status bar names it.
#include <windows.h>

#include <cwchar>
#include <string>

#include "core/paging.h"
#include "shell/command_ids.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "shell/startup.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/drop_files.h"
#include "tests/support/given_command_line.h"
#include "tests/support/given_module_path.h"
#include "tests/support/page_geometry.h"
#include "tests/support/redirected_import.h"
#include "tests/support/utf8_code_page.h"
#include "tests/support/wide_names.h"

namespace {

void NameOnTheCommandLine(const std::wstring& path) {
  // As a shell quotes a path with spaces.
  ShowFirstArgument(FirstArgumentOfLine(L"\"C:\\Program Files\\orvane.exe\" \"" + path + L"\""));
}

void NameInTheOpenDialog(const std::wstring& path) {
  ASSERT_TRUE(AnswerOpenDialogWide(path, [] { RunCommandEvent(CMD_OPEN); }).seen);
}

void DropOnTheWindow(const std::wstring& path) {
  HGLOBAL block = NewWideDropBlock({path});
  ASSERT_NE(block, nullptr);
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
  HandleEventsUntil(WM_DROPFILES);
}

const struct {
  const char* name;
  void (*nameTheFile)(const std::wstring& path);
} WAYS_IN[] = {
    {"the command line", NameOnTheCommandLine},
    {"Open", NameInTheOpenDialog},
    {"a drop", DropOnTheWindow},
};

// `marker` and then dots up to `length` bytes: its first line in CharPane tells the file.
std::string Marked(const std::string& marker, std::size_t length) {
  return marker + std::string(length - marker.size(), '.');
}

// A file a test names, and what the window shows of it: its first line reads `marker`.
struct NamedFile {
  const char* name;
  std::wstring path;
  const char* marker;
  std::int64_t length;
};

// The window shows `file`'s bytes, and the status bar the path it was loaded by.
void ExpectShown(const NamedFile& file) {
  EXPECT_EQ(viewerState.fileLength, file.length);
  EXPECT_EQ(WindowText(CharPane).rfind(file.marker, 0), 0u) << WindowText(CharPane);
  EXPECT_EQ(WindowText(StatusBar), viewerState.loadedPath);
}

struct Folder {
  TempDir directory;
  std::string plain = directory.WriteText("a.bin", Marked("PLAIN-A", 100));
  std::wstring fullwidth = WriteWide(directory, FULLWIDTH_NAME, Marked("FULLWIDTH-A", 200));
  std::wstring cjk = WriteWide(directory, CJK_NAME, Marked("CJK-NAME", 300));
  std::wstring emoji = WriteWide(directory, EMOJI_NAME, Marked("EMOJI-NAME", 400));
};

using WideNameTest = ProgramTest;

// "ａ.bin" beside "a.bin": the ANSI calls' best fit would show "a.bin". The CJK and emoji names
// would arrive with '?' and show nothing.
TEST_F(WideNameTest, EachWayInShowsTheFileNamedAndNamesItInTheStatusBar) {
  const Folder folder;
  const NamedFile files[] = {
      {"the fullwidth a", folder.fullwidth, "FULLWIDTH-A", 200},
      {"CJK letters", folder.cjk, "CJK-NAME", 300},
      {"an emoji", folder.emoji, "EMOJI-NAME", 400},
  };
  for (const auto& way : WAYS_IN) {
    for (const auto& file : files) {
      SCOPED_TRACE(std::string(way.name) + ", " + file.name);
      ResetProgram();
      way.nameTheFile(file.path);
      ExpectShown(file);
      EXPECT_EQ(WindowText(CharPane).find("PLAIN-A"), std::string::npos);
      EXPECT_EQ(LongPathOfAnsi(viewerState.loadedPath), LongPathOf(file.path))
          << viewerState.loadedPath;
      EXPECT_EQ(viewerState.currentPath, viewerState.loadedPath);
    }
  }
}

// A name that the code page cannot hold and that has no short name has no ANSI path: it is
// handled as a missing file, and the file shown before stays, under its own path.
TEST_F(WideNameTest, ANameWithoutAnAnsiPathChangesNothingOnTheScreen) {
  const Folder folder;
  const RedirectedImport noShortNames("kernel32.dll", "GetShortPathNameW",
                                      reinterpret_cast<const void*>(LongPathAsShortPath));
  ASSERT_TRUE(noShortNames.Installed()) << "GetShortPathNameW is not imported from kernel32";
  for (const auto& way : WAYS_IN) {
    for (const std::wstring& path : {folder.fullwidth, folder.cjk, folder.emoji}) {
      SCOPED_TRACE(way.name);
      ResetProgram();
      ASSERT_TRUE(ShowFileIfExists(folder.plain));
      const std::string hexBefore = WindowText(HexPane);
      way.nameTheFile(path);
      EXPECT_EQ(viewerState.loadedPath, folder.plain);
      EXPECT_EQ(viewerState.fileLength, 100);
      EXPECT_EQ(WindowText(StatusBar), folder.plain);
      EXPECT_EQ(WindowText(HexPane), hexBefore);
      EXPECT_EQ(ListRows(OffsetList).size(),
                static_cast<std::size_t>((100 + testpage::BYTES_PER_LINE - 1) /
                                         testpage::BYTES_PER_LINE));
      // Nothing names the file: start-up falls back to the program's folder, Open and a drop to
      // no path, as after a cancelled Open.
      EXPECT_EQ(viewerState.currentPath,
                way.nameTheFile == NameOnTheCommandLine ? ProgramDirectory() : "");
    }
  }
}

// Names that Win32 changes on the way to a plain path's file, each beside the file it would open
// instead: "a.bin." and "b.bin " would show "a.bin" and "b.bin". A path of 313 characters, which
// the ANSI calls refuse, shows nothing without its short form.
struct ChangedNames {
  TempDir directory;
  std::string plainA = directory.WriteText("a.bin", Marked("PLAIN-A", 100));
  std::string plainB = directory.WriteText("b.bin", Marked("PLAIN-B", 100));
  std::wstring dotted = WriteWide(directory, L"a.bin.", Marked("DOTTED-A", 200));
  std::wstring spaced = WriteWide(directory, L"b.bin ", Marked("SPACED-B", 300));
  std::wstring deep = [this] {
    const std::wstring folder = MakeFolders(directory, 313 - std::wcslen(L"\\deep.bin"));
    const std::wstring base = WideOfAnsi(directory.Path()) + L"\\";
    return WriteWide(directory, folder.substr(base.size()) + L"\\deep.bin", Marked("DEEP", 400));
  }();
};

TEST_F(WideNameTest, ANameWin32WouldChangeShowsItsOwnFile) {
  const ChangedNames names;
  ASSERT_EQ(names.deep.size(), 313u);
  const NamedFile files[] = {
      {"a trailing dot", names.dotted, "DOTTED-A", 200},
      {"a trailing space", names.spaced, "SPACED-B", 300},
      {"313 characters", names.deep, "DEEP", 400},
  };
  for (const auto& way : WAYS_IN) {
    for (const auto& file : files) {
      // Wine's Open dialog takes no path that long, typed or as its start: it waits with an error
      // of its own.
      if (way.nameTheFile == NameInTheOpenDialog && file.path == names.deep) continue;
      SCOPED_TRACE(std::string(way.name) + ", " + file.name);
      ResetProgram();
      way.nameTheFile(file.path);
      ExpectShown(file);
      EXPECT_EQ(LongPathOfAnsi(viewerState.loadedPath), file.path) << viewerState.loadedPath;
    }
  }
}

// Without a short form such a name has no path the ANSI calls open as it stands: it is handled as
// a missing file, never as the file Win32 would make of it.
TEST_F(WideNameTest, ANameWin32WouldChangeWithoutAShortFormChangesNothing) {
  const ChangedNames names;
  const RedirectedImport noShortNames("kernel32.dll", "GetShortPathNameW",
                                      reinterpret_cast<const void*>(LongPathAsShortPath));
  ASSERT_TRUE(noShortNames.Installed()) << "GetShortPathNameW is not imported from kernel32";
  for (const auto& way : WAYS_IN) {
    for (const std::wstring& path : {names.dotted, names.spaced, names.deep}) {
      if (way.nameTheFile == NameInTheOpenDialog && path == names.deep) continue;
      SCOPED_TRACE(way.name);
      ResetProgram();
      ASSERT_TRUE(ShowFileIfExists(names.plainA));
      const std::string hexBefore = WindowText(HexPane);
      way.nameTheFile(path);
      EXPECT_EQ(viewerState.loadedPath, names.plainA);
      EXPECT_EQ(WindowText(StatusBar), names.plainA);
      EXPECT_EQ(WindowText(HexPane), hexBefore);
    }
  }
}

// Under a UTF-8 code page the conversion takes neither WC_NO_BEST_FIT_CHARS nor a used-default
// answer: asked with them, as for any other code page, every name would fail and nothing open.
// UTF-8 holds every character, so each name is its own exact path.
TEST_F(WideNameTest, UnderAUtf8CodePageEachWayInShowsTheFileNamed) {
  const Folder folder;
  const std::wstring held = WriteWide(folder.directory, L"caf\u00E9.bin", Marked("CAFE", 250));
  const NamedFile files[] = {
      {"a plain name", WideOfAnsi(folder.plain), "PLAIN-A", 100},
      {"a name 1252 holds", held, "CAFE", 250},
      {"CJK letters", folder.cjk, "CJK-NAME", 300},
  };
  const Utf8CodePage utf8;
  ASSERT_TRUE(utf8.Installed());
  for (const auto& way : WAYS_IN) {
    for (const auto& file : files) {
      SCOPED_TRACE(std::string(way.name) + ", " + file.name);
      ResetProgram();
      way.nameTheFile(file.path);
      ExpectShown(file);
      // The exact form, in UTF-8's bytes: no short form is needed.
      EXPECT_EQ(WideOfAnsi(viewerState.loadedPath), file.path) << viewerState.loadedPath;
    }
  }
}

// The program's own folder, where Open starts after New, comes through the same conversion: in a
// folder of a CJK name, or in one so deep that its path has 313 characters (which a buffer of
// MAX_PATH would cut), New gives that folder; the first Open starts there, and a bare name typed
// into it names the file in that folder.
TEST_F(WideNameTest, OpenStartsInTheProgramsFolderWhateverItsName) {
  TempDir directory;
  const std::wstring base = WideOfAnsi(directory.Path()) + L"\\";
  const std::wstring cjk = WideFile(directory, L"\u65E5\u672C\u8A9E");
  ASSERT_TRUE(CreateDirectoryW(cjk.c_str(), nullptr));
  const std::wstring deep = MakeFolders(directory, 313 - std::wcslen(L"\\orvane.exe"));
  GivenModulePath module(L"");
  ASSERT_TRUE(module.Installed()) << "GetModuleFileNameW is not imported from kernel32";
  for (const std::wstring& programFolder : {cjk, deep}) {
    SCOPED_TRACE(programFolder.size());
    const std::wstring inside = programFolder.substr(base.size()) + L"\\";
    module.Set(WriteWide(directory, inside + L"orvane.exe", "not run"));
    WriteWide(directory, inside + L"beside.bin", Marked("BESIDE", 50));
    RunCommandEvent(CMD_NEW);
    EXPECT_EQ(LongPathOfAnsi(viewerState.currentPath), programFolder + L"\\");
    // Wine's Open dialog does not start in a folder whose long path is MAX_PATH characters or
    // more, not even from its short form: only the start it is given can be checked there.
    if (programFolder.size() >= MAX_PATH) continue;
    ASSERT_TRUE(AnswerDialog("Open", "beside.bin", false, [] { RunCommandEvent(CMD_OPEN); }).seen);
    EXPECT_EQ(WindowText(CharPane).rfind("BESIDE", 0), 0u) << WindowText(CharPane);
    EXPECT_EQ(LongPathOfAnsi(viewerState.loadedPath), programFolder + L"\\beside.bin");
  }
  EXPECT_EQ(deep.size() + std::wcslen(L"\\orvane.exe"), 313u);
}

}  // namespace
