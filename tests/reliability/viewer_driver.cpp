// Posting the user's actions to MainWindow, running them through the program's event handler, and
// reading back what the window shows.
#include "tests/reliability/viewer_driver.h"

#include <commctrl.h>
#include <shlobj.h>

#include <cstdio>
#include <cstring>

#include "framework/events.h"
#include "shell/main_loop.h"
#include "shell/shell_state.h"
#include "tests/support/gui_support.h"

void PostCommand(int commandId) {
  PostMessageA(MainWindow, WM_COMMAND, MAKEWPARAM(commandId, BN_CLICKED),
               reinterpret_cast<LPARAM>(Toolbar));
}

void PostDrop(const std::vector<std::string>& paths) {
  // DROPFILES, then the ANSI names one after another, each with its zero, and one zero more.
  std::size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& path : paths) size += path.size() + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (block == nullptr) return;
  auto* drop = static_cast<DROPFILES*>(GlobalLock(block));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = FALSE;
  char* names = reinterpret_cast<char*>(drop) + sizeof(DROPFILES);
  for (const std::string& path : paths) {
    std::memcpy(names, path.c_str(), path.size() + 1);
    names += path.size() + 1;
  }
  GlobalUnlock(block);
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
  PageView view;
  const std::int64_t begin = page * 448;
  const std::int64_t end = std::min(begin + 448, openedLength);
  for (std::int64_t line = begin; line < end; line += 16) {
    char label[24];
    std::snprintf(label, sizeof(label), "%08llX", static_cast<unsigned long long>(line));
    view.rows.push_back(label);
    if (line > begin) {
      view.hexText += "\r\n";
      view.charText += "\r\n";
    }
    for (std::int64_t at = line; at < std::min(line + 16, end); ++at) {
      const std::uint8_t value = now.ByteAt(at);
      char cell[4];
      std::snprintf(cell, sizeof(cell), "%02X ", value);
      view.hexText += cell;
      const bool replaced = value == 0x00 || (value >= 0x09 && value <= 0x0D) || value == 0x7F;
      view.charText += static_cast<char>(replaced ? 0x01 : value);
    }
  }
  return view;
}

PageView EmptyView() { return PageView{}; }

std::string ExpectedPosition(std::int64_t page, std::int64_t lastPage, std::int64_t position) {
  return "Page: " + std::to_string(page) + "/" + std::to_string(lastPage) +
         "\tPosition: " + std::to_string(position);
}
