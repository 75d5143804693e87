// Reading controls back and making the files the GUI tests show.
#include "tests/support/gui_support.h"

#include <richedit.h>

#include <cstdio>
#include <fstream>

#include "core/viewer_state.h"

std::string WindowText(HWND window) {
  const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT copied =
      SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

std::string ClassName(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

std::vector<std::string> ListRows(HWND list) {
  std::vector<std::string> rows;
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    rows.push_back(text);
  }
  return rows;
}

int SelectedRow(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)); }

PaneRange PaneSelection(HWND pane) {
  CHARRANGE range{-1, -1};
  SendMessageA(pane, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  return PaneRange{range.cpMin, range.cpMax};
}

RECT RectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void PumpMessages() {
  MSG message{};
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

TempFile::TempFile(const std::vector<std::uint8_t>& bytes) {
  char directory[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, directory);
  char name[MAX_PATH] = {};
  GetTempFileNameA(directory, "orv", 0, name);
  path_ = name;
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

TempFile::~TempFile() { Remove(); }

void TempFile::Remove() {
  if (!path_.empty()) DeleteFileA(path_.c_str());
}

std::vector<std::uint8_t> PatternBytes(std::size_t length) {
  std::vector<std::uint8_t> bytes(length);
  // Steps of 7 run through every value every 256 bytes; the slow drift of i / 251 keeps two pages
  // from ever showing the same bytes.
  for (std::size_t i = 0; i < length; ++i)
    bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) % 256);
  return bytes;
}

namespace {

template <typename Cell>
std::vector<std::string> PageLines(const std::vector<std::uint8_t>& file, std::int64_t page,
                                   Cell cell) {
  std::vector<std::string> lines;
  const std::int64_t begin = page * PAGE_SIZE;
  const std::int64_t end =
      std::min<std::int64_t>(begin + PAGE_SIZE, static_cast<std::int64_t>(file.size()));
  for (std::int64_t lineStart = begin; lineStart < end; lineStart += BYTES_PER_LINE) {
    std::string line;
    for (std::int64_t at = lineStart; at < std::min(lineStart + BYTES_PER_LINE, end); ++at) {
      line += cell(file[static_cast<std::size_t>(at)]);
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

std::vector<std::string> ExpectedHexLines(const std::vector<std::uint8_t>& file,
                                          std::int64_t page) {
  return PageLines(file, page, [](std::uint8_t value) {
    char cell[4];
    std::snprintf(cell, sizeof(cell), "%02X ", value);
    return std::string(cell);
  });
}

std::vector<std::string> ExpectedCharLines(const std::vector<std::uint8_t>& file,
                                           std::int64_t page) {
  return PageLines(file, page, [](std::uint8_t value) {
    const bool blank = value == 0x00 || (value >= 0x09 && value <= 0x0D) || value == 0x7F;
    return std::string(1, static_cast<char>(blank ? 0x01 : value));
  });
}

std::vector<std::string> ExpectedLabels(std::size_t fileLength, std::int64_t page) {
  std::vector<std::string> labels;
  const auto length = static_cast<std::int64_t>(fileLength);
  for (std::int64_t at = page * PAGE_SIZE; at < std::min(page * PAGE_SIZE + PAGE_SIZE, length); at += BYTES_PER_LINE) {
    char label[16];
    std::snprintf(label, sizeof(label), "%08llX", static_cast<unsigned long long>(at));
    labels.push_back(label);
  }
  return labels;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}
