// Reading controls back, and the bytes of the files the GUI tests show.
#include "tests/support/gui_support.h"

#include <richedit.h>

// Reads windows and controls back by sending them messages, pumps the thread's queue and makes
// test bytes. Text is read by asking for its length, making a buffer with room for the closing
// zero and cutting that to the text. DialogCaptioned looks through the current thread's windows
// only, with a callback that checks class, visibility and caption.
std::string WindowText(HWND window) {
  const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  const LRESULT copied =
      SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  // The length asked for beforehand may be more than the text needs, so the count copied decides.
  text.resize(static_cast<std::size_t>(copied));
  return text;
}

std::string ClassName(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

namespace {

struct CaptionSearch {
  const std::string* caption;
  HWND found;
};

BOOL CALLBACK NoteDialogCaptioned(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<CaptionSearch*>(data);
  // #32770 is the system's window class for dialogs and message boxes.
  if (ClassName(window) == "#32770" && IsWindowVisible(window) &&
      WindowText(window) == *search->caption) {
    search->found = window;
    // FALSE ends the enumeration, so the first match is kept.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND DialogCaptioned(const std::string& caption) {
  CaptionSearch search{&caption, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), NoteDialogCaptioned, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<std::string> ListRows(HWND list) {
  std::vector<std::string> rows;
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT row = 0; row < count; ++row) {
    // LB_GETTEXT takes no buffer size, so the buffer must be made long enough from this answer.
    const LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    rows.push_back(text);
  }
  return rows;
}

int SelectedRow(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)); }

PaneRange SelectedRange(HWND pane) {
  CHARRANGE range{-1, -1};
  SendMessageA(pane, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  return PaneRange{range.cpMin, range.cpMax};
}

RECT RectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // The rectangle is passed as two points, its corners, and the null source window means screen
  // coordinates.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void PumpMessages() {
  MSG message{};
  // The null window lets in timers that belong to the thread rather than to a window. The loop
  // ends when the queue is empty and does not wait.
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

std::vector<std::uint8_t> PatternBytes(std::size_t length) {
  std::vector<std::uint8_t> bytes(length);
  // Steps of 7 run through every value every 256 bytes; the slow drift of i / 251 keeps two pages
  // from ever showing the same bytes.
  for (std::size_t i = 0; i < length; ++i)
    bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 251) % 256);
  return bytes;
}
