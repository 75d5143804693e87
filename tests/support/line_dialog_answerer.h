#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Answering the Go to dialog as a user would, from a thread timer that the dialog's modal loop
// dispatches: one step a tick, each typing a text into the edit box and then pressing Enter,
// pressing Esc, or clicking Cancel, and noting the problem line the step left.

enum class LineDialogKey { ENTER, ESCAPE, CANCEL_BUTTON };

struct LineDialogStep {
  std::string typed;
  LineDialogKey key;
};

// What a test saw of the dialog.
struct LineDialogSeen {
  bool seen = false;
  HWND owner = nullptr;
  bool ownerEnabled = true;          // MainWindow takes no input while the dialog is up
  bool focusInBox = false;           // at the first tick
  int editBoxes = 0;                 // the dialog's Edit children
  int defaultButton = 0;             // the id DM_GETDEFID names
  std::vector<std::string> buttons;  // the button texts, in child order
  std::string prompt;                // the first static text
  // After each step that left the dialog open: the problem line, and whether the box's text was
  // selected whole for typing over.
  std::vector<std::string> problems;
  std::vector<bool> textSelected;
  int stepsTaken = 0;
  bool closed = false;  // the dialog went after the last step taken
  // The problem line's text drawn in its own font fits inside it, for every problem seen.
  bool problemsFit = true;
};

void StartAnsweringLineDialog(const std::string& title, const std::vector<LineDialogStep>& steps);
LineDialogSeen StopAnsweringLineDialog();

template <typename Action>
LineDialogSeen AnswerLineDialog(const std::string& title, const std::vector<LineDialogStep>& steps,
                                Action action) {
  StartAnsweringLineDialog(title, steps);
  action();
  return StopAnsweringLineDialog();
}
