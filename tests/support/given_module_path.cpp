// The program's own path, given.
#include "tests/support/given_module_path.h"

#include <windows.h>

namespace {

// One string shared by every GivenModulePath: the constructor and Set replace it, and
// GivenModuleFileName reads it afresh at each call.
std::wstring givenPath;

DWORD WINAPI GivenModuleFileName(HMODULE, LPWSTR path, DWORD size) {
  if (size == 0) return 0;
  // The closing zero needs room: 10 characters fit a size of 11, but a size of 10 gets 9 of them
  // and the answer 10.
  const bool fits = givenPath.size() < size;
  const std::size_t length = fits ? givenPath.size() : size - 1;
  givenPath.copy(path, length);
  path[length] = L'\0';
  if (!fits) SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return fits ? static_cast<DWORD>(length) : size;
}

}  // namespace

GivenModulePath::GivenModulePath(const std::wstring& path)
    : redirect_("kernel32.dll", "GetModuleFileNameW",
                reinterpret_cast<const void*>(GivenModuleFileName)) {
  givenPath = path;
}

void GivenModulePath::Set(const std::wstring& path) { givenPath = path; }
