#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// What the GUI tests read back from real controls, and the bytes of the files they show.

std::string WindowText(HWND window);  // WM_GETTEXT
std::string ClassName(HWND window);
std::vector<std::string> ListRows(HWND list);
int SelectedRow(HWND list);  // LB_GETCURSEL; -1 when no row is selected
// The selection of a Rich Edit pane (EM_EXGETSEL); named apart from the core's PaneSelection
// record, so that a test can include both.
struct PaneRange {
  LONG start;
  LONG end;
  bool operator==(const PaneRange&) const = default;
};
PaneRange SelectedRange(HWND pane);
// The thread's visible dialog window (a dialog or a message box) captioned `caption`, or null.
HWND DialogCaptioned(const std::string& caption);
// A window's rectangle in the client coordinates of its parent.
RECT RectInParent(HWND window);

// Dispatches every message waiting for the thread, without the framework's queue.
void PumpMessages();

// `length` bytes that differ from page to page and cover every byte value.
std::vector<std::uint8_t> PatternBytes(std::size_t length);
