#pragma once

#include <memory>

// The process's ANSI code page made UTF-8 (65001) for as long as this lives, answering as Windows
// 10 and 11 answer with "Beta: Use Unicode UTF-8" set: GetACP gives 65001; WideCharToMultiByte to
// the ANSI code page (or to UTF-8) fails with ERROR_INVALID_PARAMETER when given
// WC_NO_BEST_FIT_CHARS, a default character or a used-default answer, and otherwise writes UTF-8;
// MultiByteToWideChar reads the ANSI code page as UTF-8; CreateFileA and GetFileAttributesExA
// read their paths as UTF-8. Wine keeps its code page at 1252 and takes those arguments, so no
// test would see the difference without it. Every call of this binary goes through it, the tests'
// own included.
class Utf8CodePage {
 public:
  Utf8CodePage();
  ~Utf8CodePage();
  Utf8CodePage(const Utf8CodePage&) = delete;
  Utf8CodePage& operator=(const Utf8CodePage&) = delete;

  // False when one of the imports could not be redirected.
  bool Installed() const;

 private:
  struct Redirects;
  std::unique_ptr<Redirects> redirects_;
};
