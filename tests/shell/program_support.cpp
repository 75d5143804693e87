// The in-process tests' means.
#include "tests/shell/program_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "framework/event_queue.h"
#include "framework/events.h"
#include "shell/command_ids.h"
#include "shell/main_loop.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "tests/support/drop_files.h"
#include "tests/support/page_geometry.h"

namespace {

// A message no window acts on, posted so that the loop wakes for it.
constexpr UINT IGNORED_MESSAGE = WM_APP + 7;

}  // namespace

bool ProgramStarted() {
  // The static is initialised on the first call alone; a failed start-up is remembered too and not
  // tried again.
  static const bool started = StartUp("");
  return started;
}

void ResetProgram() {
  RunCommandEvent(CMD_NEW);
  SetFocus(OffsetList);
  RunIgnoredEvent();
  // These direct writes follow both events, so whatever handling those events did to the pane, the
  // label or the last find is overwritten here.
  viewerState.focusedPane = OffsetList;
  SetWindowTextA(PositionLabel, StartUpReadout().c_str());
  lastFind.reset();
}

void HandleEventsUntil(int code) {
  for (;;) {
    // Events queued ahead of the wanted one are handled on the way, and the wanted one is handled
    // before the return. The loop has no other exit, so a caller must have queued or posted `code`
    // first.
    const int taken = WaitForEvent();
    HandleEvent(taken);
    if (taken == code) return;
  }
}

void RunCommandEvent(int id) {
  QueueEvent(EVENT_MENU, static_cast<std::uint16_t>(id));
  HandleEventsUntil(EVENT_MENU);
}

void RunIgnoredEvent() {
  // Posted, not sent: a sent message would go straight to the window procedure and not pass
  // through the queue that the loop reads.
  PostMessageA(MainWindow, IGNORED_MESSAGE, 0, 0);
  HandleEventsUntil(static_cast<int>(IGNORED_MESSAGE));
}

void FocusAndTrack(HWND control) {
  SetFocus(control);
  RunIgnoredEvent();
}

namespace programkeys {

namespace {

// The thread's keyboard state with exactly `modifiers` held, as a key arrives with them: the key
// table and the controls both read it (GetKeyState).
class ModifiersHeld {
 public:
  explicit ModifiersHeld(BYTE modifiers) {
    GetKeyboardState(before_);
    BYTE keys[256];
    std::memcpy(keys, before_, sizeof(keys));
    // The high bit, 0x80, marks a key as down. With modifiers 3 (SHIFT | CTRL) both entries become
    // 0x80; with 0 both are cleared, whatever was held before.
    keys[VK_SHIFT] = (modifiers & SHIFT) != 0 ? 0x80 : 0;
    keys[VK_CONTROL] = (modifiers & CTRL) != 0 ? 0x80 : 0;
    keys[VK_MENU] = 0;
    SetKeyboardState(keys);
  }
  ~ModifiersHeld() { SetKeyboardState(before_); }
  ModifiersHeld(const ModifiersHeld&) = delete;
  ModifiersHeld& operator=(const ModifiersHeld&) = delete;

 private:
  BYTE before_[256];
};

// The window a key goes to: the one with the focus, or MainWindow when none has it.
HWND KeyTarget() { return GetFocus() != nullptr ? GetFocus() : MainWindow; }

}  // namespace

void PressKey(WORD key, BYTE modifiers) {
  // Lives to the end of the function, so the modifiers still count while the posted messages are
  // handled, and the former state returns afterwards.
  ModifiersHeld held(modifiers);
  PostMessageA(KeyTarget(), WM_KEYDOWN, key, 1);
  HandleEventsUntil(WM_KEYDOWN);
  // The target is looked up again: if handling the key-down moved the focus, the key-up goes to
  // the newly focused window.
  PostMessageA(KeyTarget(), WM_KEYUP, key, 0xC0000001);
  HandleEventsUntil(WM_KEYUP);
}

void PressKeyIn(HWND target, WORD key, BYTE modifiers) {
  ModifiersHeld held(modifiers);
  PostMessageA(target, WM_KEYDOWN, key, 1);
  HandleEventsUntil(WM_KEYDOWN);
  PostMessageA(target, WM_KEYUP, key, 0xC0000001);
  HandleEventsUntil(WM_KEYUP);
}

void PressKeyDown(WORD key, BYTE modifiers) {
  ModifiersHeld held(modifiers);
  PostMessageA(KeyTarget(), WM_KEYDOWN, key, 1);
  HandleEventsUntil(WM_KEYDOWN);
}

}  // namespace programkeys

const LoadRoute LOAD_ROUTES[3] = {
    {"start-up", [](const std::string& path) { ShowFirstArgument(path); }},
    {"Open",
     [](const std::string& path) {
       // A failed assertion returns from this lambda only, so the calling test runs on and has to
       // check the loaded path itself.
       ASSERT_TRUE(AnswerDialog("Open", path, false, [] { RunCommandEvent(CMD_OPEN); }).seen);
     }},
    {"drop",
     [](const std::string& path) {
       HGLOBAL block = NewDropBlock({path});
       ASSERT_NE(block, nullptr);
       PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
       HandleEventsUntil(WM_DROPFILES);
     }},
};

std::string PaneSelectionText(HWND pane) {
  DWORD start = 0;
  DWORD end = 0;
  // The positions are read through the pointers because the message's return value has only 16
  // bits for each.
  SendMessageA(pane, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return std::to_string(start) + " " + std::to_string(end);
}

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "(clipboard unavailable)";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* locked = static_cast<const char*>(GlobalLock(data))) {
      // Copied while locked; the handle stays the clipboard's and is not freed here.
      text = locked;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void SetClipboardText(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (block == nullptr) return;
  if (char* locked = static_cast<char*>(GlobalLock(block))) {
    text.copy(locked, text.size());
    locked[text.size()] = '\0';
    GlobalUnlock(block);
  }
  if (!OpenClipboard(nullptr)) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  // On success the system owns the block, so it is freed here only when the call fails.
  if (SetClipboardData(CF_TEXT, block) == nullptr) GlobalFree(block);
  CloseClipboard();
}

std::string LineText(std::size_t lines) {
  const std::string letters =
      std::string("abcdefghijklmnopqrstuvwxyz").substr(0, testpage::BYTES_PER_LINE - 5);
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) {
    char number[12];
    std::snprintf(number, sizeof(number), "%05u", static_cast<unsigned>(i));
    text += number;
    text += letters;
  }
  return text;
}
