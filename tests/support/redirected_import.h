#pragma once

#include <windows.h>

// Points this binary's import of one system function at a function of the test's, for as long as
// it lives. Every call the binary's own code makes to it (the product's code is linked in) then
// goes there, and the test's function can note it, pass it on through Original() or fail it.
class RedirectedImport {
 public:
  RedirectedImport(const char* library, const char* function, const void* replacement);
  ~RedirectedImport();
  RedirectedImport(const RedirectedImport&) = delete;
  RedirectedImport& operator=(const RedirectedImport&) = delete;

  // False when the binary does not import the function from that library.
  bool Installed() const { return slot_ != nullptr; }
  // The system's own function.
  FARPROC Original() const { return original_; }

 private:
  void** slot_ = nullptr;
  FARPROC original_ = nullptr;
};
