#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// What the GUI tests read back from real controls, and the files they show.

std::string WindowText(HWND window);  // WM_GETTEXT
std::string ClassName(HWND window);
std::vector<std::string> ListRows(HWND list);
int SelectedRow(HWND list);  // LB_GETCURSEL; -1 when no row is selected
// The selection of a Rich Edit pane (EM_EXGETSEL).
struct PaneRange {
  LONG start;
  LONG end;
  bool operator==(const PaneRange&) const = default;
};
PaneRange PaneSelection(HWND pane);
// A window's rectangle in the client coordinates of its parent.
RECT RectInParent(HWND window);

// Dispatches every message waiting for the thread, without the framework's queue.
void PumpMessages();

// A file in the temporary directory, deleted when the object goes.
class TempFile {
 public:
  explicit TempFile(const std::vector<std::uint8_t>& bytes);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& Path() const { return path_; }
  void Remove();

 private:
  std::string path_;
};

// `length` bytes that differ from page to page and cover every byte value.
std::vector<std::uint8_t> PatternBytes(std::size_t length);

// What a pane shows of page `page` as plain text lines, as the user reads them: the hex pane two
// digits and a space per byte, the character pane one character per byte with the seven control
// values shown as 0x01. The offset column's labels likewise.
std::vector<std::string> ExpectedHexLines(const std::vector<std::uint8_t>& file, std::int64_t page);
std::vector<std::string> ExpectedCharLines(const std::vector<std::uint8_t>& file,
                                           std::int64_t page);
std::vector<std::string> ExpectedLabels(std::size_t fileLength, std::int64_t page);
// Lines joined as WM_GETTEXT gives a pane's text: CR LF between them, none after the last.
std::string JoinLines(const std::vector<std::string>& lines);
