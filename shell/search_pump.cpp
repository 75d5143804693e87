// The search's message pump: a block, then the messages that came meanwhile, then the next block.
#include "shell/search_pump.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "base/unique_handle.h"
#include "framework/events.h"
#include "framework/system_callback.h"
#include "shell/find_dialog_ids.h"
#include "shell/shell_state.h"
#include "shell/shutdown.h"

namespace {

using WindowOwner = UniqueHandle<HWND, nullptr, DestroyWindow>;

// Messages handled between two blocks at most: a window that keeps posting cannot hold the
// search up.
constexpr int MESSAGES_BETWEEN_BLOCKS = 64;

// How often the messages are looked at: after the first block that ends this long after they were
// last handled. Under Wine a look costs about half as long as reading and scanning a block,
// whether or not a message waits; a hundred looks a second keep the window as alive as a look
// after every block would.
constexpr DWORD MESSAGES_EVERY_MS = 10;

// The progress window's state, kept with its window.
struct ProgressState {
  bool cancelled = false;
};

INT_PTR HandleProgressMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    return TRUE;
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
    auto* state = reinterpret_cast<ProgressState*>(GetWindowLongPtrA(window, DWLP_USER));
    if (state != nullptr) state->cancelled = true;
    return TRUE;
  }
  return FALSE;
}

INT_PTR CALLBACK ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ContainExceptions<INT_PTR>(
      FALSE, [&] { return HandleProgressMessage(window, message, wParam, lParam); });
}

// Handles the messages that have come, the progress window (null before it shows) the only one to
// take input; false once the user asked the search to stop. The close box ends the program through
// Shutdown, as at any other time.
bool HandlePendingMessages(const ProgressState& progress, HWND progressWindow) {
  switch (HandleMessagesWhileBusy(MESSAGES_BETWEEN_BLOCKS, progressWindow)) {
    case BusyOutcome::CLOSE_WINDOW:
      Shutdown();
      return false;
    case BusyOutcome::STOP:
      return false;
    case BusyOutcome::GO_ON:
      break;
  }
  return !progress.cancelled;
}

// How often the progress window's numbers are written: often enough to be seen moving, seldom
// enough to cost nothing beside the search.
constexpr DWORD PROGRESS_EVERY_MS = 100;

// Digits in groups of three: 1,099,511,627,776.
std::string GroupedDigits(std::int64_t number) {
  const std::string digits = std::to_string(number);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

void ShowProgress(HWND window, const FileSearch& search, int& percentShown) {
  const int percent = SearchPercent(search);
  if (percent != percentShown) {
    percentShown = percent;
    char text[48];
    std::snprintf(text, sizeof(text), "Searching the file: %d %%", percent);
    SetDlgItemTextA(window, ID_PROGRESS_TEXT, text);
  }
  const std::int64_t searched = search.examined < search.end ? search.examined : search.end;
  SetDlgItemTextA(window, ID_PROGRESS_BYTES, SearchedBytesText(searched, search.end).c_str());
}

}  // namespace

std::string SearchedBytesText(std::int64_t searched, std::int64_t total) {
  return GroupedDigits(searched) + " of " + GroupedDigits(total) + " bytes";
}

PumpResult RunSearchPump(FileSearch& search, const FileHandle& file) {
  ProgressState progress;
  WindowOwner progressWindow;
  int percentShown = -1;
  const DWORD began = GetTickCount();
  DWORD handled = began;
  DWORD progressShown = began;
  for (;;) {
    const SearchStatus status = SearchNextBlock(search, file);
    if (status != SearchStatus::SEARCHING) {
      // What came since the last look came during the search as well: a drop or Esc then stops it
      // before its result shows, and no key reaches the result or its message box, whose own loop
      // would take the drop and lose it.
      if (!HandlePendingMessages(progress, progressWindow.Get()))
        return {PumpOutcome::CANCELLED, -1};
      if (status == SearchStatus::FOUND) return {PumpOutcome::FOUND, search.hit};
      if (status == SearchStatus::NOT_FOUND) return {PumpOutcome::NOT_FOUND, -1};
      return {PumpOutcome::READ_FAILED, -1};
    }
    const DWORD now = GetTickCount();
    if (now - handled < MESSAGES_EVERY_MS) continue;
    handled = now;
    if (!progressWindow && now - began >= PROGRESS_DELAY_MS) {
      // Shown without taking the focus from the pane, where it goes on after the search.
      progressWindow = WindowOwner(
          CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(FIND_PROGRESS), MainWindow,
                             ProgressProc, reinterpret_cast<LPARAM>(&progress)));
      if (progressWindow) {
        ShowProgress(progressWindow.Get(), search, percentShown);
        progressShown = now;
        ShowWindow(progressWindow.Get(), SW_SHOWNOACTIVATE);
      }
    }
    if (progressWindow && now - progressShown >= PROGRESS_EVERY_MS) {
      ShowProgress(progressWindow.Get(), search, percentShown);
      progressShown = now;
    }
    if (!HandlePendingMessages(progress, progressWindow.Get())) return {PumpOutcome::CANCELLED, -1};
  }
}
