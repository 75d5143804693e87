// The Go to dialog's answerer: a thread timer that finds the dialog by its caption.
#include "tests/support/line_dialog_answerer.h"

#include "tests/support/gui_support.h"

namespace {

// Drives a modal dialog from a thread timer, with its state in the one global record, answering.
// StartAnsweringLineDialog clears the record and sets the timer; each tick finds the dialog, reads
// what the previous step led to, then takes the next step. Outcomes wait for a later tick because
// the posted input is handled only after the timer callback returns. StopAnsweringLineDialog ends
// the timer and hands back the notes. As the record is shared, one run must stop before another
// starts.
struct LineAnswering {
  std::string title;
  std::vector<LineDialogStep> steps;
  std::size_t next = 0;
  bool stepPending = false;  // a step was taken; its outcome is read at the next tick
  HWND dialog = nullptr;
  UINT_PTR timer = 0;
  LineDialogSeen seen;
};
LineAnswering answering;

// index counts down on children of the class only, as the class is compared first: with 1, the
// first match lowers it to 0 and the second is returned. The comparison ignores case.
HWND ChildOfClass(HWND dialog, const char* kind, int index = 0) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (lstrcmpiA(ClassName(child).c_str(), kind) == 0 && index-- == 0) return child;
  }
  return nullptr;
}

// The last static text: the problem line under the box.
HWND ProblemLine(HWND dialog) {
  HWND last = nullptr;
  for (HWND child = ChildOfClass(dialog, "Static"); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (lstrcmpiA(ClassName(child).c_str(), "Static") == 0) last = child;
  }
  return last;
}

void NoteDialog(HWND dialog) {
  LineDialogSeen& seen = answering.seen;
  seen.seen = true;
  seen.owner = GetWindow(dialog, GW_OWNER);
  seen.ownerEnabled = seen.owner != nullptr && IsWindowEnabled(seen.owner);
  HWND box = ChildOfClass(dialog, "Edit");
  seen.focusInBox = box != nullptr && GetFocus() == box;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const std::string kind = ClassName(child);
    if (lstrcmpiA(kind.c_str(), "Edit") == 0) ++seen.editBoxes;
    if (lstrcmpiA(kind.c_str(), "Button") == 0) seen.buttons.push_back(WindowText(child));
  }
  const LRESULT defId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
  // The high word tells whether there is a default button at all; without that flag the id is
  // noted as 0.
  seen.defaultButton = HIWORD(defId) == DC_HASDEFID ? LOWORD(defId) : 0;
  seen.prompt = WindowText(ChildOfClass(dialog, "Static"));
}

// Adds one entry to problems and one to textSelected, so the same index in both means the same
// step.
void NoteOutcome(HWND dialog) {
  HWND problem = ProblemLine(dialog);
  const std::string text = WindowText(problem);
  answering.seen.problems.push_back(text);
  HWND box = ChildOfClass(dialog, "Edit");
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // The selection's end is exclusive: "12" selected whole reads 0 and 2. An empty box with the
  // focus counts as selected too.
  answering.seen.textSelected.push_back(start == 0 && end == WindowText(box).size() &&
                                        GetFocus() == box);
  RECT inside{};
  GetClientRect(problem, &inside);
  HDC dc = GetDC(problem);
  // A fresh device context has the system font, so the control's own must be selected for the
  // width to be the drawn one. The old font goes back before the release.
  HGDIOBJ before =
      SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(problem, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, before);
  ReleaseDC(problem, dc);
  // Only ever cleared, so one problem that is too wide marks the whole run.
  if (size.cx > inside.right) answering.seen.problemsFit = false;
}

void TakeStep(HWND dialog, const LineDialogStep& step) {
  HWND box = ChildOfClass(dialog, "Edit");
  SetWindowTextA(box, step.typed.c_str());
  SetFocus(box);
  switch (step.key) {
    case LineDialogKey::ENTER:
      // Posted rather than sent, because the dialog's modal loop turns Enter and Esc into button
      // commands as it takes them from the queue; a sent key would go straight to the box.
      PostMessageA(box, WM_KEYDOWN, VK_RETURN, 1);
      PostMessageA(box, WM_KEYUP, VK_RETURN, 0xC0000001);
      break;
    case LineDialogKey::ESCAPE:
      PostMessageA(box, WM_KEYDOWN, VK_ESCAPE, 1);
      PostMessageA(box, WM_KEYUP, VK_ESCAPE, 0xC0000001);
      break;
    case LineDialogKey::CANCEL_BUTTON:
      PostMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
      break;
  }
}

// Runs from the dialog's own modal loop, which dispatches the thread's timer messages.
void CALLBACK LineAnswerTimer(HWND, UINT, UINT_PTR, DWORD) {
  HWND dialog = DialogCaptioned(answering.title);
  if (answering.stepPending) {
    answering.stepPending = false;
    if (dialog == nullptr) {
      answering.seen.closed = true;
      return;
    }
    NoteOutcome(dialog);
  }
  // The dialog may not be up yet; such ticks use up no step.
  if (dialog == nullptr) return;
  if (!answering.seen.seen) NoteDialog(dialog);
  // With two steps, the first tick that finds the dialog takes step 0, the next reads its outcome
  // and takes step 1, and the third reads that and arrives here if the dialog is still open.
  if (answering.next >= answering.steps.size()) {
    // Out of steps with the dialog still up: close it, so that the test goes on.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return;
  }
  TakeStep(dialog, answering.steps[answering.next++]);
  ++answering.seen.stepsTaken;
  answering.stepPending = true;
}

}  // namespace

void StartAnsweringLineDialog(const std::string& title, const std::vector<LineDialogStep>& steps) {
  answering = LineAnswering{};
  answering.title = title;
  answering.steps = steps;
  // Without a window the system picks the timer's id, which must be kept for KillTimer.
  answering.timer = SetTimer(nullptr, 0, 60, LineAnswerTimer);
}

LineDialogSeen StopAnsweringLineDialog() {
  KillTimer(nullptr, answering.timer);
  answering.timer = 0;
  // A last step that closed the dialog: no tick came to see it go.
  if (answering.stepPending) answering.seen.closed = true;
  return answering.seen;
}
