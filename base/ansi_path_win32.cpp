// Converting the system's wide names to the ANSI paths the viewer opens.
#include <windows.h>

#include "base/ansi_path.h"
#include "base/device_names.h"

#include <cwchar>
#include <optional>
#include <vector>

namespace {

// The ANSI file calls refuse a path of MAX_PATH characters or more.
constexpr std::size_t ANSI_CALLS_REFUSE = MAX_PATH;

const wchar_t* const EXTENDED_PREFIX = L"\\\\?\\";
const wchar_t* const EXTENDED_UNC_PREFIX = L"\\\\?\\UNC\\";

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool StartsWith(const std::wstring& text, const wchar_t* prefix) {
  return text.compare(0, std::wcslen(prefix), prefix) == 0;
}

// A plain path loses the dots and spaces at the end of each of its parts before Win32 opens it:
// "a.bin." and "b.bin " open "a.bin" and "b.bin", other files. Only "." and ".." keep theirs.
bool HasPartThatLosesItsEnd(const std::wstring& path) {
  std::size_t begin = 0;
  for (std::size_t at = 0; at <= path.size(); ++at) {
    if (at < path.size() && !IsSeparator(path[at])) continue;
    const std::wstring part = path.substr(begin, at - begin);
    if (!part.empty() && part != L"." && part != L".." &&
        (part.back() == L'.' || part.back() == L' ')) {
      return true;
    }
    begin = at + 1;
  }
  return false;
}

// The "\\?\" form of `path`, which Win32 takes as it stands: no part loses its dots or spaces,
// and no MAX_PATH stops it (on XP the wide calls stop there too without it). That form takes no
// relative part, so a path relative to the current folder is joined to it, '/' becomes '\', and
// "." and ".." are resolved by their text as Win32 resolves them; every other part is kept as it
// is. "" for a path relative to a drive's own current folder ("C:x") or to the current drive's
// root ("\x"), which this does not resolve.
std::wstring ExtendedFormOf(const std::wstring& path) {
  if (StartsWith(path, EXTENDED_PREFIX)) return path;
  std::wstring plain = path;
  for (wchar_t& c : plain) {
    if (c == L'/') c = L'\\';
  }
  std::wstring root;
  std::size_t kept = 0;  // parts of the root that ".." does not climb: a share's server and name
  if (plain.size() >= 2 && plain[0] == L'\\' && plain[1] == L'\\') {
    root = EXTENDED_UNC_PREFIX;
    plain.erase(0, 2);
    kept = 2;
  } else if (plain.size() >= 3 && plain[1] == L':' && plain[2] == L'\\') {
    root = EXTENDED_PREFIX + plain.substr(0, 3);
    plain.erase(0, 3);
  } else if (plain.empty() || plain[0] == L'\\' || (plain.size() >= 2 && plain[1] == L':')) {
    return std::wstring();
  } else {
    std::wstring current(32768, L'\0');
    const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(current.size()), current.data());
    if (length == 0 || length >= current.size()) return std::wstring();
    current.resize(length);
    // The current folder is whole (a drive's or a share's), so the join does not come back here.
    const bool whole = (current.size() >= 3 && current[1] == L':' && current[2] == L'\\') ||
                       StartsWith(current, L"\\\\");
    if (!whole) return std::wstring();
    return ExtendedFormOf(current + L"\\" + plain);
  }
  std::vector<std::wstring> parts;
  std::size_t begin = 0;
  for (std::size_t at = 0; at <= plain.size(); ++at) {
    if (at < plain.size() && plain[at] != L'\\') continue;
    const std::wstring part = plain.substr(begin, at - begin);
    begin = at + 1;
    if (part.empty() || part == L".") continue;
    if (part == L"..") {
      if (parts.size() > kept) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::wstring extended = root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) extended += L'\\';
    extended += parts[i];
  }
  // A folder keeps the separator it was named with.
  if (!plain.empty() && plain.back() == L'\\' && !parts.empty()) extended += L'\\';
  return extended;
}

// The plain form of an extended path, as the ANSI calls take it.
std::wstring PlainFormOf(const std::wstring& extended) {
  if (StartsWith(extended, EXTENDED_UNC_PREFIX)) {
    return L"\\\\" + extended.substr(std::wcslen(EXTENDED_UNC_PREFIX));
  }
  if (StartsWith(extended, EXTENDED_PREFIX)) return extended.substr(std::wcslen(EXTENDED_PREFIX));
  return extended;
}

// True when Win32 opens another name than `path`'s own, or none: a part that loses its end, or a
// path too long for the ANSI calls. Those take the text as it is given into MAX_PATH characters
// before its ".." are resolved, and the path it names must fit there as well (a relative one
// joined to the current folder): both are measured.
bool ChangedOnTheWay(const std::wstring& path) {
  if (HasPartThatLosesItsEnd(path)) return true;
  const std::wstring extended = ExtendedFormOf(path);
  const std::size_t named = extended.empty() ? path.size() : PlainFormOf(extended).size();
  return path.size() >= ANSI_CALLS_REFUSE || named >= ANSI_CALLS_REFUSE;
}

// The short (8.3) form of an existing path, asked for on its "\\?\" form: the plain query would
// answer for the name Win32 makes of it ("a.bin" for "a.bin.") and stop at MAX_PATH on XP. ""
// when there is none. A volume without short names gives the long path back, which then fails
// as the long path did. One query into room for the longest wide path: a query of the size first
// could be answered for a path that a rename on the way then lengthens before the second.
std::wstring ShortPathOf(const std::wstring& wide) {
  const std::wstring extended = ExtendedFormOf(wide);
  if (extended.empty()) return std::wstring();
  std::wstring shortPath(32768, L'\0');
  const DWORD size = static_cast<DWORD>(shortPath.size());
  const DWORD length = GetShortPathNameW(extended.c_str(), shortPath.data(), size);
  if (length == 0 || length >= size) return std::wstring();
  shortPath.resize(length);
  return PlainFormOf(shortPath);
}

}  // namespace

// Best-fit mappings are refused (WC_NO_BEST_FIT_CHARS), and so is the default character; converting
// back must give `wide` again, which also catches what a code page's own tables map one way only.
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

std::string AnsiPathWithin(const std::wstring& wide, std::size_t longest) {
  // A zero ends the name for every call that takes it as a C string (the short-name query among
  // them): the part before it could name another file.
  if (wide.find(L'\0') != std::wstring::npos) return std::string();
  if (!ChangedOnTheWay(wide)) {
    std::optional<std::string> exact = ExactAnsi(wide);
    if (exact && exact->size() <= longest) return *exact;
  }
  // The device rule reads the name the user gave: a short form ("COM~1.TXT" for "COM¹.txt" in a
  // folder the code page lacks) would hide a port from it.
  if (NamesDeviceOrPipe(wide)) return std::string();
  const std::wstring shortPath = ShortPathOf(wide);
  if (shortPath.empty() || ChangedOnTheWay(shortPath)) return std::string();
  std::optional<std::string> exact = ExactAnsi(shortPath);
  if (exact && exact->size() <= longest) return *exact;
  return std::string();
}

std::string AnsiPathOf(const std::wstring& wide) { return AnsiPathWithin(wide, std::string::npos); }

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
