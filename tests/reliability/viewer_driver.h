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

// Gives `control` the keyboard focus (a click on the offset column, or Tab, would), then lets one
// event that nobody acts on run, so that the loop's focus tracking notes it.
void GiveFocus(HWND control);
// A key pressed where the focus is (MainWindow when no control has it), with Shift and Ctrl held
// exactly as given, through the framework's wait as MainLoop takes it: the key table turns the
// program's keys into commands, which run (with any dialog they open) before this returns. With
// `escapeBehind`, an Esc key-down is posted right behind the key-down, as by a user who presses
// Esc at once: it waits while the key's command runs.
void PressKeyDown(WORD key, bool shift, bool control, bool escapeBehind = false);
// The key's release where the focus is now, taken as MainLoop takes it; the modifiers are let go.
// Returns the window that got it. Posted only after the key-down's command has ended: a dialog
// that the key-down opened runs a modal loop of its own, which would take a key-up posted behind
// it.
HWND ReleaseKey(WORD key);
// PressKeyDown, then ReleaseKey.
HWND PressKeyAtFocus(WORD key, bool shift, bool control);
// A turn of the mouse wheel by `delta` (positive: away from the user) with the pointer at
// `screenPoint`, sent to `target` as the system sends it, and taken as MainLoop takes it.
void TurnWheel(HWND target, POINT screenPoint, int delta);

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
