// The last separator of a path on POSIX, whose names are UTF-8: every byte of a character beyond
// ASCII lies above ASCII, so no separator byte is part of another character.
#include "base/path_separator.h"

std::size_t LastSeparatorOf(const std::string& path, const char* separators) {
  return path.find_last_of(separators);
}
