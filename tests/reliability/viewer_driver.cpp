// Posting the user's actions to MainWindow, running them through the program's event handler, and
// reading back what the window shows.
#include "tests/reliability/viewer_driver.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "framework/events.h"
#include "shell/main_loop.h"
#include "shell/shell_state.h"
#include "tests/support/drop_files.h"
#include "tests/support/gui_support.h"

void PostCommand(int commandId) {
  PostMessageA(MainWindow, WM_COMMAND, MAKEWPARAM(commandId, BN_CLICKED),
               reinterpret_cast<LPARAM>(Toolbar));
}

void PostDrop(const std::vector<std::string>& paths) {
  HGLOBAL block = NewDropBlock(paths);
  if (block == nullptr) return;
  // The handler's DragFinish frees the block.
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
}

void RunPendingEvents() {
  for (int code = PollForEvent(); code != 0; code = PollForEvent()) HandleEvent(code);
}

namespace {

// A message no window acts on, posted so that the loop wakes for it.
constexpr UINT IGNORED_MESSAGE = WM_APP + 7;

HWND KeyTarget() { return GetFocus() != nullptr ? GetFocus() : MainWindow; }

// The thread's keyboard state with exactly the modifiers given, as a key arrives with them: the
// key table and the controls both read it (GetKeyState).
void HoldModifiers(bool shift, bool control) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  keys[VK_CONTROL] = control ? 0x80 : 0;
  keys[VK_MENU] = 0;
  SetKeyboardState(keys);
}

}  // namespace

void GiveFocus(HWND control) {
  SetFocus(control);
  PostMessageA(MainWindow, IGNORED_MESSAGE, 0, 0);
  RunPendingEvents();
}

void PressKeyDown(WORD key, bool shift, bool control, bool escapeBehind) {
  HoldModifiers(shift, control);
  PostMessageA(KeyTarget(), WM_KEYDOWN, key, 1);
  if (escapeBehind) PostMessageA(KeyTarget(), WM_KEYDOWN, VK_ESCAPE, 1);
  RunPendingEvents();
}

HWND ReleaseKey(WORD key) {
  HWND target = KeyTarget();
  PostMessageA(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  RunPendingEvents();
  HoldModifiers(false, false);
  return target;
}

HWND PressKeyAtFocus(WORD key, bool shift, bool control) {
  PressKeyDown(key, shift, control);
  return ReleaseKey(key);
}

void TurnWheel(HWND target, POINT screenPoint, int delta) {
  PostMessageA(target, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)),
               MAKELPARAM(screenPoint.x, screenPoint.y));
  RunPendingEvents();
}

Screen LookAtScreen() {
  Screen screen;
  screen.rows = ListRows(OffsetList);
  screen.hexText = WindowText(HexPane);
  screen.charText = WindowText(CharPane);
  const LRESULT length = LOWORD(SendMessageA(StatusBar, SB_GETTEXTLENGTHA, 0, 0));
  std::string status(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(StatusBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(status.data()));
  status.resize(std::strlen(status.c_str()));
  screen.status = status;
  screen.position = WindowText(PositionLabel);
  return screen;
}

PageView ExpectedPageView(const FileContent& now, std::int64_t openedLength, std::int64_t page) {
  // The page ends at the length taken at opening or where the file now ends, whichever is first.
  return ExpectedPageView([&now](std::int64_t offset) { return now.ByteAt(offset); },
                          std::min(openedLength, now.length), page);
}

PageView EmptyView() { return PageView{}; }
