// Find's answerer: a thread timer that finds the dialog, the message box and the progress window
// by their captions.
#include "tests/support/find_dialog_answerer.h"

#include "shell/find_dialog_ids.h"
#include "tests/support/gui_support.h"

namespace {

// A thread timer's callback shares this record with the start and stop functions: starting fills
// in the steps, each tick notes what is on screen and posts an answer, and stopping hands back
// what was seen. There is one record, so one run at a time, and the timer fires only while the
// thread dispatches messages.
struct FindAnswering {
  std::deque<FindDialogStep> steps;
  ProgressAnswer progressAnswer = ProgressAnswer::NONE;
  bool stepTaken = false;  // a step waits for the dialog's answer
  UINT_PTR timer = 0;
  FindDialogSeen seen;
};
FindAnswering answering;

// Holds at most 511 characters; a longer text comes back cut.
std::wstring WideText(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

// Passes over a message box's icon, which is a Static too, so that the message itself is found.
std::string TextOfFirstStatic(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassName(child) == "Static" &&
        (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) {
      return WindowText(child);
    }
  }
  return "";
}

// Must run before a step changes the controls. A later dialog overwrites these fields; only the
// count adds up.
void NoteNewDialog(HWND dialog) {
  FindDialogSeen& seen = answering.seen;
  HWND edit = GetDlgItem(dialog, ID_FIND_TEXT);
  ++seen.dialogs;
  seen.firstText = WideText(edit);
  seen.firstHex = IsDlgButtonChecked(dialog, ID_FIND_HEX) == BST_CHECKED;
  seen.firstMatchCase = IsDlgButtonChecked(dialog, ID_FIND_MATCH_CASE) == BST_CHECKED;
  seen.editHadFocus = GetFocus() == edit;
  seen.owner = GetWindow(dialog, GW_OWNER);
  seen.ownerDisabled = seen.owner != nullptr && !IsWindowEnabled(seen.owner);
  const LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
  // The low word is a button's id only when the high word says there is a default.
  if (HIWORD(defaultId) == DC_HASDEFID) {
    seen.defaultButton = WindowText(GetDlgItem(dialog, LOWORD(defaultId)));
  }
}

// With two OK steps, the first tick notes the dialog and enters step one; if the dialog is still
// up at the next, its error is noted and step two goes in.
void AnswerFindDialog(HWND dialog) {
  if (answering.stepTaken) {
    // The dialog stayed after "Find next": it refused the text.
    answering.seen.errors.push_back(WindowText(GetDlgItem(dialog, ID_FIND_ERROR)));
    answering.stepTaken = false;
  } else {
    NoteNewDialog(dialog);
  }
  if (answering.steps.empty()) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return;
  }
  // Copied, since pop_front destroys the element.
  const FindDialogStep step = answering.steps.front();
  answering.steps.pop_front();
  SetWindowTextW(GetDlgItem(dialog, ID_FIND_TEXT), step.text.c_str());
  CheckDlgButton(dialog, ID_FIND_HEX, step.hex ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, ID_FIND_MATCH_CASE, step.matchCase ? BST_CHECKED : BST_UNCHECKED);
  if (step.encoding >= 0) {
    SendMessageA(GetDlgItem(dialog, ID_FIND_ENCODING), CB_SETCURSEL,
                 static_cast<WPARAM>(step.encoding), 0);
  }
  answering.stepTaken = step.button == IDOK;
  // Posted, so that this callback returns before the dialog acts on the button.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(step.button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, step.button)));
}

// Runs at each tick while the window is up, so one search can add several texts.
void AnswerProgress(HWND progress) {
  answering.seen.progress.push_back(WindowText(GetDlgItem(progress, ID_PROGRESS_TEXT)));
  if (answering.progressAnswer == ProgressAnswer::CANCEL_BUTTON) {
    PostMessageA(progress, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  } else if (answering.progressAnswer == ProgressAnswer::ESCAPE) {
    // Where the key goes while the pane keeps the focus.
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
  }
}

// Runs from the modal loops and the search's pump, which dispatch the thread's timer messages.
void CALLBACK FindAnswerTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (HWND find = DialogCaptioned("Find")) {
    // The dialog and its message box share a caption; only the dialog has the edit box.
    if (GetDlgItem(find, ID_FIND_TEXT) != nullptr) {
      AnswerFindDialog(find);
    } else {
      answering.seen.messages.push_back(TextOfFirstStatic(find));
      PostMessageA(find, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    return;
  }
  if (HWND progress = DialogCaptioned("Searching")) AnswerProgress(progress);
}

}  // namespace

void StartAnsweringFind(std::vector<FindDialogStep> steps, ProgressAnswer progress) {
  answering = FindAnswering{};
  answering.steps.assign(steps.begin(), steps.end());
  answering.progressAnswer = progress;
  // Without a window the system picks the timer's id, which KillTimer needs later.
  answering.timer = SetTimer(nullptr, 0, 30, FindAnswerTimer);
}

FindDialogSeen StopAnsweringFind() {
  KillTimer(nullptr, answering.timer);
  answering.timer = 0;
  answering.seen.stepsLeft = static_cast<int>(answering.steps.size());
  return answering.seen;
}
