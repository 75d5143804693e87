#pragma once

#include <string>
#include <string_view>
#include <vector>

// A scan of C++ source text for anything that could write, create, move or delete a file. The
// viewer only ever reads: every open asks for read access to an existing file and nothing else.

struct Violation {
  std::string file;
  int line = 0;
  std::string what;
};

// What one scan saw besides its findings, so that a scan that silently parses nothing shows.
struct ScanCounts {
  int files = 0;
  int createFileCalls = 0;  // CreateFileA and its siblings
  int posixOpenCalls = 0;   // open, openat and their siblings
  int fopenCalls = 0;
};

struct ScanResult {
  std::vector<Violation> violations;
  ScanCounts counts;
};

// Scans one translation unit's text; `file` only names it in the findings.
void ScanSourceText(std::string_view text, const std::string& file, ScanResult& result);

// One C or C++ source or header: its path relative to the root it was read under, and its text.
struct SourceFile {
  std::string path;
  std::string text;
};
// Every C and C++ source and header under `root`/`directory`, recursively, in path order.
std::vector<SourceFile> ReadSourceTree(const std::string& root, const std::string& directory);

// Scans every C and C++ source and header under `root`/`directory` for each directory given,
// recursively; paths in the findings are relative to `root`.
ScanResult ScanSourceTree(const std::string& root, const std::vector<std::string>& directories);
