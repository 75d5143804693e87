// The "Go to" dialog: its template in the resource script, the offset's reading as its check.
#include "shell/go_to_dialog.h"

#include <windows.h>

#include <string>

#include "core/offset_input.h"
#include "framework/system_callback.h"
#include "shell/go_to_dialog_ids.h"

namespace {

// The dialog's state, kept with its window from WM_INITDIALOG on.
struct GoToDialogState {
  std::int64_t fileLength;
  std::int64_t offset;
};

std::string OffsetText(HWND dialog) {
  HWND box = GetDlgItem(dialog, ID_GO_TO_OFFSET);
  const int length = GetWindowTextLengthA(box);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  const int copied = GetWindowTextA(box, text.data(), static_cast<int>(text.size()));
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

// OK: an offset inside the document closes the dialog; anything else is told under the box, with
// the text selected for typing anew.
void OnOk(HWND dialog, GoToDialogState& state) {
  const OffsetInput input = ParseOffset(OffsetText(dialog), state.fileLength);
  const std::string problem = OffsetProblemText(input.problem, state.fileLength);
  if (problem.empty()) {
    state.offset = input.offset;
    EndDialog(dialog, IDOK);
    return;
  }
  SetDlgItemTextA(dialog, ID_GO_TO_PROBLEM, problem.c_str());
  HWND box = GetDlgItem(dialog, ID_GO_TO_OFFSET);
  SetFocus(box);
  SendMessageA(box, EM_SETSEL, 0, -1);
}

INT_PTR HandleGoToMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<GoToDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      SetFocus(GetDlgItem(dialog, ID_GO_TO_OFFSET));
      return FALSE;  // the focus is set
    case WM_COMMAND:
      // Enter gives IDOK (the default button); Esc and the close box give IDCANCEL.
      if (LOWORD(wParam) == IDOK) {
        if (state != nullptr) OnOk(dialog, *state);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK GoToDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // A check that throws (memory ran out) leaves the dialog open as it was.
  return ContainExceptions<INT_PTR>(
      TRUE, [&] { return HandleGoToMessage(dialog, message, wParam, lParam); });
}

}  // namespace

std::optional<std::int64_t> ShowGoToDialog(HWND owner, std::int64_t fileLength) {
  GoToDialogState state{fileLength, 0};
  const INT_PTR answer = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(GO_TO_DIALOG),
                                         owner, GoToDialogProc, reinterpret_cast<LPARAM>(&state));
  if (answer != IDOK) return std::nullopt;
  return state.offset;
}
