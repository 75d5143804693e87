// F5: the document measured again, its page and the selection shown anew within its new length.
#include "shell/refresh_command.h"

#include <windows.h>
#include <richedit.h>

#include <utility>

#include "core/document_length.h"
#include "core/paging.h"
#include "framework/dialogs.h"
#include "shell/page_display.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/worked_pane.h"

namespace {

constexpr const char* UNREADABLE_TEXT = "The file can't be read.";

}  // namespace

std::optional<std::int64_t> MeasureDocumentOrSay(const char* caption) {
  const std::optional<std::int64_t> length = MeasureDocument(viewerState);
  if (!length) ShowMessageBox(caption, UNREADABLE_TEXT, MB_ICONERROR);
  return length;
}

void OnRefresh() {
  if (!DocumentLoaded(viewerState)) return;
  // The pane whose selection the others mirror.
  HWND lead = WorkedPane();
  DWORD selStart = 0;
  DWORD selEnd = 0;
  SendMessageA(lead, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
               reinterpret_cast<LPARAM>(&selEnd));
  const std::optional<std::int64_t> length = MeasureDocumentOrSay("Refresh");
  if (!length) return;
  ViewerState refreshed = viewerState;
  const PaneSelection kept =
      RefreshDocument(refreshed, *length, lead == HexPane,
                      {static_cast<std::int32_t>(selStart), static_cast<std::int32_t>(selEnd)});
  // A file measured but whose page cannot be read is one that can no longer be read as well.
  if (ShowDocumentPage(std::move(refreshed)) == 0) {
    ShowMessageBox("Refresh", UNREADABLE_TEXT, MB_ICONERROR);
    return;
  }
  // The stream put both carets at the page's start: the lead pane's selection goes back, and the
  // sync mirrors it into the other pane, marks its line and names it in PositionLabel.
  SendMessageA(lead, EM_SETSEL, static_cast<WPARAM>(kept.start), kept.end);
  SyncSelection(lead);
}
