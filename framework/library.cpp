// Libraries loaded on the program's behalf.
#include "framework/library.h"

#include <algorithm>
#include <string>

#include "framework/framework_objects.h"

namespace {

// The system folder (C:\Windows\System32), or "" when it cannot be had.
std::string SystemFolder() {
  char folder[MAX_PATH];
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return "";
  return std::string(folder, length);
}

}  // namespace

HMODULE OpenLibrary(const char* name) {
  HMODULE library = LoadLibraryA(name);
  if (library == nullptr) return nullptr;
  if (!HoldOrRelease(HeldObjects().libraries, library, [library] { FreeLibrary(library); })) {
    return nullptr;
  }
  return library;
}

void KeepCurrentFolderOutOfLibrarySearch() {
  // The system folder takes the current folder's place in the search, where it is searched anyway.
  // SetDllDirectoryA("") does the same on Windows, but Wine ignores an empty directory and goes
  // on searching the current folder, so that nothing could show the search is closed.
  const std::string folder = SystemFolder();
  SetDllDirectoryA(folder.empty() ? "" : folder.c_str());
}

HMODULE OpenSystemLibrary(const char* name) {
  const std::string folder = SystemFolder();
  if (folder.empty()) return nullptr;
  return OpenLibrary((folder + "\\" + name).c_str());
}

void CloseLibrary(HMODULE library) {
  std::vector<HMODULE>& libraries = HeldObjects().libraries;
  auto held = std::find(libraries.begin(), libraries.end(), library);
  if (held == libraries.end()) return;
  libraries.erase(held);
  FreeLibrary(library);
}
