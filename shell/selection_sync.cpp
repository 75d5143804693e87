// Mirroring a pane's selection into the other pane, OffsetList and PositionLabel, and the hook
// that does it on the pane's mouse-up and key messages.
#include "shell/selection_sync.h"

#include <windows.h>
#include <richedit.h>

#include <string>

#include "core/selection_mapping.h"
#include "framework/controls.h"
#include "framework/system_callback.h"
#include "shell/position_label.h"
#include "shell/shell_state.h"

void SyncSelection(HWND control) {
  // OffsetList has no text selection: it answers neither message, so all four stay 0.
  DWORD selStart = 0;
  DWORD selEnd = 0;
  SendMessageA(control, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
               reinterpret_cast<LPARAM>(&selEnd));
  const auto start = static_cast<std::int32_t>(selStart);
  const auto end = static_cast<std::int32_t>(selEnd);
  const auto lineOfStart =
      static_cast<std::int32_t>(SendMessageA(control, EM_LINEFROMCHAR, selStart, 0));
  const auto lineOfEnd =
      static_cast<std::int32_t>(SendMessageA(control, EM_LINEFROMCHAR, selEnd, 0));

  // Unchecked: a row past the last one (the end on line 28) is the list's own error to answer.
  SetListState(OffsetList, lineOfEnd);
  const bool fromHexPane = control == HexPane;
  if (fromHexPane) {
    const PaneSelection mirrored = HexToCharSelection(start, end, lineOfStart, lineOfEnd);
    SendMessageA(CharPane, EM_SETSEL, static_cast<WPARAM>(mirrored.start), mirrored.end);
  } else {
    const PaneSelection mirrored = CharToHexSelection(start, end, lineOfStart, lineOfEnd);
    SendMessageA(HexPane, EM_SETSEL, static_cast<WPARAM>(mirrored.start), mirrored.end);
  }
  ShowPositionText(
      PositionText(viewerState.currentPage, viewerState.lastPage,
                   BytePosition(fromHexPane, end, lineOfEnd, viewerState.currentPage)));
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
