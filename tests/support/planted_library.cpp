/*
 * Finds the test program's folder by cutting its full path after the last backslash, builds the
 * planted library's path from a given folder, and tests whether a path exists.
 */
#include "tests/support/planted_library.h"

#include <windows.h>

std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  while (length > 0 && path[length - 1] != '\\') --length;
  return std::string(path, length);
}

std::string PlantedLibraryIn(const std::string& testsFolder) {
  return testsFolder + "planted\\riched20.dll";
}

bool FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
