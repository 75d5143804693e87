#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A directory of its own under the system's temporary directory, for the files a test makes; it
// goes with everything in it, however deep (on Windows through "\\?\" paths, past MAX_PATH).
// Paths are ANSI, as the viewer takes them, and the directory's has no trailing separator.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  // `name` inside the directory, joined with the platform's separator; nothing is made.
  std::string File(const std::string& name) const;
  // Writes the bytes to File(name) and returns that path; a failed write fails the test.
  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
  std::string WriteText(const std::string& name, const std::string& text) const;
  // Makes the directory File(name) and returns its path.
  std::string MakeDirectory(const std::string& name) const;

 private:
  std::string path_;
};

#ifdef _WIN32
// The "\\?\" form of an ANSI path: it reaches past MAX_PATH and takes the name as it is.
std::wstring ExtendedPath(const std::string& ansi);
#endif
