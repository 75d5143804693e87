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
  // Where the system has it (Windows 8 on, and 7 with its update), the libraries that the system's
  // own libraries load later by their bare names come from the system folder too, not from beside
  // the exe. Looked up rather than imported: Windows XP has no such call.
  using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
  constexpr DWORD SEARCH_SYSTEM32_ONLY = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  if (kernel == nullptr) return;
  const auto setDefaultDirectories = reinterpret_cast<SetDefaultDllDirectoriesFunction>(
      reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
  if (setDefaultDirectories != nullptr) setDefaultDirectories(SEARCH_SYSTEM32_ONLY);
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
