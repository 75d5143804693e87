// The Find dialog: the text, Hex, Match case and the encoding, checked before the dialog closes.
#include "shell/find_dialog.h"

#include <iterator>
#include <string>

#include "framework/system_callback.h"
#include "shell/find_dialog_ids.h"

namespace {

// The dialog's state, kept with its window from WM_INITDIALOG on.
struct FindDialogState {
  FindChoices choices;
};

std::wstring DialogItemText(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  const int length = GetWindowTextLengthW(item);
  std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
  const int copied = GetWindowTextW(item, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

// The encoding list, in its order.
struct EncodingName {
  TextEncoding encoding;
  const char* name;
};
constexpr EncodingName ENCODING_NAMES[] = {
    {TextEncoding::WINDOWS_1252, "Windows-1252"},
    {TextEncoding::UTF_8, "UTF-8"},
    {TextEncoding::UTF_16_LE, "UTF-16 LE"},
    {TextEncoding::UTF_16_BE, "UTF-16 BE"},
};

void FillEncodings(HWND dialog, TextEncoding chosen) {
  HWND list = GetDlgItem(dialog, ID_FIND_ENCODING);
  for (const EncodingName& entry : ENCODING_NAMES) {
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.name));
    if (entry.encoding == chosen) {
      SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(&entry - ENCODING_NAMES), 0);
    }
  }
}

TextEncoding ChosenEncoding(HWND dialog) {
  const LRESULT index = SendMessageA(GetDlgItem(dialog, ID_FIND_ENCODING), CB_GETCURSEL, 0, 0);
  if (index < 0 || index >= static_cast<LRESULT>(std::size(ENCODING_NAMES))) {
    return TextEncoding::WINDOWS_1252;
  }
  return ENCODING_NAMES[index].encoding;
}

// Match case and the encoding speak of a text; hex bytes are matched as they are.
void ShowTextChoicesFor(HWND dialog) {
  const bool text = IsDlgButtonChecked(dialog, ID_FIND_HEX) != BST_CHECKED;
  for (const int id : {ID_FIND_MATCH_CASE, ID_FIND_ENCODING_LABEL, ID_FIND_ENCODING}) {
    EnableWindow(GetDlgItem(dialog, id), text);
  }
}

void SelectTheText(HWND dialog) {
  HWND edit = GetDlgItem(dialog, ID_FIND_TEXT);
  SendMessageA(edit, EM_SETSEL, 0, -1);
  SetFocus(edit);
}

void OnInitDialog(HWND dialog, FindDialogState* state) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
  SetDlgItemTextW(dialog, ID_FIND_TEXT, state->choices.text.c_str());
  CheckDlgButton(dialog, ID_FIND_HEX, state->choices.hex ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, ID_FIND_MATCH_CASE,
                 state->choices.matchCase ? BST_CHECKED : BST_UNCHECKED);
  FillEncodings(dialog, state->choices.encoding);
  ShowTextChoicesFor(dialog);
  SelectTheText(dialog);
}

void OnFindNext(HWND dialog, FindDialogState* state) {
  FindChoices typed;
  typed.text = DialogItemText(dialog, ID_FIND_TEXT);
  typed.hex = IsDlgButtonChecked(dialog, ID_FIND_HEX) == BST_CHECKED;
  typed.matchCase = IsDlgButtonChecked(dialog, ID_FIND_MATCH_CASE) == BST_CHECKED;
  typed.encoding = ChosenEncoding(dialog);
  const Pattern pattern = PatternOf(typed);
  if (pattern.error != PatternError::NONE) {
    SetDlgItemTextA(dialog, ID_FIND_ERROR, PatternErrorText(pattern.error));
    SelectTheText(dialog);
    return;
  }
  state->choices = std::move(typed);
  EndDialog(dialog, IDOK);
}

INT_PTR HandleFindDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<FindDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(dialog, reinterpret_cast<FindDialogState*>(lParam));
      // The focus is set: the edit box with its text selected.
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          if (state != nullptr) OnFindNext(dialog, state);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        case ID_FIND_HEX:
          ShowTextChoicesFor(dialog);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK FindDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return ContainExceptions<INT_PTR>(
      FALSE, [&] { return HandleFindDialogMessage(dialog, message, wParam, lParam); });
}

}  // namespace

std::optional<FindChoices> ShowFindDialog(HWND owner, const FindChoices& start) {
  FindDialogState state{start};
  // The wide dialog, so that the text arrives as the user typed it (Greek, CJK, an emoji) whatever
  // the process's code page, to be looked for as the bytes of the encoding chosen.
  const INT_PTR answer = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(FIND_DIALOG),
                                         owner, FindDialogProc, reinterpret_cast<LPARAM>(&state));
  if (answer != IDOK) return std::nullopt;
  return state.choices;
}
