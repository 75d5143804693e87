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
