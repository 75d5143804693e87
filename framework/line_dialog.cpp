// The one-line dialog: its template made in memory, its state kept with the dialog window.
#include "framework/line_dialog.h"

#include <windows.h>

#include <vector>

#include "base/ansi_path.h"
#include "framework/framework_objects.h"
#include "framework/system_callback.h"

namespace {

constexpr WORD PROMPT_ID = 100;
constexpr WORD BOX_ID = 101;
constexpr WORD PROBLEM_ID = 102;

// The classes of a dialog template's items by their atoms.
constexpr WORD BUTTON_CLASS = 0x0080;
constexpr WORD EDIT_CLASS = 0x0081;
constexpr WORD STATIC_CLASS = 0x0082;

// In dialog units; wide enough for a problem line that names a 64-bit offset in both forms.
constexpr short WIDTH = 260;
constexpr short HEIGHT = 68;
constexpr short MARGIN = 7;
constexpr short BUTTON_WIDTH = 50;
constexpr short BUTTON_HEIGHT = 14;

// A dialog template as DialogBoxIndirectParam reads it: WORDs, with each item on a DWORD
// boundary and every text in UTF-16 whatever the A or W form of the call.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, const std::wstring& title, WORD pointSize, const wchar_t* face) {
    AddDword(style);
    AddDword(0);          // extended style
    words_.push_back(0);  // the count of items, set as they are added
    AddPlace(0, 0, WIDTH, HEIGHT);
    words_.push_back(0);  // no menu
    words_.push_back(0);  // the system's dialog class
    AddText(title);
    words_.push_back(pointSize);
    AddText(face);
  }
  void AddItem(WORD classAtom, DWORD style, short x, short y, short cx, short cy, WORD id,
               const std::wstring& text) {
    if (words_.size() % 2 != 0) words_.push_back(0);
    AddDword(style | WS_CHILD | WS_VISIBLE);
    AddDword(0);
    AddPlace(x, y, cx, cy);
    words_.push_back(id);
    words_.push_back(0xFFFF);
    words_.push_back(classAtom);
    AddText(text);
    words_.push_back(0);  // no creation data
    ++words_[ITEM_COUNT_WORD];
  }
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  static constexpr std::size_t ITEM_COUNT_WORD = 4;
  void AddDword(DWORD value) {
    words_.push_back(LOWORD(value));
    words_.push_back(HIWORD(value));
  }
  void AddPlace(short x, short y, short cx, short cy) {
    for (short value : {x, y, cx, cy}) words_.push_back(static_cast<WORD>(value));
  }
  void AddText(const std::wstring& text) {
    for (wchar_t c : text) words_.push_back(static_cast<WORD>(c));
    words_.push_back(0);
  }
  // The vector's storage is aligned for WORD only; DWORD alignment of the whole block is what
  // the system wants, which the allocator's blocks give.
  std::vector<WORD> words_;
};

struct LineDialogState {
  const LineCheck* check;
  std::string accepted;
};

std::string ControlText(HWND control) {
  const int length = GetWindowTextLengthA(control);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  const int copied = GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
  text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
  return text;
}

void OnOk(HWND dialog, LineDialogState& state) {
  HWND box = GetDlgItem(dialog, BOX_ID);
  const std::string typed = ControlText(box);
  const std::string problem = (*state.check)(typed);
  if (problem.empty()) {
    state.accepted = typed;
    EndDialog(dialog, IDOK);
    return;
  }
  SetDlgItemTextA(dialog, PROBLEM_ID, problem.c_str());
  SetFocus(box);
  SendMessageA(box, EM_SETSEL, 0, -1);
}

INT_PTR HandleDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      SetFocus(GetDlgItem(dialog, BOX_ID));
      return FALSE;  // the focus is set
    case WM_COMMAND: {
      auto* state = reinterpret_cast<LineDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
      if (state == nullptr) return FALSE;
      // Enter gives IDOK (the default button); Esc and the close box give IDCANCEL.
      if (LOWORD(wParam) == IDOK) {
        OnOk(dialog, *state);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    }
    default:
      return FALSE;
  }
}

INT_PTR CALLBACK LineDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // A check that throws (memory ran out) leaves the dialog open as it was.
  return ContainExceptions<INT_PTR>(
      TRUE, [&] { return HandleDialogMessage(dialog, message, wParam, lParam); });
}

}  // namespace

std::optional<std::string> ShowLineDialog(const std::string& title, const std::string& prompt,
                                          const LineCheck& check) {
  try {
    DialogTemplate form(DS_MODALFRAME | DS_SETFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
                        WideOf(title, PROCESS_CODE_PAGE), 8, L"MS Shell Dlg");
    constexpr short INNER_WIDTH = WIDTH - 2 * MARGIN;
    form.AddItem(STATIC_CLASS, SS_LEFT | SS_NOPREFIX, MARGIN, MARGIN, INNER_WIDTH, 9, PROMPT_ID,
                 WideOf(prompt, PROCESS_CODE_PAGE));
    form.AddItem(EDIT_CLASS, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, MARGIN, 18, INNER_WIDTH, 13,
                 BOX_ID, L"");
    form.AddItem(STATIC_CLASS, SS_LEFTNOWORDWRAP | SS_NOPREFIX, MARGIN, 34, INNER_WIDTH, 9,
                 PROBLEM_ID, L"");
    constexpr short BUTTON_Y = HEIGHT - MARGIN - BUTTON_HEIGHT;
    form.AddItem(BUTTON_CLASS, BS_DEFPUSHBUTTON | WS_TABSTOP, WIDTH - MARGIN - 2 * BUTTON_WIDTH - 4,
                 BUTTON_Y, BUTTON_WIDTH, BUTTON_HEIGHT, IDOK, L"OK");
    form.AddItem(BUTTON_CLASS, BS_PUSHBUTTON | WS_TABSTOP, WIDTH - MARGIN - BUTTON_WIDTH, BUTTON_Y,
                 BUTTON_WIDTH, BUTTON_HEIGHT, IDCANCEL, L"Cancel");
    LineDialogState state{&check, {}};
    const INT_PTR result =
        DialogBoxIndirectParamA(GetModuleHandleA(nullptr), form.Get(), FirstFrameworkWindow(),
                                LineDialogProc, reinterpret_cast<LPARAM>(&state));
    if (result != IDOK) return std::nullopt;
    return state.accepted;
  } catch (...) {
    // Called from the event loop, which cannot take an exception: a failure reads as a cancel.
    return std::nullopt;
  }
}
