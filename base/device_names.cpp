// What a path names by its form alone, before anything on disk is asked.
#include "base/device_names.h"

#include <cctype>
#include <cstring>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool EqualsIgnoringCase(const std::string& text, const char* word) {
  if (text.size() != std::strlen(word)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

// The digit of COM1 to COM9 and LPT1 to LPT9, or one of the superscripts one, two and three
// (bytes B9, B2 and B3 in code page 1252), which Windows takes for the same ports.
bool IsPortDigit(char c) {
  return (c >= '1' && c <= '9') || c == '\xB9' || c == '\xB2' || c == '\xB3';
}

// The rule covers the last component of the path: what follows the last separator, or the "C:"
// of a path relative to a drive. Its text up to the first dot or colon, with trailing spaces
// dropped, names a DOS device when it is CON, PRN, AUX, NUL, CONIN$ or CONOUT$, or COM or LPT
// followed by one port digit, in any case. So a device name is refused in every directory and
// with any extension or stream name ("C:\x\nul.txt", "COM\xB9.tar.gz", "aux .log", "NUL:");
// anything else passes, leading spaces, a digit 0 or a second digit included ("COM10", "LPT0").
bool IsDosDeviceName(const std::string& path) {
  std::size_t begin = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsSeparator(path[i]) || (i == 1 && path[i] == ':')) begin = i + 1;
  }
  std::string name = path.substr(begin);
  std::size_t cut = name.find_first_of(".:");
  if (cut != std::string::npos) name.resize(cut);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  static const char* const FIXED_NAMES[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (const char* fixed : FIXED_NAMES) {
    if (EqualsIgnoringCase(name, fixed)) return true;
  }
  if (name.size() == 4 && IsPortDigit(name[3])) {
    std::string stem = name.substr(0, 3);
    if (EqualsIgnoringCase(stem, "COM") || EqualsIgnoringCase(stem, "LPT")) return true;
  }
  return false;
}

// "\\.\" names devices and pipes, "\\?\" hands the name to the object manager unparsed; either can
// reach something that is not a disk file, and opening a pipe to look at it connects to it.
bool IsDeviceNamespace(const std::string& path) {
  if (path.size() < 4 || !IsSeparator(path[0]) || !IsSeparator(path[3])) return false;
  // "\??\" is the object manager's own prefix, which Win32 passes through as it stands.
  const bool objectManager = path[1] == '?' && path[2] == '?';
  return objectManager || (IsSeparator(path[1]) && (path[2] == '.' || path[2] == '?'));
}

// "\\server\pipe\name" and "\\server\mailslot\name" reach a pipe or a mailslot on that server
// (itself included, as "localhost" or its own name), and opening one connects to it. Win32
// ignores repeated separators and trailing dots and spaces in the share's name.
bool IsPipeOrMailslotShare(const std::string& path) {
  if (path.size() < 2 || !IsSeparator(path[0]) || !IsSeparator(path[1])) return false;
  std::size_t at = 2;
  while (at < path.size() && IsSeparator(path[at])) ++at;
  const std::size_t serverBegin = at;
  while (at < path.size() && !IsSeparator(path[at])) ++at;
  if (at == serverBegin) return false;
  while (at < path.size() && IsSeparator(path[at])) ++at;
  const std::size_t shareBegin = at;
  while (at < path.size() && !IsSeparator(path[at])) ++at;
  std::string share = path.substr(shareBegin, at - shareBegin);
  while (!share.empty() && (share.back() == '.' || share.back() == ' ')) share.pop_back();
  return EqualsIgnoringCase(share, "PIPE") || EqualsIgnoringCase(share, "MAILSLOT");
}

}  // namespace

bool NamesDeviceOrPipe(const std::string& path) {
  return IsDeviceNamespace(path) || IsDosDeviceName(path) || IsPipeOrMailslotShare(path);
}
