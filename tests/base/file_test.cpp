#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/device_names.h"
#include "base/file.h"
#include "base/file_backend.h"
#include "core/paging.h"
#include "tests/support/code_page_1252.h"
#include "tests/support/page_geometry.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using testfiles::Pattern;
// The tests' own page, not the product's constants.
using testpage::PAGE_SIZE;

// A file whose reads of a page fill two pages and then deliver 104 bytes.
constexpr std::int64_t SERVED_LENGTH = 2 * PAGE_SIZE + 104;

TEST(QueryFileSizeTest, SizeForFilesMinusTwoForDirectoriesMinusOneForNothing) {
  TempDir dir;
  const std::string empty = dir.Write("empty.bin", {});
  const std::string thousand = dir.Write("thousand.bin", Pattern(1000));
  std::filesystem::create_directory(dir.File("folder"));
  const struct {
    std::string path;
    std::int64_t size;
  } cases[] = {
      {empty, 0},
      {thousand, 1000},
      {"", -1},
      {dir.File("missing.bin"), -1},
      {dir.File("missing") + "/inner.bin", -1},
      {dir.File("folder"), -2},
      {dir.Path(), -2},
#ifdef _WIN32
      {dir.File("folder") + "\\", -2},
      {"C:\\", -2},
      {"C:\\windows", -2},
#else
      {dir.File("folder") + "/", -2},
      {"/", -2},
#endif
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QueryFileSize(c.path), c.size) << "'" << c.path << "'";
  }
}

TEST(FileAccessTest, ReadsAtAnOffsetAndLeavesTheRestOfTheDestination) {
  TempDir dir;
  const std::vector<std::uint8_t> content = Pattern(SERVED_LENGTH);
  const std::string path = dir.Write("thousand.bin", content);
  FileHandle file = OpenFileForReading(path);
  ASSERT_TRUE(file.IsValid());
  EXPECT_EQ(FileLength(file), SERVED_LENGTH);

  const struct {
    std::int64_t offset;
    std::int64_t delivered;
  } cases[] = {{0, PAGE_SIZE},
               {PAGE_SIZE, PAGE_SIZE},
               {2 * PAGE_SIZE, 104},
               {SERVED_LENGTH - 1, 1},
               {SERVED_LENGTH, 0},
               {5000, 0},
               {std::int64_t{1} << 40, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("offset " + std::to_string(c.offset));
    std::vector<std::uint8_t> destination(PAGE_SIZE, 0xEE);
    EXPECT_EQ(ReadFileAt(file, c.offset, destination.data(), PAGE_SIZE), c.delivered);
    for (std::int64_t k = 0; k < PAGE_SIZE; ++k) {
      const std::uint8_t expected =
          k < c.delivered ? content[static_cast<std::size_t>(c.offset + k)] : 0xEE;
      ASSERT_EQ(destination[static_cast<std::size_t>(k)], expected) << "byte " << k;
    }
  }
  std::uint8_t untouched = 0xEE;
  EXPECT_EQ(ReadFileAt(file, -1, &untouched, 1), 0);
  EXPECT_EQ(untouched, 0xEE);
}

TEST(FileAccessTest, NothingButAnExistingRegularFileOpens) {
  TempDir dir;
  std::filesystem::create_directory(dir.File("folder"));
  for (const std::string& path :
       {std::string(), dir.File("missing.bin"), dir.File("folder"), dir.Path()}) {
    EXPECT_FALSE(OpenFileForReading(path).IsValid()) << "'" << path << "'";
  }
  FileHandle none;
  EXPECT_EQ(FileLength(none), -1);
  char byte = 0;
  EXPECT_EQ(ReadFileAt(none, 0, &byte, 1), -1);
}

// A file in memory, served the way a system may serve it: at most `largestRead` bytes a read, and
// an error for every read that would take in the byte at `failingOffset`.
struct ServedFile {
  std::vector<std::uint8_t> content;
  std::int64_t largestRead = PAGE_SIZE;
  std::int64_t failingOffset = -1;
};

ReadOnceFunction ReaderOf(const ServedFile& served) {
  return [&served](std::int64_t offset, void* destination, std::int64_t count) -> std::int64_t {
    const auto size = static_cast<std::int64_t>(served.content.size());
    if (offset >= size) return 0;
    const std::int64_t got = std::min({count, served.largestRead, size - offset});
    if (served.failingOffset >= offset && served.failingOffset < offset + got) return -1;
    std::memcpy(destination, served.content.data() + offset, static_cast<std::size_t>(got));
    return got;
  };
}

// A read that delivers less than asked in the middle of a file is not its end: the loop reads on
// until the page is full, and only the end of the file leaves it short.
TEST(ReadLoopTest, ReadsOnUntilThePageIsFullOrTheFileEnds) {
  ServedFile served;
  served.content = Pattern(SERVED_LENGTH);
  const struct {
    const char* what;
    std::int64_t largestRead;
    std::int64_t offset;
    std::int64_t delivered;
  } cases[] = {
      {"one read fills the page", PAGE_SIZE, 0, PAGE_SIZE},
      {"short reads in the middle of the file", 100, PAGE_SIZE, PAGE_SIZE},
      {"one byte a read", 1, 0, PAGE_SIZE},
      {"short reads from an offset inside a page", PAGE_SIZE / 2, 100, PAGE_SIZE},
      {"short reads up to the end of the file", 30, 2 * PAGE_SIZE, 104},
      {"the end of the file within a short read", 100, SERVED_LENGTH - 300, 300},
      {"at the end", 100, SERVED_LENGTH, 0},
      {"past the end", 100, 5000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    served.largestRead = c.largestRead;
    std::vector<std::uint8_t> destination(PAGE_SIZE, 0xEE);
    EXPECT_EQ(ReadInPieces(ReaderOf(served), c.offset, destination.data(), PAGE_SIZE), c.delivered);
    for (std::int64_t k = 0; k < PAGE_SIZE; ++k) {
      const std::uint8_t expected =
          k < c.delivered ? served.content[static_cast<std::size_t>(c.offset + k)] : 0xEE;
      ASSERT_EQ(destination[static_cast<std::size_t>(k)], expected) << "byte " << k;
    }
  }
}

// An error is a failed read, however much of the page had arrived before it; an error outside the
// page does not touch it.
TEST(ReadLoopTest, AnErrorFailsTheWholeRead) {
  ServedFile served;
  served.content = Pattern(SERVED_LENGTH);
  const struct {
    const char* what;
    std::int64_t largestRead;
    std::int64_t failingOffset;
    std::int64_t offset;
    std::int64_t result;
  } cases[] = {
      {"the first read fails", PAGE_SIZE, 0, 0, -1},
      {"a whole-page read fails in the middle of the page", PAGE_SIZE, 200, 0, -1},
      {"a read fails after short reads delivered part of the page", 100, 300, 0, -1},
      {"the read of the page's last byte fails", 100, 2 * PAGE_SIZE - 1, PAGE_SIZE, -1},
      {"the read of the last page's last byte fails", 30, SERVED_LENGTH - 1, 2 * PAGE_SIZE, -1},
      {"an error one byte past the page", 100, PAGE_SIZE, 0, PAGE_SIZE},
      {"an error one byte before the page", 100, PAGE_SIZE - 1, PAGE_SIZE, PAGE_SIZE},
      {"an error past the end of the file is never reached", 100, SERVED_LENGTH + 200,
       2 * PAGE_SIZE, 104},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    served.largestRead = c.largestRead;
    served.failingOffset = c.failingOffset;
    std::vector<std::uint8_t> destination(PAGE_SIZE, 0xEE);
    EXPECT_EQ(ReadInPieces(ReaderOf(served), c.offset, destination.data(), PAGE_SIZE), c.result);
  }
}

// The backends' own errors: a handle without read access makes the system refuse every read, at
// any offset, and the file layer says so instead of delivering nothing as at the end of a file.
TEST(FileAccessTest, AReadTheSystemRefusesFailsAndIsNotTheEnd) {
  TempDir dir;
  const std::string path = dir.Write("thousand.bin", Pattern(SERVED_LENGTH));
#ifdef _WIN32
  // Only the attributes: no read or write access, so that the sharing of the reading handle
  // beside it does not come into play.
  FileHandle unreadable(reinterpret_cast<NativeFile>(
      CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
#else
  FileHandle unreadable(open(path.c_str(), O_WRONLY | O_CLOEXEC));
#endif
  ASSERT_TRUE(unreadable.IsValid());
  const FileHandle readable = OpenFileForReading(path);
  ASSERT_TRUE(readable.IsValid());
  for (const std::int64_t offset : {std::int64_t{0}, std::int64_t{PAGE_SIZE}, SERVED_LENGTH - 1,
                                    SERVED_LENGTH, std::int64_t{5000}}) {
    SCOPED_TRACE("offset " + std::to_string(offset));
    std::vector<std::uint8_t> destination(PAGE_SIZE, 0xEE);
    EXPECT_EQ(ReadFileAt(unreadable, offset, destination.data(), PAGE_SIZE), -1);
    const std::int64_t there = std::clamp<std::int64_t>(SERVED_LENGTH - offset, 0, PAGE_SIZE);
    EXPECT_EQ(ReadFileAt(readable, offset, destination.data(), PAGE_SIZE), there);
  }
}

// Names that reach a device, a pipe or the console, which could block a read or never end one:
// refused by the size query, by opening and so by every operation of the document.
void ExpectRefusedEverywhere(const std::string& path) {
  SCOPED_TRACE("'" + path + "'");
  EXPECT_EQ(QueryFileSize(path), -1);
  EXPECT_FALSE(OpenFileForReading(path).IsValid());
  ViewerState state;
  EXPECT_FALSE(OpenDocument(state, path));
  EXPECT_TRUE(state.loadedPath.empty());
  state.loadedPath = path;
  EXPECT_FALSE(ReadPage(state).has_value());
}

// The rules by the form of the name alone, in both builds. A pipe or mailslot share of any server
// is refused: opening "\\server\pipe\name" connects to that server's pipe. Only the share right
// after the server name counts.
TEST(DeviceNameTest, PipeAndMailslotSharesOfAnyServerAreRefusedByName) {
  const struct {
    const char* path;
    bool refused;
  } cases[] = {
      {"\\\\server\\pipe\\name", true},
      {"\\\\localhost\\pipe\\orvane", true},
      {"\\\\127.0.0.1\\PIPE\\orvane", true},
      {"\\\\host\\Mailslot\\box", true},
      {"//host/pipe/name", true},
      {"\\\\host\\\\pipe\\name", true},
      {"\\\\host\\pipe. \\name", true},
      {"\\\\host\\pipe", true},
      {"\\\\.\\pipe\\name", true},
      {"\\\\host\\pipes\\name", false},
      {"\\\\host\\share\\pipe\\name", false},
      {"\\\\host\\share\\mailslot", false},
      {"\\\\pipe\\share\\file.bin", false},
      {"C:\\pipe\\name", false},
      {"pipe\\name", false},
      {"\\\\", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamesDeviceOrPipe(ReadAs1252(c.path)), c.refused) << c.path;
  }
}

// The DOS device names by their form alone: the name in any directory, with any extension or
// stream name and trailing spaces, in any case; COM and LPT with one digit 1 to 9 or one of the
// code page 1252 superscripts one, two and three (B9, B2, B3). The near misses are plain names.
TEST(DeviceNameTest, DosDeviceNamesAreRefusedByName) {
  const struct {
    const char* path;
    bool refused;
  } cases[] = {
      {"NUL", true},
      {"nul", true},
      {"CON", true},
      {"con.txt", true},
      {"AUX", true},
      {"PRN", true},
      {"CONIN$", true},
      {"conout$", true},
      {"COM1", true},
      {"com9.log", true},
      {"LPT1", true},
      {"Lpt9", true},
      {"COM\xB9", true},
      {"com\xB2", true},
      {"COM\xB3", true},
      {"LPT\xB9", true},
      {"lpt\xB2", true},
      {"LPT\xB3", true},
      {"COM\xB9.txt", true},
      {"lpt\xB3.tar.gz", true},
      {"C:\\data\\Com\xB2 .log", true},
      {"NUL ", true},
      {"NUL.", true},
      {"nul.tar.gz", true},
      {"aux .log", true},
      {"NUL:", true},
      {"con:stream", true},
      {"C:NUL", true},
      {"C:\\NUL", true},
      {"C:\\x\\nul.txt", true},
      {"dir/aux", true},
      {"\\\\server\\share\\prn.dat", true},
      {"console.txt", false},
      {"nul1.txt", false},
      {"NULL", false},
      {"xnul", false},
      {"auxiliary", false},
      {"conin", false},
      {"COM", false},
      {"LPT.txt", false},
      {"com10", false},
      {"COM0", false},
      {"lpt0.bin", false},
      {"COM1X", false},
      {"COM\xB9\xB9", false},
      {"COM1\xB9", false},
      {"LPT\xB2X", false},
      {"COM\xBC", false},
      {"LPT\xB0.txt", false},
      {"LPT\xB4", false},
      {"C:\\nul\\file.bin", false},
      {"con.txt\\file.bin", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NamesDeviceOrPipe(ReadAs1252(c.path)), c.refused) << "'" << c.path << "'";
  }
}

#ifdef _WIN32

TEST(DeviceNameTest, DosDevicesAndDeviceNamespacesAreRefused) {
  TempDir dir;
  const std::string names[] = {
      "NUL",
      "nul",
      "CON",
      "con.txt",
      "AUX",
      "PRN",
      "COM1",
      "com9.log",
      "LPT1",
      "Lpt3",
      "NUL ",
      "nul.tar.gz",
      "CONIN$",
      "CONOUT$",
      "C:NUL",
      "C:\\NUL",
      dir.File("nul.txt"),
      dir.File("missing") + "\\aux",
      "\\\\.\\NUL",
      "\\\\.\\PhysicalDrive0",
      "\\\\.\\C:",
      "\\\\.\\pipe\\orvane-no-such-pipe",
      "\\\\?\\C:\\windows\\win.ini",
      "\\??\\NUL",
      "\\??\\C:\\windows\\win.ini",
      "//./nul",
      "\\\\localhost\\pipe\\orvane-no-such-pipe",
      "\\\\localhost\\mailslot\\orvane-no-such-slot",
  };
  for (const std::string& name : names) ExpectRefusedEverywhere(name);
}

// COM and LPT with a superscript one, two or three are those ports on Windows, while Wine takes
// them for plain names: made as files here, they are kept out by the name rule alone.
TEST(DeviceNameTest, SuperscriptPortNamesAreRefusedEvenAsFilesOnDisk) {
  TempDir dir;
  for (const char* name : {"COM\xB9", "com\xB2.txt", "LPT\xB3", "lpt\xB9.tar.gz"}) {
    const std::string path = dir.Write(name, Pattern(20));
    ASSERT_NE(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path;
    ExpectRefusedEverywhere(path);
  }
}

TEST(DeviceNameTest, NamesThatOnlyLookLikeDevicesAreFiles) {
  TempDir dir;
  for (const char* name : {"console.txt", "nul1.txt", "com10", "lpt0.bin", "auxiliary", "conin",
                           "COM\xBC", "lpt\xB0.txt"}) {
    const std::string path = dir.Write(name, Pattern(20));
    EXPECT_EQ(QueryFileSize(path), 20) << name;
    ViewerState state;
    EXPECT_TRUE(OpenDocument(state, path)) << name;
  }
}

// Opening a named pipe would connect to it; the server must still be waiting for its first
// client afterwards.
TEST(DeviceNameTest, APipeIsNotConnectedTo) {
  const std::string name = "\\\\.\\pipe\\orvane-core-test-" + std::to_string(GetCurrentProcessId());
  auto listen = [&name]() {
    return FileHandle(reinterpret_cast<NativeFile>(CreateNamedPipeA(
        name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 512, 512, 0, nullptr)));
  };
  auto stillListening = [](const FileHandle& pipe) {
    const BOOL connected = ConnectNamedPipe(reinterpret_cast<HANDLE>(pipe.Get()), nullptr);
    return !connected && GetLastError() == ERROR_PIPE_LISTENING;
  };
  {
    FileHandle pipe = listen();
    ASSERT_TRUE(pipe.IsValid());
    ExpectRefusedEverywhere(name);
    EXPECT_TRUE(stillListening(pipe));
  }
  // The check itself: a client that did connect leaves the server no longer listening.
  FileHandle pipe = listen();
  ASSERT_TRUE(pipe.IsValid());
  {
    FileHandle client(reinterpret_cast<NativeFile>(CreateFileA(
        name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
    ASSERT_TRUE(client.IsValid());
  }
  EXPECT_FALSE(stillListening(pipe));
}

#else

TEST(DeviceNameTest, DevicesAndFifosAreRefusedWithoutBlocking) {
  TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/null"), std::string("/dev/zero"), fifo}) {
    ExpectRefusedEverywhere(path);
  }
}

TEST(FileAccessTest, AFileTheUserMayNotReadDoesNotOpen) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  const std::string path = dir.Write("secret.bin", Pattern(10));
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  EXPECT_EQ(QueryFileSize(path), 10);
  EXPECT_FALSE(OpenFileForReading(path).IsValid());
  ViewerState state;
  EXPECT_FALSE(OpenDocument(state, path));
}

#endif

TEST(ExecutablePathTest, NamesTheRunningTestBinary) {
  const std::string path = ExecutablePath();
  ASSERT_FALSE(path.empty());
  EXPECT_LE(path.size(), 254u);
#ifdef _WIN32
  const std::string name = "core_tests.exe";
#else
  const std::string name = "core_tests";
#endif
  ASSERT_GE(path.size(), name.size());
  EXPECT_EQ(path.substr(path.size() - name.size()), name);
  EXPECT_GT(QueryFileSize(path), 0);
  EXPECT_EQ(DirectoryOfPath(path), ProgramDirectory());
}

}  // namespace
