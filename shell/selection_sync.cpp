// Mirroring a pane's selection into the other pane, OffsetList and PositionLabel, and the hook
// that does it on the pane's mouse-up and key messages.
#include "shell/selection_sync.h"

#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdint>

#include "core/readout_text.h"
#include "core/selection_mapping.h"
#include "framework/controls.h"
#include "framework/system_callback.h"
#include "shell/inspector_window.h"
#include "shell/position_label.h"
#include "shell/shell_state.h"
#include "shell/worked_pane.h"

namespace {

// A control's selection and the lines of its two ends.
struct LeadingSelection {
  std::int32_t start = 0;
  std::int32_t end = 0;
  std::int32_t lineOfStart = 0;
  std::int32_t lineOfEnd = 0;
};

LeadingSelection SelectionOf(HWND control) {
  // OffsetList has no text selection: it answers neither message, so all four stay 0.
  DWORD selStart = 0;
  DWORD selEnd = 0;
  SendMessageA(control, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
               reinterpret_cast<LPARAM>(&selEnd));
  LeadingSelection selection;
  selection.start = static_cast<std::int32_t>(selStart);
  selection.end = static_cast<std::int32_t>(selEnd);
  selection.lineOfStart =
      static_cast<std::int32_t>(SendMessageA(control, EM_LINEFROMCHAR, selStart, 0));
  selection.lineOfEnd =
      static_cast<std::int32_t>(SendMessageA(control, EM_LINEFROMCHAR, selEnd, 0));
  return selection;
}

// Written without allocating: a sync cannot be cut short half-way by memory running out.
void ShowPositionOf(HWND control, const LeadingSelection& selection) {
  const std::int64_t position =
      BytePosition(control == HexPane, selection.end, selection.lineOfEnd, viewerState.currentPage);
  ShowPositionText(
      PositionTextInPlace(viewerState.currentPage, viewerState.lastPage, position).text);
  // Last, after the label: the Inspector's text is the one part of a sync that allocates.
  ShowInspected();
}

}  // namespace

PaneBytes SelectedBytesOf(HWND pane) {
  const LeadingSelection selection = SelectionOf(pane);
  const bool fromHexPane = pane == HexPane;
  const std::int64_t first =
      BytePosition(fromHexPane, selection.start, selection.lineOfStart, viewerState.currentPage);
  const std::int64_t end =
      BytePosition(fromHexPane, selection.end, selection.lineOfEnd, viewerState.currentPage);
  return {first, std::max<std::int64_t>(end - first, 0), selection.end > selection.start};
}

void SyncSelection(HWND control) {
  const LeadingSelection selection = SelectionOf(control);
  // Unchecked: a row past the last one (the end on line LINES_PER_PAGE, after a full page's last
  // paragraph end) is the list's own error to answer.
  SetListState(OffsetList, selection.lineOfEnd);
  const PaneSelection mirrored =
      control == HexPane ? HexToCharSelection(selection.start, selection.end, selection.lineOfStart,
                                              selection.lineOfEnd)
                         : CharToHexSelection(selection.start, selection.end, selection.lineOfStart,
                                              selection.lineOfEnd);
  SendMessageA(control == HexPane ? CharPane : HexPane, EM_SETSEL,
               static_cast<WPARAM>(mirrored.start), mirrored.end);
  ShowPositionOf(control, selection);
}

void ShowSyncedPosition(HWND control) { ShowPositionOf(control, SelectionOf(control)); }

void PutCaretOnByte(int byteInPage) {
  const CaretPositions carets = CaretsOnByte(byteInPage);
  HWND pane = WorkedPane();
  const std::int32_t position = pane == HexPane ? carets.hex : carets.chars;
  SendMessageA(pane, EM_SETSEL, static_cast<WPARAM>(position), position);
  SyncSelection(pane);
}

void EndPaneDrag() {
  HWND captured = GetCapture();
  if (captured != HexPane && captured != CharPane) return;
  POINT pointer{};
  GetCursorPos(&pointer);
  ScreenToClient(captured, &pointer);
  SendMessageA(captured, WM_LBUTTONUP, 0,
               MAKELPARAM(static_cast<WORD>(pointer.x), static_cast<WORD>(pointer.y)));
}

namespace {

bool LeadsToSync(UINT message) {
  switch (message) {
    case WM_NCLBUTTONUP:
    case WM_NCRBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONUP:
      return true;
    default:
      return false;
  }
}

}  // namespace

LRESULT CALLBACK PaneHookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool isHexPane = window == HexPane;
  const bool isCharPane = window == CharPane;
  // Before the pane acts: a key-down mirrors the selection as it was, its key-up the result.
  // A sync that throws is dropped, but the pane still gets its message: a pane that missed its
  // button-up would keep the mouse captured.
  if ((isHexPane || isCharPane) && LeadsToSync(message)) {
    ContainExceptions(false, [&] {
      SyncSelection(window);
      return true;
    });
  }
  WNDPROC own = isHexPane ? savedHexProc : isCharPane ? savedCharProc : nullptr;
  if (own == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  return CallWindowProcA(own, window, message, wParam, lParam);
}

void InstallPaneHooks() {
  savedHexProc = reinterpret_cast<WNDPROC>(GetWindowLongA(HexPane, GWL_WNDPROC));
  SetWindowLongA(HexPane, GWL_WNDPROC, reinterpret_cast<LONG>(PaneHookProc));
  ShowWindow(HexPane, SW_SHOW);
  savedCharProc = reinterpret_cast<WNDPROC>(GetWindowLongA(CharPane, GWL_WNDPROC));
  SetWindowLongA(CharPane, GWL_WNDPROC, reinterpret_cast<LONG>(PaneHookProc));
  ShowWindow(CharPane, SW_SHOW);
}
