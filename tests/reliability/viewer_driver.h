#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/reliability/hostile_files.h"
#include "tests/support/expected_page.h"
#include "tests/support/expected_readout.h"

// Driving the viewer in-process the way its event loop is driven: messages posted to MainWindow go
// through the framework's queue and come out as events for the program's one-event handler.

// A toolbar click: WM_COMMAND from Toolbar with the button's id.
void PostCommand(int commandId);
// Files dropped on MainWindow: a WM_DROPFILES whose drop handle lists `paths` (ANSI).
void PostDrop(const std::vector<std::string>& paths);
// Takes every waiting event and hands it to HandleEvent, as MainLoop does.
void RunPendingEvents();

// What the user sees.
struct Screen {
  std::vector<std::string> rows;  // OffsetList
  std::string hexText;            // HexPane, WM_GETTEXT
  std::string charText;           // CharPane, WM_GETTEXT
  std::string status;             // StatusBar
  std::string position;           // PositionLabel
};
Screen LookAtScreen();

// What the columns show of `page` when the document was opened at `openedLength` bytes and its
// bytes on disk are now `now`: lines up to the opened length or the end of `now`, whichever is
// first; a file that has become shorter shows no byte it no longer has.
PageView ExpectedPageView(const FileContent& now, std::int64_t openedLength, std::int64_t page);
// The empty columns of ClearPanes.
PageView EmptyView();
