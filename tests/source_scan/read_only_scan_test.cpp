// The product never writes a file: the scan over base/, core/, framework/ and shell/, and the
// scan's own table of calls it must pass and calls it must catch.
#include "tests/source_scan/read_only_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What every open of the product shares.
const std::string SHARE_ALL = "FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE";

std::string Describe(const ScanResult& result) {
  std::string text;
  for (const Violation& v : result.violations) {
    text += v.file + ":" + std::to_string(v.line) + ": " + v.what + "\n";
  }
  return text;
}

ScanResult Scan(const std::string& snippet) {
  ScanResult result;
  ScanSourceText(snippet, "snippet.cpp", result);
  return result;
}

TEST(ReadOnlyScanTest, PassesReadOnlyOpensAndWhatOnlyLooksLikeAWrite) {
  const std::string cases[] = {
      // The product's own opens, as they stand.
      ("HANDLE opened = CreateFileA(path.c_str(), GENERIC_READ,\n"
       "                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, "
       "nullptr,\n"
       "                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);"),
      "FileHandle file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));",
      "FILE* f = std::fopen(name, \"rb\");",
      // The share flags in any order, qualified and in parentheses.
      "h = ::CreateFileA(p, (GENERIC_READ), (::FILE_SHARE_DELETE | FILE_SHARE_READ | "
      "FILE_SHARE_WRITE), 0, OPEN_EXISTING, 0, 0);",
      "CreateFile2(p, FILE_READ_DATA, " + SHARE_ALL + ", OPEN_EXISTING, nullptr);",
      "ReOpenFile(h, GENERIC_READ, " + SHARE_ALL + ", 0);",
      // Names in comments and literals are no calls.
      "// never WriteFile, GENERIC_WRITE or CREATE_ALWAYS here\nint x = 0;",
      "/* DeleteFileA(path); ftruncate(fd, 0); */ int y = 1;",
      "const char* text = \"WriteFile GENERIC_WRITE O_RDWR\";",
      "const char* raw = R\"x(SetEndOfFile(h); fopen(p, \"w\"))x\";",
      "char quote = '\"'; int z = 2;",
      // Members and algorithms that share a name with a file call.
      "stream.write(data, size); object->open(\"x\", 7); file.open(path);",
      "items.erase(std::remove(items.begin(), items.end(), 0), items.end());",
      "std::ifstream in(path, std::ios::binary);",
      "int outline = out + trunc;",
  };
  for (const std::string& snippet : cases) {
    const ScanResult result = Scan(snippet);
    EXPECT_TRUE(result.violations.empty()) << snippet << "\n" << Describe(result);
  }
}

TEST(ReadOnlyScanTest, CatchesEveryWayToWriteCreateOrDeleteAFile) {
  const std::string cases[] = {
      // CreateFileA that asks for more than reading an existing file.
      "CreateFileA(p, GENERIC_READ | GENERIC_WRITE, " + SHARE_ALL +
          ", nullptr, OPEN_EXISTING, 0, "
          "nullptr);",
      "CreateFileA(p, access, " + SHARE_ALL + ", nullptr, OPEN_EXISTING, 0, nullptr);",
      "CreateFileA(p, 0xC0000000, " + SHARE_ALL + ", nullptr, OPEN_EXISTING, 0, nullptr);",
      "CreateFileA(p, GENERIC_READ, " + SHARE_ALL + ", nullptr, OPEN_ALWAYS, 0, nullptr);",
      "CreateFileA(p, GENERIC_READ, " + SHARE_ALL + ", nullptr, 4, 0, nullptr);",
      "CreateFileW(p, GENERIC_READ, " + SHARE_ALL + ", nullptr, CREATE_NEW, 0, nullptr);",
      "CreateFile2(p, GENERIC_READ, " + SHARE_ALL + ", CREATE_ALWAYS, nullptr);",
      "CreateFileA(p, GENERIC_READ);",
      "#define ACCESS GENERIC_WRITE\nHANDLE h = CreateFileA(p, ACCESS, " + SHARE_ALL +
          ", 0, OPEN_EXISTING, 0, 0);",
      // A reader that keeps others from writing, renaming or deleting the file.
      "CreateFileA(p, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);",
      "CreateFileA(p, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, "
      "0);",
      "CreateFileA(p, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, "
      "0, "
      "0);",
      "CreateFileA(p, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);",
      "CreateFileA(p, GENERIC_READ, 7, nullptr, OPEN_EXISTING, 0, nullptr);",
      "CreateFileA(p, GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr);",
      "CreateFileA(p, GENERIC_READ, " + SHARE_ALL +
          " | FILE_FLAG_OVERLAPPED, nullptr, "
          "OPEN_EXISTING, 0, 0);",
      "ReOpenFile(h, GENERIC_READ, FILE_SHARE_READ, 0);",
      // POSIX opens with more than O_RDONLY.
      "int fd = open(p, O_RDWR);",
      "int fd = ::open(p, O_RDONLY | O_CREAT, 0644);",
      "int fd = open(p, flags);",
      "int fd = openat(AT_FDCWD, p, O_WRONLY | O_TRUNC);",
      "int fd = open(p, O_RDONLY | O_APPEND);",
      "int fd = open(p);",
      // fopen in anything but a read mode.
      "FILE* f = fopen(p, \"w\");",
      "FILE* f = fopen(p, \"ab\");",
      "FILE* f = fopen(p, \"r+\");",
      "FILE* f = fopen(p, \"rb+\");",
      "FILE* f = std::fopen(p, mode);",
      "FILE* f = freopen(p, \"w\", stdout);",
      // Calls that change files.
      "WriteFile(h, data, n, &written, nullptr);",
      "DeleteFileA(path.c_str());",
      "MoveFileA(from, to);",
      "MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING);",
      "SetEndOfFile(h);",
      "SetFileTime(h, nullptr, nullptr, &t);",
      "ftruncate(fd, 0);",
      "write(fd, buffer, n);",
      "::write(fd, buffer, n);",
      "unlink(p);",
      "rename(a, b);",
      "std::filesystem::remove(p);",
      "remove(p);",
      "std::ofstream out(p);",
      "std::fstream both(p);",
      "std::ifstream in(p, std::ios::in | std::ios::out);",
      "std::ifstream in(p, std::ios_base::app);",
      // Nothing hides a call: not a raw string or an escaped quote before it, not a line splice.
      "const char* s = R\"x()\" )x\"; DeleteFileA(p);",
      "const char* s = \"\\\"\"; DeleteFileA(p);",
      "#define GONE(p) \\\n  DeleteFileA(p)",
  };
  for (const std::string& snippet : cases) {
    const ScanResult result = Scan(snippet);
    EXPECT_FALSE(result.violations.empty()) << "not caught: " << snippet;
  }
}

TEST(ReadOnlyScanTest, NamesTheLineOfTheViolationPastCommentsAndLiterals) {
  const ScanResult result = Scan(
      "/* a comment\n"
      "   over two lines */\n"
      "const char* s = R\"(one\n"
      "two)\";\n"
      "int fd = open(p, O_RDONLY);\n"
      "SetEndOfFile(h);\n");
  ASSERT_EQ(result.violations.size(), 1u) << Describe(result);
  EXPECT_EQ(result.violations[0].line, 6);
  EXPECT_EQ(result.violations[0].file, "snippet.cpp");
  EXPECT_EQ(result.counts.posixOpenCalls, 1);
}

TEST(ReadOnlyScanTest, ProductSourcesOpenFilesForReadingOnly) {
  const ScanResult result =
      ScanSourceTree(ORVANE_SOURCE_ROOT, {"base", "core", "framework", "shell"});
  EXPECT_TRUE(result.violations.empty()) << Describe(result);
  // A scan that read nothing, or lost its way in the text, would pass the line above: it must
  // have seen the files and the two opens the file layer is built on.
  EXPECT_GE(result.counts.files, 20);
  EXPECT_GE(result.counts.createFileCalls, 1);
  EXPECT_GE(result.counts.posixOpenCalls, 1);
}

}  // namespace
