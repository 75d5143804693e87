#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the three columns should show of one page, as a test reads them back: the offset labels
// (LB_GETTEXT), and each pane's text (WM_GETTEXT), its lines joined by CR LF with none after the
// last. A hex pane line is two digits and a space per byte; a character pane line one character
// per byte, NUL, TAB to CR and DEL shown as 0x01.
struct PageView {
  std::vector<std::string> rows;
  std::string hexText;
  std::string charText;
};

// Page `page` of a document whose pages end at `openedLength` bytes (the length taken at opening,
// or less where the file has since become shorter), whose byte at an offset is byteAt(offset).
PageView ExpectedPageView(const std::function<std::uint8_t(std::int64_t)>& byteAt,
                          std::int64_t openedLength, std::int64_t page);
// The same for a file that still holds `file`.
PageView ExpectedPageView(const std::vector<std::uint8_t>& file, std::int64_t page);
