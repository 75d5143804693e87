// The toolbar's commands.
#include "shell/commands.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "core/document_length.h"
#include "core/paging.h"
#include "core/readout_text.h"
#include "core/viewer_state.h"
#include "framework/dialogs.h"
#include "shell/command_ids.h"
#include "shell/find_command.h"
#include "shell/go_to_dialog.h"
#include "shell/inspector_window.h"
#include "shell/main_window.h"
#include "shell/page_display.h"
#include "shell/position_label.h"
#include "shell/refresh_command.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "shell/shutdown.h"
#include "shell/worked_pane.h"

const char* const ABOUT_TEXT =
    "Orvane v. 1.05\n"
    "A read-only viewer of any file, in hex and as characters,\n"
    "one page at a time.\n"
    "Written for 32-bit Windows with mingw-w64; tested under Wine.";

namespace {

void OnNew() {
  // The reset state is made first, so that memory running out leaves the state and the screen as
  // they were.
  ViewerState reset = viewerState;
  ResetDocument(reset);
  viewerState = std::move(reset);
  ClearPanes();
  SetStatusText("");
  // No document is loaded: the label goes back to its start-up text.
  ShowPositionText(PositionTextWithoutFile().text);
  ShowInspected();
}

void OnOpen() {
  // A cancel gives "", which the next Open then starts from: no directory, no proposed name.
  viewerState.currentPath = ShowOpenDialog("Open", viewerState.currentPath, "Any File|*.*");
  ShowFileIfExists(viewerState.currentPath);
}

void OnBack() {
  // The sync runs whether or not the page could be shown; either way the label names the page on
  // the screen.
  ShowPage(-1);
  SyncSelection(WorkedPane());
}

void OnForward() {
  ShowPage(+1);
  SyncSelection(WorkedPane());
}

void OnCopy() {
  // Until a pane has held the focus there is no selection of the user's to copy.
  if (PaneHadFocus()) SendMessageA(WorkedPane(), WM_COPY, 0, 0);
}

void OnGoTo() {
  // Without a document there is no offset to go to.
  if (!DocumentLoaded(viewerState)) return;
  // The file as it is now: bytes appended since it was shown can be gone to, none past a new end.
  const std::optional<std::int64_t> length = MeasureDocumentOrSay("Go to");
  if (!length) return;
  const std::optional<std::int64_t> offset = ShowGoToDialog(MainWindow, *length);
  if (!offset) return;
  // One page read, whatever the file's size: the page that holds the byte, with the length taken
  // as the dialog's. A page that cannot be read leaves the view as it was.
  ViewerState target = viewerState;
  TakeDocumentLength(target, *length);
  target.currentPage = *offset / PAGE_SIZE;
  if (ShowDocumentPage(std::move(target)) == 0) return;
  PutCaretOnByte(static_cast<int>(*offset % PAGE_SIZE));
}

void OnAbout() { ShowMessageBox("About", ABOUT_TEXT, MB_ICONINFORMATION); }

}  // namespace

void RunCommand(int id) {
  // In the toolbar's order; the disabled buttons' ids fall through to nothing.
  switch (id) {
    case CMD_NEW:
      OnNew();
      break;
    case CMD_OPEN:
      OnOpen();
      break;
    case CMD_CLOSE:
      Shutdown();
      break;
    case CMD_BACK:
      OnBack();
      break;
    case CMD_FORWARD:
      OnForward();
      break;
    case CMD_COPY:
      OnCopy();
      break;
    case CMD_ABOUT:
      OnAbout();
      break;
    case CMD_GO_TO:
      OnGoTo();
      break;
    case CMD_FIND:
      OnFind();
      break;
    case CMD_FIND_NEXT:
      OnFindNext(false);
      break;
    case CMD_FIND_PREVIOUS:
      OnFindNext(true);
      break;
    case CMD_REFRESH:
      OnRefresh();
      break;
    case CMD_INSPECTOR:
      ToggleInspector();
      break;
    default:
      break;
  }
}
