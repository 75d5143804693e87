// The last separator of an ANSI path, read by the code page's characters.
#include <windows.h>

#include "base/ansi_path.h"
#include "base/path_separator.h"

#include <cstring>

std::size_t LastSeparatorIn(const std::string& path, const char* separators, unsigned codePage) {
  std::size_t last = std::string::npos;
  for (std::size_t at = 0; at < path.size();) {
    const auto unit = static_cast<unsigned char>(path[at]);
    // A lead byte takes the byte after it into its character, whatever that byte is.
    if (IsDBCSLeadByteEx(codePage, unit) && at + 1 < path.size()) {
      at += 2;
      continue;
    }
    if (unit != 0 && std::strchr(separators, unit) != nullptr) last = at;
    at += 1;
  }
  return last;
}

std::size_t LastSeparatorOf(const std::string& path, const char* separators) {
  return LastSeparatorIn(path, separators, PROCESS_CODE_PAGE);
}
