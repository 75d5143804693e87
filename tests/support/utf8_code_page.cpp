// A UTF-8 ANSI code page, as Windows answers for one.
#include "tests/support/utf8_code_page.h"

#include <windows.h>

#include <string>

#include "tests/support/redirected_import.h"

namespace {

// The system's own functions, reached by their addresses: the redirected imports lead here.
template <typename Function>
Function SystemFunction(const char* name) {
  // GetProcAddress looks in the library's exports, which the redirection leaves alone. A plain
  // call by name would go through the changed import slot and land in the replacement again,
  // without end.
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), name)));
}

using ToAnsi = int(WINAPI*)(UINT, DWORD, LPCWCH, int, LPSTR, int, LPCCH, LPBOOL);
using ToWide = int(WINAPI*)(UINT, DWORD, LPCCH, int, LPWSTR, int);

// CP_ACP means whatever the process's code page is, so it has to count as UTF-8 here. Other code
// pages keep their usual conversion.
bool IsUtf8(UINT codePage) { return codePage == CP_ACP || codePage == CP_UTF8; }

UINT WINAPI Utf8Acp() { return CP_UTF8; }

int WINAPI Utf8ToAnsi(UINT codePage, DWORD flags, LPCWCH wide, int units, LPSTR ansi, int size,
                      LPCCH defaultChar, LPBOOL usedDefault) {
  static const ToAnsi system = SystemFunction<ToAnsi>("WideCharToMultiByte");
  if (!IsUtf8(codePage)) {
    // For another code page the flags, default character and used-default answer go through
    // untouched.
    return system(codePage, flags, wide, units, ansi, size, defaultChar, usedDefault);
  }
  // Windows takes no flag but WC_ERR_INVALID_CHARS for UTF-8, and neither a default character
  // nor the question whether it was used.
  if ((flags & ~static_cast<DWORD>(WC_ERR_INVALID_CHARS)) != 0 || defaultChar != nullptr ||
      usedDefault != nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return system(CP_UTF8, flags, wide, units, ansi, size, nullptr, nullptr);
}

// Only the code page is exchanged. Flags, lengths and the result are the system's, so a size of 0
// still asks for the length needed.
int WINAPI Utf8ToWide(UINT codePage, DWORD flags, LPCCH ansi, int bytes, LPWSTR wide, int size) {
  static const ToWide system = SystemFunction<ToWide>("MultiByteToWideChar");
  return system(IsUtf8(codePage) ? CP_UTF8 : codePage, flags, ansi, bytes, wide, size);
}

// Converts in two calls, the first for the length with its closing null: a.bin counts 6 and leaves
// 5 characters. A path that cannot be converted becomes an empty string.
std::wstring WideOfUtf8(LPCSTR path) {
  static const ToWide system = SystemFunction<ToWide>("MultiByteToWideChar");
  const int length = system(CP_UTF8, 0, path, -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 1 ? length : 1), L'\0');
  system(CP_UTF8, 0, path, -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return wide;
}

// Calls the wide function, whose import is not redirected, so the call goes straight to the system
// with the other arguments unchanged.
HANDLE WINAPI Utf8CreateFile(LPCSTR path, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                             DWORD disposition, DWORD attributes, HANDLE pattern) {
  return CreateFileW(WideOfUtf8(path).c_str(), access, share, security, disposition, attributes,
                     pattern);
}

BOOL WINAPI Utf8FileAttributes(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID information) {
  return GetFileAttributesExW(WideOfUtf8(path).c_str(), level, information);
}

}  // namespace

// Each member redirects its import when it is built and restores it when it is destroyed, so the
// lifetime of this struct is the lifetime of the UTF-8 code page.
struct Utf8CodePage::Redirects {
  RedirectedImport acp{"kernel32.dll", "GetACP", reinterpret_cast<const void*>(Utf8Acp)};
  RedirectedImport toAnsi{"kernel32.dll", "WideCharToMultiByte",
                          reinterpret_cast<const void*>(Utf8ToAnsi)};
  RedirectedImport toWide{"kernel32.dll", "MultiByteToWideChar",
                          reinterpret_cast<const void*>(Utf8ToWide)};
  RedirectedImport createFile{"kernel32.dll", "CreateFileA",
                              reinterpret_cast<const void*>(Utf8CreateFile)};
  RedirectedImport attributes{"kernel32.dll", "GetFileAttributesExA",
                              reinterpret_cast<const void*>(Utf8FileAttributes)};
};

Utf8CodePage::Utf8CodePage() : redirects_(std::make_unique<Redirects>()) {}
// Defined here and not in the header because unique_ptr needs the complete Redirects to delete it.
Utf8CodePage::~Utf8CodePage() = default;

// An import that could not be redirected does not undo the others: they stay in force until
// destruction, so a test has to ask here before it relies on the code page.
bool Utf8CodePage::Installed() const {
  return redirects_->acp.Installed() && redirects_->toAnsi.Installed() &&
         redirects_->toWide.Installed() && redirects_->createFile.Installed() &&
         redirects_->attributes.Installed();
}
