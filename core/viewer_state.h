#pragma once

#include <cstdint>
#include <string>

// Page geometry, fixed for the whole run. The line's width and the page's line count are stated;
// the page size, and every position and size the panes and the window take from the page, follow
// from them, so that a change of the page is made here alone.
constexpr int BYTES_PER_LINE = 16;
constexpr int LINES_PER_PAGE = 28;
constexpr int PAGE_SIZE = BYTES_PER_LINE * LINES_PER_PAGE;

// A window handle as the core sees it: the core never touches a window, it only keeps the handle
// the shell gives it.
using WindowHandle = void*;

// 0x00BBGGRR, as Win32's COLORREF.
using ColorRef = std::uint32_t;

// The two colours that alternate in the hex pane: red 90, green 143, blue 165 and
// red 178, green 212, blue 77. Start-up copies them into ViewerState::paneColors.
constexpr ColorRef PANE_COLORS[2] = {0x00A58F5A, 0x004DD4B2};

// The one record of the viewer. Lengths, page numbers and offsets are 64-bit so that files of
// 2 GiB and more are served whole.
struct ViewerState {
  std::string currentPath;
  std::string loadedPath;
  std::int64_t fileLength = 0;
  std::int64_t currentPage = 0;
  std::int64_t lastPage = 0;
  WindowHandle focusedPane = nullptr;
  ColorRef paneColors[2] = {0, 0};
};
