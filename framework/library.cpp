// Libraries loaded on the program's behalf.
#include "framework/library.h"

#include <algorithm>
#include <new>

#include "framework/framework_objects.h"

HMODULE OpenLibrary(const char* name) {
  HMODULE library = LoadLibraryA(name);
  if (library == nullptr) return nullptr;
  try {
    HeldObjects().libraries.push_back(library);
  } catch (const std::bad_alloc&) {
    FreeLibrary(library);
    return nullptr;
  }
  return library;
}

void CloseLibrary(HMODULE library) {
  std::vector<HMODULE>& libraries = HeldObjects().libraries;
  auto held = std::find(libraries.begin(), libraries.end(), library);
  if (held == libraries.end()) return;
  libraries.erase(held);
  FreeLibrary(library);
}
