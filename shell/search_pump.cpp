// The search's message pump: a block, then the messages that came meanwhile, then the next block.
#include "shell/search_pump.h"

#include <windows.h>

#include <cstdio>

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

bool IsKeyMessage(UINT message) { return message >= WM_KEYFIRST && message <= WM_KEYLAST; }
bool IsSystemKey(UINT message) {
  return message == WM_SYSKEYDOWN || message == WM_SYSKEYUP || message == WM_SYSCHAR ||
         message == WM_SYSDEADCHAR;
}
bool IsClientMouseMessage(UINT message) {
  return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}
bool IsFrameMouseMessage(UINT message) {
  return message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK;
}

bool InWindow(HWND root, HWND window) {
  return root != nullptr && window != nullptr && (window == root || IsChild(root, window));
}

// Input that would change the view while the search runs: keys, clicks and the wheel in
// MainWindow's controls. What ends the program stays: the system keys (Alt+F4, the system menu)
// and the frame of MainWindow itself, where the close box is.
bool IsDroppedInput(const MSG& message) {
  if (!InWindow(MainWindow, message.hwnd)) return false;
  if (IsKeyMessage(message.message)) return !IsSystemKey(message.message);
  if (IsClientMouseMessage(message.message)) return true;
  if (IsFrameMouseMessage(message.message)) return message.hwnd != MainWindow;
  return false;
}

// Handles the messages that have come; false once the user asked the search to stop.
bool HandlePendingMessages(const ProgressState& progress) {
  for (int handled = 0; handled < MESSAGES_BETWEEN_BLOCKS; ++handled) {
    MSG next{};
    if (!PeekMessageA(&next, nullptr, 0, 0, PM_NOREMOVE)) break;
    if (next.message == WM_KEYDOWN && next.wParam == VK_ESCAPE) {
      PeekMessageA(&next, next.hwnd, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
      return false;
    }
    if (IsDroppedInput(next)) {
      PeekMessageA(&next, next.hwnd, next.message, next.message, PM_REMOVE);
      continue;
    }
    // The framework's own wait dispatches it, so that the close box reaches the program as the
    // event it always is; the other events (none of the window's commands can come, its input
    // being dropped) are for no one while the search runs.
    if (PollForEvent() == EVENT_CLOSE_WINDOW) Shutdown();
    if (progress.cancelled) return false;
  }
  return !progress.cancelled;
}

void ShowPercent(HWND window, int percent) {
  char text[48];
  std::snprintf(text, sizeof(text), "Searching the file: %d %%", percent);
  SetDlgItemTextA(window, ID_PROGRESS_TEXT, text);
}

}  // namespace

PumpResult RunSearchPump(FileSearch& search, const FileHandle& file) {
  ProgressState progress;
  WindowOwner progressWindow;
  int percentShown = -1;
  const DWORD began = GetTickCount();
  DWORD handled = began;
  for (;;) {
    const SearchStatus status = SearchNextBlock(search, file);
    if (status == SearchStatus::FOUND) return {PumpOutcome::FOUND, search.hit};
    if (status == SearchStatus::NOT_FOUND) return {PumpOutcome::NOT_FOUND, -1};
    if (status == SearchStatus::READ_FAILED) return {PumpOutcome::READ_FAILED, -1};
    const DWORD now = GetTickCount();
    if (now - handled < MESSAGES_EVERY_MS) continue;
    handled = now;
    if (!progressWindow && now - began >= PROGRESS_DELAY_MS) {
      // Shown without taking the focus from the pane, where it goes on after the search.
      progressWindow = WindowOwner(
          CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(FIND_PROGRESS), MainWindow,
                             ProgressProc, reinterpret_cast<LPARAM>(&progress)));
      if (progressWindow) ShowWindow(progressWindow.Get(), SW_SHOWNOACTIVATE);
    }
    if (progressWindow && SearchPercent(search) != percentShown) {
      percentShown = SearchPercent(search);
      ShowPercent(progressWindow.Get(), percentShown);
    }
    if (!HandlePendingMessages(progress)) return {PumpOutcome::CANCELLED, -1};
  }
}
