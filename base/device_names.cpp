// What a path names by its form alone, before anything on disk is asked.
#include "base/device_names.h"

#include <cwchar>

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Windows matches the device names in ASCII case only: no other letter folds onto them.
wchar_t AsciiUpper(wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; }

bool EqualsIgnoringCase(const std::wstring& text, const wchar_t* word) {
  if (text.size() != std::wcslen(word)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (AsciiUpper(text[i]) != word[i]) return false;
  }
  return true;
}

// The digit of COM1 to COM9 and LPT1 to LPT9, or one of the superscripts one, two and three
// (U+00B9, U+00B2, U+00B3), which Windows takes for the same ports whatever the code page.
bool IsPortDigit(wchar_t c) {
  return (c >= L'1' && c <= L'9') || c == L'\u00B9' || c == L'\u00B2' || c == L'\u00B3';
}

// The rule covers the last component of the path: what follows the last separator, or the "C:"
// of a path relative to a drive. Its text up to the first dot or colon, with trailing spaces
// dropped, names a DOS device when it is CON, PRN, AUX, NUL, CONIN$ or CONOUT$, or COM or LPT
// followed by one port digit, in any case. So a device name is refused in every directory and
// with any extension or stream name ("C:\x\nul.txt", "COM¹.tar.gz", "aux .log", "NUL:");
// anything else passes, leading spaces, a digit 0 or a second digit included ("COM10", "LPT0").
bool IsDosDeviceName(const std::wstring& path) {
  std::size_t begin = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsSeparator(path[i]) || (i == 1 && path[i] == L':')) begin = i + 1;
  }
  std::wstring name = path.substr(begin);
  std::size_t cut = name.find_first_of(L".:");
  if (cut != std::wstring::npos) name.resize(cut);
  while (!name.empty() && name.back() == L' ') name.pop_back();
  static const wchar_t* const FIXED_NAMES[] = {L"CON", L"PRN",    L"AUX",
                                               L"NUL", L"CONIN$", L"CONOUT$"};
  for (const wchar_t* fixed : FIXED_NAMES) {
    if (EqualsIgnoringCase(name, fixed)) return true;
  }
  if (name.size() == 4 && IsPortDigit(name[3])) {
    std::wstring stem = name.substr(0, 3);
    if (EqualsIgnoringCase(stem, L"COM") || EqualsIgnoringCase(stem, L"LPT")) return true;
  }
  return false;
}

// "\\.\" names devices and pipes, "\\?\" hands the name to the object manager unparsed; either can
// reach something that is not a disk file, and opening a pipe to look at it connects to it.
bool IsDeviceNamespace(const std::wstring& path) {
  if (path.size() < 4 || !IsSeparator(path[0]) || !IsSeparator(path[3])) return false;
  // "\??\" is the object manager's own prefix, which Win32 passes through as it stands.
  const bool objectManager = path[1] == L'?' && path[2] == L'?';
  return objectManager || (IsSeparator(path[1]) && (path[2] == L'.' || path[2] == L'?'));
}

// "\\server\pipe\name" and "\\server\mailslot\name" reach a pipe or a mailslot on that server
// (itself included, as "localhost" or its own name), and opening one connects to it. Win32
// ignores repeated separators and trailing dots and spaces in the share's name.
bool IsPipeOrMailslotShare(const std::wstring& path) {
  if (path.size() < 2 || !IsSeparator(path[0]) || !IsSeparator(path[1])) return false;
  std::size_t at = 2;
  while (at < path.size() && IsSeparator(path[at])) ++at;
  const std::size_t serverBegin = at;
  while (at < path.size() && !IsSeparator(path[at])) ++at;
  if (at == serverBegin) return false;
  while (at < path.size() && IsSeparator(path[at])) ++at;
  const std::size_t shareBegin = at;
  while (at < path.size() && !IsSeparator(path[at])) ++at;
  std::wstring share = path.substr(shareBegin, at - shareBegin);
  while (!share.empty() && (share.back() == L'.' || share.back() == L' ')) share.pop_back();
  return EqualsIgnoringCase(share, L"PIPE") || EqualsIgnoringCase(share, L"MAILSLOT");
}

}  // namespace

bool NamesDeviceOrPipe(const std::wstring& path) {
  return IsDeviceNamespace(path) || IsDosDeviceName(path) || IsPipeOrMailslotShare(path);
}
