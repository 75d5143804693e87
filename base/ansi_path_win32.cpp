// Converting the system's wide names to the ANSI paths the viewer opens.
#include <windows.h>

#include "base/ansi_path.h"
#include "base/device_names.h"

#include <optional>

namespace {

// `wide` in the process's code page, only when every character converts to itself. Best-fit
// mappings are refused (WC_NO_BEST_FIT_CHARS), and so is the default character; converting back
// must give `wide` again, which also catches what a code page's own tables map one way only.
std::optional<std::string> ExactAnsi(const std::wstring& wide) {
  if (wide.empty()) return std::string();
  const int units = static_cast<int>(wide.size());
  // A UTF-8 code page (Windows 10's option) holds every character and takes neither the flag nor
  // the used-default answer: there, converting back alone tells what was lost (lone surrogates).
  const bool utf8 = GetACP() == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL usedDefault = FALSE;
  BOOL* usedDefaultAnswer = utf8 ? nullptr : &usedDefault;
  const int size = WideCharToMultiByte(CP_ACP, flags, wide.data(), units, nullptr, 0, nullptr,
                                       usedDefaultAnswer);
  if (size <= 0 || usedDefault) return std::nullopt;
  std::string ansi(static_cast<std::size_t>(size), '\0');
  if (WideCharToMultiByte(CP_ACP, flags, wide.data(), units, ansi.data(), size, nullptr,
                          usedDefaultAnswer) != size ||
      usedDefault) {
    return std::nullopt;
  }
  // A zero inside would cut the name short wherever it is used as a C string.
  if (ansi.find('\0') != std::string::npos) return std::nullopt;
  if (WideOf(ansi, PROCESS_CODE_PAGE) != wide) return std::nullopt;
  return ansi;
}

// The short (8.3) form of an existing path; "" when there is none. A volume without short names
// gives the long path back, which then fails the exact conversion as the long path did. One query
// into room for the longest wide path: a query of the size first could be answered for a path
// that a rename on the way then lengthens before the second.
std::wstring ShortPathOf(const std::wstring& wide) {
  std::wstring shortPath(32768, L'\0');
  const DWORD size = static_cast<DWORD>(shortPath.size());
  const DWORD length = GetShortPathNameW(wide.c_str(), shortPath.data(), size);
  if (length == 0 || length >= size) return std::wstring();
  shortPath.resize(length);
  return shortPath;
}

}  // namespace

std::string AnsiPathOf(const std::wstring& wide) {
  // A zero ends the name for every call that takes it as a C string (the short-name query among
  // them): the part before it could name another file.
  if (wide.find(L'\0') != std::wstring::npos) return std::string();
  if (std::optional<std::string> exact = ExactAnsi(wide)) return *exact;
  // The device rule reads the name the user gave: a short form ("COM~1.TXT" for "COM¹.txt" in a
  // folder the code page lacks) would hide a port from it.
  if (NamesDeviceOrPipe(wide)) return std::string();
  const std::wstring shortPath = ShortPathOf(wide);
  if (shortPath.empty()) return std::string();
  if (std::optional<std::string> exact = ExactAnsi(shortPath)) return *exact;
  return std::string();
}

std::wstring WideOf(const std::string& ansi, unsigned codePage) {
  if (ansi.empty()) return std::wstring();
  const int bytes = static_cast<int>(ansi.size());
  const int size = MultiByteToWideChar(codePage, 0, ansi.data(), bytes, nullptr, 0);
  if (size <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  if (MultiByteToWideChar(codePage, 0, ansi.data(), bytes, wide.data(), size) != size) {
    return std::wstring();
  }
  return wide;
}
