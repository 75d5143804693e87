// Libraries loaded on the program's behalf.
#include "framework/library.h"

#include <algorithm>
#include <string>

#include "framework/framework_objects.h"

HMODULE OpenLibrary(const char* name) {
  HMODULE library = LoadLibraryA(name);
  if (library == nullptr) return nullptr;
  if (!HoldOrRelease(HeldObjects().libraries, library, [library] { FreeLibrary(library); })) {
    return nullptr;
  }
  return library;
}

HMODULE OpenSystemLibrary(const char* name) {
  char folder[MAX_PATH];
  const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  return OpenLibrary((std::string(folder, length) + "\\" + name).c_str());
}

void CloseLibrary(HMODULE library) {
  std::vector<HMODULE>& libraries = HeldObjects().libraries;
  auto held = std::find(libraries.begin(), libraries.end(), library);
  if (held == libraries.end()) return;
  libraries.erase(held);
  FreeLibrary(library);
}
