// Hostile files dropped on the real MainWindow and paged through with Back and Forward, all
// through the framework's queue and the program's event handler. For each: what the columns, the
// status bar and PositionLabel show; that nothing hangs (the binary runs under a timeout) or
// crashes; and that the file's bytes and times are the same afterwards.
#include <windows.h>
#include <gtest/gtest.h>
#include <richedit.h>

#include <cstdio>
#include <optional>

#include "shell/command_ids.h"
#include "shell/shell_state.h"
#include "tests/reliability/hostile_files.h"
#include "tests/reliability/reliability_fixture.h"
#include "tests/reliability/viewer_driver.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/gui_support.h"
#include "tests/support/page_geometry.h"

namespace {

// What a drop of the path leads to.
enum class Outcome {
  NOT_A_FILE,      // the existence test fails: nothing changes, the previous document stays shown
  CANNOT_BE_READ,  // it exists but cannot be opened: nothing on screen changes either, the
                   // previous document stays loaded and shown under its own path
  SHOWN,           // it becomes the document, page 0 on screen
  EITHER,          // the platform decides (an over-long path); whichever it is must hold whole
};

// A file (or a name) as a case makes it.
struct Hostile {
  std::string path;
  // The path the viewer names it by when that is not `path` itself: the short form of a path that
  // Win32 would change on the way, "" for a name that then has no path at all.
  std::optional<std::string> namedAs;
  FileContent content;  // as the viewer should read it once shown
  std::int64_t lastPage = 0;
  bool diskObject = true;  // a file or directory whose size, times and bytes can be compared
  std::vector<FileHandle> held;
  bool goneWhileShown = false;
};

struct HostileCase {
  const char* what;
  Outcome outcome;
  Hostile (*make)(TempDir& dir);
  // Taken after the file is made and its snapshot taken, released before the last comparison.
  void (*hold)(Hostile& file);
  // Done to the file once it is shown.
  void (*whileShown)(Hostile& file);
};

constexpr std::int64_t TWO_GIB = std::int64_t{1} << 31;
constexpr std::uint8_t LAST_BYTE = 0x5A;

const std::string& NamedAs(const Hostile& file) { return file.namedAs ? *file.namedAs : file.path; }

// The short form of an ANSI path, asked for as the path stands.
std::string ShortFormOf(const std::string& path) {
  std::wstring shortPath(32768, L'\0');
  const DWORD length = GetShortPathNameW(ExtendedPath(path).c_str(), shortPath.data(),
                                         static_cast<DWORD>(shortPath.size()));
  EXPECT_GT(length, 4u) << "no short form of " << path;
  if (length <= 4 || length >= shortPath.size()) return std::string();
  // ASCII, without the "\\?\" prefix.
  return std::string(shortPath.begin() + 4, shortPath.begin() + length);
}

// A name that is no file of the test's: nothing to compare, unless it must stay absent.
Hostile Named(std::string path, bool mustStayAbsent = false) {
  Hostile file;
  file.path = std::move(path);
  file.diskObject = mustStayAbsent;
  return file;
}

Hostile FileOf(TempDir& dir, const std::string& name, FileContent content, std::int64_t lastPage) {
  Hostile file;
  file.path = WriteContent(dir, name, content);
  file.content = std::move(content);
  file.lastPage = lastPage;
  return file;
}

FileContent Sparse(std::int64_t length) { return FileContent::Sparse(length, LAST_BYTE); }

// A pattern unlike PatternBytes, so that a file rewritten in place shows new bytes.
std::vector<std::uint8_t> OtherPattern(std::size_t length) {
  std::vector<std::uint8_t> bytes(length);
  for (std::size_t i = 0; i < length; ++i)
    bytes[i] = static_cast<std::uint8_t>(255 - (i * 13) % 256);
  return bytes;
}

void HoldOpen(Hostile& file, DWORD access, DWORD share) {
  HANDLE handle = CreateFileA(file.path.c_str(), access, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(handle, INVALID_HANDLE_VALUE) << "cannot hold " << file.path;
  file.held.push_back(HoldHandle(handle));
}

const HostileCase CASES[] = {
    {"missing file", Outcome::NOT_A_FILE,
     [](TempDir& dir) { return Named(dir.Path() + "\\missing.bin", true); }, nullptr, nullptr},
    {"directory", Outcome::NOT_A_FILE,
     [](TempDir& dir) {
       Hostile file;
       file.path = dir.MakeDirectory("folder");
       return file;
     },
     nullptr, nullptr},
    {"drive root", Outcome::NOT_A_FILE, [](TempDir&) { return Named("C:\\"); }, nullptr, nullptr},
    {"empty file", Outcome::SHOWN,
     [](TempDir& dir) { return FileOf(dir, "empty.bin", FileContent::Of({}), 0); }, nullptr,
     nullptr},
    {"one byte", Outcome::SHOWN,
     [](TempDir& dir) { return FileOf(dir, "one.bin", FileContent::Of({0x41}), 0); }, nullptr,
     nullptr},
    // As loggers hold their files: written, and others may read.
    {"held for writing by another handle that lets others read", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "written.bin", FileContent::Of(PatternBytes(2 * testpage::PAGE_SIZE + 4)),
                     2);
     },
     [](Hostile& file) { HoldOpen(file, GENERIC_WRITE, FILE_SHARE_READ); }, nullptr},
    {"held for writing by another handle that shares it with nobody", Outcome::CANNOT_BE_READ,
     [](TempDir& dir) {
       return FileOf(dir, "exclusive-writer.bin",
                     FileContent::Of(PatternBytes(2 * testpage::PAGE_SIZE + 4)), 2);
     },
     [](Hostile& file) { HoldOpen(file, GENERIC_WRITE, 0); }, nullptr},
    {"opened without read sharing by another handle", Outcome::CANNOT_BE_READ,
     [](TempDir& dir) {
       return FileOf(dir, "exclusive.bin",
                     FileContent::Of(PatternBytes(2 * testpage::PAGE_SIZE + 4)), 2);
     },
     [](Hostile& file) { HoldOpen(file, GENERIC_READ, 0); }, nullptr},
    // Under Wine this is a disk file of length 0 whose every read fails (the kernel's EIO): a
    // file that opens but cannot be read is one that cannot be read.
    {"every read fails", Outcome::CANNOT_BE_READ,
     [](TempDir&) { return Named("Z:\\proc\\self\\mem"); }, nullptr, nullptr},
    {"deleted while shown", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "deleted.bin", FileContent::Of(PatternBytes(testpage::FIVE_PAGES.length)),
                     testpage::FIVE_PAGES.lastPage);
     },
     nullptr,
     [](Hostile& file) {
       ASSERT_TRUE(DeleteFileA(file.path.c_str()));
       file.goneWhileShown = true;
     }},
    {"renamed while shown", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "renamed.bin", FileContent::Of(PatternBytes(testpage::FIVE_PAGES.length)),
                     testpage::FIVE_PAGES.lastPage);
     },
     nullptr,
     [](Hostile& file) {
       ASSERT_TRUE(MoveFileA(file.path.c_str(), (file.path + ".moved").c_str()));
       file.goneWhileShown = true;
     }},
    {"truncated while shown", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "truncated.bin",
                     FileContent::Of(PatternBytes(testpage::FIVE_PAGES.length)),
                     testpage::FIVE_PAGES.lastPage);
     },
     nullptr,
     [](Hostile& file) {
       // Pages are still counted by the length the file had when it was opened, but a page
       // shows only the bytes the file still has: none past the hundredth.
       ReplaceFileContent(file.path, FileContent::Of(PatternBytes(100)));
       file.content = FileContent::Of(PatternBytes(100));
     }},
    {"grown while shown", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "grown.bin", FileContent::Of(PatternBytes(testpage::FIVE_PAGES.length)),
                     testpage::FIVE_PAGES.lastPage);
     },
     nullptr,
     [](Hostile& file) {
       const std::int64_t openedLength = file.content.length;
       ReplaceFileContent(file.path, FileContent::Of(OtherPattern(3000)));
       file.content = FileContent::Of(OtherPattern(3000));
       // Nothing past the opened length is ever shown.
       file.content.length = openedLength;
       file.content.bytes.resize(static_cast<std::size_t>(openedLength));
     }},
    {"sparse, 2^31 - 1 bytes", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "sparse-2g-1.bin", Sparse(TWO_GIB - 1),
                     testpage::LastPageOf(TWO_GIB - 1));
     },
     nullptr, nullptr},
    {"sparse, 2^31 bytes", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "sparse-2g.bin", Sparse(TWO_GIB), testpage::LastPageOf(TWO_GIB));
     },
     nullptr, nullptr},
    {"sparse, 2^32 + 5 bytes", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "sparse-4g+5.bin", Sparse(2 * TWO_GIB + 5),
                     testpage::LastPageOf(2 * TWO_GIB + 5));
     },
     nullptr, nullptr},
    {"sparse, 2^40 bytes", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "sparse-1t.bin", Sparse(std::int64_t{1} << 40),
                     testpage::LastPageOf(std::int64_t{1} << 40));
     },
     nullptr, nullptr},
    {"named pipe", Outcome::NOT_A_FILE, [](TempDir&) { return Named("\\\\.\\pipe\\orvane-test"); },
     [](Hostile& file) {
       // A server end waiting for a client: a viewer that opened it would connect, and a read
       // would wait for data that never comes.
       HANDLE pipe = CreateNamedPipeA(file.path.c_str(), PIPE_ACCESS_DUPLEX,
                                      PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
       ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
       file.held.push_back(HoldHandle(pipe));
     },
     nullptr},
    {"named pipe of a server, here the machine itself", Outcome::NOT_A_FILE,
     [](TempDir&) { return Named("\\\\localhost\\pipe\\orvane-test-unc"); },
     [](Hostile& file) {
       HANDLE pipe = CreateNamedPipeA("\\\\.\\pipe\\orvane-test-unc", PIPE_ACCESS_DUPLEX,
                                      PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
       ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
       file.held.push_back(HoldHandle(pipe));
     },
     nullptr},
    {"mailslot of a server", Outcome::NOT_A_FILE,
     [](TempDir&) { return Named("\\\\localhost\\mailslot\\orvane-test"); },
     [](Hostile& file) {
       HANDLE slot = CreateMailslotA("\\\\.\\mailslot\\orvane-test", 0, 0, nullptr);
       ASSERT_NE(slot, INVALID_HANDLE_VALUE);
       file.held.push_back(HoldHandle(slot));
     },
     nullptr},
    {"NUL", Outcome::NOT_A_FILE, [](TempDir&) { return Named("NUL"); }, nullptr, nullptr},
    {"CON", Outcome::NOT_A_FILE, [](TempDir&) { return Named("CON"); }, nullptr, nullptr},
    // A serial port or the console's input would wait for a line that never comes.
    {"COM1", Outcome::NOT_A_FILE, [](TempDir&) { return Named("COM1"); }, nullptr, nullptr},
    {"CONIN$", Outcome::NOT_A_FILE, [](TempDir&) { return Named("CONIN$"); }, nullptr, nullptr},
    // Win32 would drop the dot and the space: no path names it as it is.
    {"AUX with a trailing dot and space", Outcome::NOT_A_FILE,
     [](TempDir&) {
       Hostile file = Named("aux. ");
       file.namedAs = "";
       return file;
     },
     nullptr, nullptr},
    {"NUL in the device namespace", Outcome::NOT_A_FILE,
     [](TempDir&) { return Named("\\\\.\\NUL"); }, nullptr, nullptr},
    {"a device name with an extension in a directory", Outcome::NOT_A_FILE,
     [](TempDir& dir) { return Named(dir.Path() + "\\con.txt", true); }, nullptr, nullptr},
    // The ANSI calls refuse it; its short form opens it.
    {"path longer than MAX_PATH", Outcome::SHOWN,
     [](TempDir& dir) {
       Hostile file;
       file.content = FileContent::Of(PatternBytes(testpage::PAGE_SIZE + 152));
       file.path = WriteLongPath(dir, file.content);
       file.namedAs = ShortFormOf(file.path);
       file.lastPage = 1;
       return file;
     },
     nullptr, nullptr},
    {"name with spaces", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "a name  with spaces .bin",
                     FileContent::Of(PatternBytes(testpage::TWO_PAGES.length)),
                     testpage::TWO_PAGES.lastPage);
     },
     nullptr, nullptr},
    {"name in code page 1252 outside ASCII", Outcome::SHOWN,
     [](TempDir& dir) {
       return FileOf(dir, "\xE9t\xE9 \xC6\xF8\xFF.bin",
                     FileContent::Of(PatternBytes(testpage::THREE_PAGES.length)),
                     testpage::THREE_PAGES.lastPage);
     },
     nullptr, nullptr},
};

// The document the viewer pages through after the drop, as the design says it should be.
struct Document {
  const FileContent* now = nullptr;
  std::int64_t openedLength = 0;
  std::int64_t lastPage = 0;
};

void ExpectScreen(const Screen& screen, const PageView& view, const std::string& status) {
  EXPECT_EQ(screen.rows, view.rows);
  EXPECT_EQ(screen.hexText, view.hexText);
  EXPECT_EQ(screen.charText, view.charText);
  EXPECT_EQ(screen.status, status);
}

class HostileFileTest : public ReliabilityTest {
 protected:
  const FileContent baseline_ = FileContent::Of(PatternBytes(testpage::FIVE_PAGES.length));
  const std::string baselinePath_ = WriteContent(dir_, "baseline.bin", baseline_);
};

// Whether the file could not be opened or was no file at all shows nowhere but in the platform's
// own answer; on screen both leave the previous document.
Outcome ObservedOutcome(const Hostile& file) {
  return viewerState.loadedPath == NamedAs(file) ? Outcome::SHOWN : Outcome::NOT_A_FILE;
}

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::NOT_A_FILE:
      return "not a file";
    case Outcome::CANNOT_BE_READ:
      return "cannot be read";
    case Outcome::SHOWN:
      return "shown";
    case Outcome::EITHER:
      return "either";
  }
  return "?";
}

TEST_F(HostileFileTest, EachFileShowsWhatTheDesignSaysAndStaysAsItWas) {
  for (const HostileCase& c : CASES) {
    SCOPED_TRACE(c.what);
    NoteActivity(c.what);
    ResetShell();
    // A document already on screen, so that a drop that must change nothing shows it.
    PostDrop({baselinePath_});
    RunPendingEvents();
    ASSERT_EQ(viewerState.loadedPath, baselinePath_);

    Hostile file = c.make(dir_);
    ASSERT_FALSE(HasFatalFailure());
    std::optional<FileSnapshot> expected;
    if (file.diskObject) expected = TakeSnapshot(file.path);
    if (c.hold != nullptr) c.hold(file);
    ASSERT_FALSE(HasFatalFailure());

    PostDrop({file.path});
    RunPendingEvents();
    EXPECT_EQ(viewerState.currentPath, NamedAs(file));

    Outcome outcome = c.outcome;
    if (outcome == Outcome::EITHER) {
      outcome = ObservedOutcome(file);
      RecordProperty("platform_outcome", OutcomeName(outcome));
      std::printf("%s: %s\n", c.what, OutcomeName(outcome));
    }
    const Document previous{&baseline_, testpage::FIVE_PAGES.length, testpage::FIVE_PAGES.lastPage};
    const Document dropped{&file.content, file.content.length, file.lastPage};
    const Document& loaded = outcome == Outcome::SHOWN ? dropped : previous;
    EXPECT_EQ(viewerState.loadedPath, outcome == Outcome::SHOWN ? NamedAs(file) : baselinePath_);
    EXPECT_EQ(viewerState.lastPage, loaded.lastPage);

    PageView view = ExpectedPageView(*loaded.now, loaded.openedLength, 0);
    const std::string status = outcome == Outcome::SHOWN ? NamedAs(file) : baselinePath_;
    ExpectScreen(LookAtScreen(), view, status);

    // A key-up in HexPane, caret at the start: the page and position of its first byte.
    SendMessageA(HexPane, EM_SETSEL, 0, 0);
    SendMessageA(HexPane, WM_KEYUP, VK_SHIFT, 0);
    EXPECT_EQ(LookAtScreen().position, ExpectedReadout(0, loaded.lastPage, 0));

    if (c.whileShown != nullptr) {
      if (expected) {
        EXPECT_TRUE(SameSnapshot(TakeSnapshot(file.path), *expected))
            << "changed by the first page";
      }
      c.whileShown(file);
      ASSERT_FALSE(HasFatalFailure());
      expected = TakeSnapshot(file.path);
    }

    // Back to the last page and Forward round to page 1, as toolbar clicks. Back and Forward sync
    // the control that last had the focus, here still OffsetList: the first byte of the page. A
    // file that has gone keeps its page number on the page still shown.
    std::int64_t page = 0;
    const bool readable = !(outcome == Outcome::SHOWN && file.goneWhileShown);
    for (const int command : {CMD_BACK, CMD_FORWARD, CMD_FORWARD}) {
      SCOPED_TRACE(command == CMD_BACK ? "Back" : "Forward");
      PostCommand(command);
      RunPendingEvents();
      if (readable) {
        page += command == CMD_BACK ? -1 : 1;
        if (page < 0) page = loaded.lastPage;
        if (page > loaded.lastPage) page = 0;
        view = ExpectedPageView(*loaded.now, loaded.openedLength, page);
      }
      ExpectScreen(LookAtScreen(), view, status);
      EXPECT_EQ(viewerState.currentPage, page);
      EXPECT_EQ(LookAtScreen().position,
                ExpectedReadout(page, loaded.lastPage, testpage::ByteOffset(page)));
    }

    file.held.clear();
    if (expected) {
      const FileSnapshot after = TakeSnapshot(file.path);
      EXPECT_TRUE(SameSnapshot(after, *expected))
          << "before " << DescribeSnapshot(*expected) << "\nafter  " << DescribeSnapshot(after);
    }
  }
}

}  // namespace
