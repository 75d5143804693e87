#pragma once

#include <cstdint>
#include <string>

// The Inspector's text: where the selection is and what its first bytes read as.

// The bytes the Inspector reads, from the selection's first byte (the caret's byte without a
// selection).
struct InspectedBytes {
  std::int64_t first = 0;       // the selection's first byte, or the caret's byte
  std::int64_t length = 0;      // bytes selected; 0 for a caret with no selection
  std::uint8_t bytes[8] = {};   // the file's bytes from `first` on
  int available = 0;            // how many of `bytes` the file holds (0 to 8): fewer at its end
  bool restUnreadable = false;  // the file's bytes past `available` could not be read
};

// Every line the Inspector shows, each ending in "\r\n" (it goes into a read-only multi-line
// edit): the first byte's offset, the last byte's and the length, each in hexadecimal and
// decimal; then the bytes from the first on as integers of each width and order, floats, the
// byte in binary, a Unix time and a FILETIME as UTC dates, and the character that UTF-8 and
// UTF-16 LE make there. A value the file has too few bytes for says how many it needs; one whose
// bytes could not all be read says that, not how many the file holds.
std::string InspectorText(const InspectedBytes& inspected);
// What it shows while no file is shown.
std::string InspectorTextWithoutFile();
