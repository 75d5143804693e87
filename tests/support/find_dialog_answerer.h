#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

// Answering Find's windows as a user would, from a timer of the test's own thread that their
// modal loops (and the search's pump) dispatch: the Find dialog step by step, each "Can't find"
// box with OK, and the search's progress window with Cancel, Esc or not at all.

// What the user does in the Find dialog once it is up: the text, the two check boxes and the item
// of the encoding list (-1: left as the dialog shows it), then a button.
struct FindDialogStep {
  std::wstring text;
  bool hex = false;
  bool matchCase = false;
  int button = IDOK;
  int encoding = -1;
};

enum class ProgressAnswer { NONE, CANCEL_BUTTON, ESCAPE };

// What the test saw of the dialog, the message boxes and the progress window.
struct FindDialogSeen {
  int dialogs = 0;
  std::wstring firstText;  // the edit box as the dialog first showed it
  bool firstHex = false;
  bool firstMatchCase = false;
  bool editHadFocus = false;
  bool ownerDisabled = false;
  HWND owner = nullptr;
  std::string defaultButton;
  std::vector<std::string> errors;    // the dialog's error line after each step it refused
  std::vector<std::string> messages;  // the text of each message box titled "Find"
  std::vector<std::string> progress;  // the progress window's text at each tick it was up
  int stepsLeft = 0;                  // the steps no dialog came to take
};

void StartAnsweringFind(std::vector<FindDialogStep> steps, ProgressAnswer progress);
FindDialogSeen StopAnsweringFind();

// Runs `action` with the dialog answered by `steps` (Cancel once they are used up) and the
// progress window by `progress`.
template <typename Action>
FindDialogSeen AnswerFind(std::vector<FindDialogStep> steps, Action action,
                          ProgressAnswer progress = ProgressAnswer::NONE) {
  StartAnsweringFind(std::move(steps), progress);
  action();
  return StopAnsweringFind();
}
