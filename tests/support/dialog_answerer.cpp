// The dialog answerer: a thread timer that finds the dialog by its caption and answers it.
#include "tests/support/dialog_answerer.h"

#include "tests/support/gui_support.h"

namespace {

// The explorer-style dialog's file name box (a ComboBoxEx32) and its file type box.
constexpr int FILE_NAME_BOX_ID = 0x47C;
constexpr int FILE_TYPE_BOX_ID = 0x470;

std::wstring WideWindowText(HWND window) {
  std::wstring text(32768, L'\0');
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return text;
}

}  // namespace

namespace {

struct Answering {
  std::string title;
  std::string typed;
  std::wstring typedWide;  // typed instead of `typed` when not empty
  bool cancel = false;
  bool confirming = false;  // the dialog handles the confirmation, within this thread's timer
  UINT_PTR timer = 0;
  DialogSeen seen;
};
Answering answering;

BOOL CALLBACK FindEdit(HWND window, LPARAM data) {
  char className[64] = {};
  GetClassNameA(window, className, sizeof(className));
  if (lstrcmpiA(className, "Edit") != 0) return TRUE;
  *reinterpret_cast<HWND*>(data) = window;
  return FALSE;
}

BOOL CALLBACK NoteOtherWindow(HWND window, LPARAM dialog) {
  if (window != reinterpret_cast<HWND>(dialog) && IsWindowVisible(window)) {
    answering.seen.otherWindows.push_back(ClassName(window));
  }
  return TRUE;
}

void NoteOtherWindows(HWND dialog) {
  answering.seen.owner = GetWindow(dialog, GW_OWNER);
  answering.seen.otherWindows.clear();
  EnumThreadWindows(GetCurrentThreadId(), NoteOtherWindow, reinterpret_cast<LPARAM>(dialog));
}

void AnswerOpenDialog(HWND dialog) {
  HWND nameBox = GetDlgItem(dialog, FILE_NAME_BOX_ID);
  HWND edit = nullptr;
  if (nameBox != nullptr) EnumChildWindows(nameBox, FindEdit, reinterpret_cast<LPARAM>(&edit));
  HWND open = GetDlgItem(dialog, IDOK);
  if (edit == nullptr || open == nullptr || !IsWindowEnabled(edit)) return;
  if (!answering.seen.seen) {
    answering.seen.seen = true;
    answering.seen.fileNameBox = WindowText(edit);
    answering.seen.filter = WindowText(GetDlgItem(dialog, FILE_TYPE_BOX_ID));
  }
  if (answering.cancel) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return;
  }
  // The answer is given once the name box holds it, as the dialog reads the box; a box that does
  // not take it yet is tried again at the next tick. Sent, not posted, so that nothing the dialog
  // still has queued can change the box between the reading and the confirmation.
  if (!answering.typedWide.empty()) {
    SetWindowTextW(edit, answering.typedWide.c_str());
    if (WideWindowText(nameBox) != answering.typedWide) return;
  } else if (!answering.typed.empty()) {
    SetWindowTextA(edit, answering.typed.c_str());
    if (WindowText(nameBox) != answering.typed) return;
  }
  answering.confirming = true;
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(open));
  answering.confirming = false;
}

void AnswerMessageBox(HWND box) {
  answering.seen.seen = true;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const std::string kind = ClassName(child);
    if (lstrcmpiA(kind.c_str(), "Button") == 0) {
      ++answering.seen.buttons;
      if (GetDlgCtrlID(child) == IDOK) answering.seen.okButton = true;
      continue;
    }
    if (lstrcmpiA(kind.c_str(), "Static") != 0) continue;
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      answering.seen.icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
    } else if (answering.seen.text.empty()) {
      answering.seen.text = WindowText(child);
    }
  }
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

// Runs from the dialog's own modal loop, which dispatches the thread's timer messages.
void CALLBACK AnswerTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (answering.confirming) return;
  HWND dialog = DialogCaptioned(answering.title);
  if (dialog == nullptr) return;
  if (!answering.seen.seen) NoteOtherWindows(dialog);
  if (GetDlgItem(dialog, FILE_NAME_BOX_ID) != nullptr) {
    AnswerOpenDialog(dialog);
  } else if (!answering.seen.seen) {
    AnswerMessageBox(dialog);
  }
}

}  // namespace

void StartAnswering(const std::string& title, const std::string& typed, bool cancel) {
  answering.title = title;
  answering.typed = typed;
  answering.typedWide.clear();
  answering.cancel = cancel;
  answering.seen = DialogSeen{};
  answering.timer = SetTimer(nullptr, 0, 100, AnswerTimer);
}

void StartAnsweringWide(const std::string& title, const std::wstring& typed) {
  StartAnswering(title, "", false);
  answering.typedWide = typed;
}

DialogSeen StopAnswering() {
  KillTimer(nullptr, answering.timer);
  answering.timer = 0;
  return answering.seen;
}
