#pragma once

#include <string>

#include "tests/support/redirected_import.h"

// The binary's import of GetModuleFileNameW answering as the system answers for a program at
// `path`, for as long as this lives: into a buffer too small for the path, the path cut to the
// buffer and the buffer's size as the answer. The product's code linked in then takes `path` for
// its own.
class GivenModulePath {
 public:
  explicit GivenModulePath(const std::wstring& path);
  GivenModulePath(const GivenModulePath&) = delete;
  GivenModulePath& operator=(const GivenModulePath&) = delete;

  // False when the binary does not import GetModuleFileNameW from kernel32.
  bool Installed() const { return redirect_.Installed(); }
  // Another path from now on.
  void Set(const std::wstring& path);

 private:
  RedirectedImport redirect_;
};
