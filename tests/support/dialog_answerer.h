#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Answering the system's modal dialogs the way a user would, from a timer of the test's own thread
// that the dialog's modal loop dispatches: the explorer-style Open dialog once its file name box
// holds the answer, and message boxes.

// What a test saw of a modal dialog or message box it answered.
struct DialogSeen {
  bool seen = false;
  HWND owner = nullptr;     // the dialog's owner window
  std::string fileNameBox;  // the open dialog's proposed name, as the dialog showed it
  std::string filter;       // the open dialog's file type box
  std::string text;         // the message box's text
  HICON icon = nullptr;     // the message box's icon
  int buttons = 0;          // the message box's buttons
  bool okButton = false;    // one of them is IDOK
  // The class of every other visible top-level window of the thread while the dialog was up.
  std::vector<std::string> otherWindows;
};

// Answers the next dialog captioned `title` that the thread shows while `action` runs: the open
// dialog gets `typed` in its file name box (the proposed name stays when `typed` is empty) and is
// confirmed, or is cancelled when `cancel`; a message box gets OK. Returns what was seen of it.
template <typename Action>
DialogSeen AnswerDialog(const std::string& title, const std::string& typed, bool cancel,
                        Action action);

// AnswerDialog for the open dialog with a wide name typed into its file name box, as a user types
// a name that the code page may not hold.
template <typename Action>
DialogSeen AnswerOpenDialogWide(const std::wstring& typed, Action action);

// The machinery behind AnswerDialog.
void StartAnswering(const std::string& title, const std::string& typed, bool cancel);
void StartAnsweringWide(const std::string& title, const std::wstring& typed);
DialogSeen StopAnswering();

template <typename Action>
DialogSeen AnswerDialog(const std::string& title, const std::string& typed, bool cancel,
                        Action action) {
  StartAnswering(title, typed, cancel);
  action();
  return StopAnswering();
}

template <typename Action>
DialogSeen AnswerOpenDialogWide(const std::wstring& typed, Action action) {
  StartAnsweringWide("Open", typed);
  action();
  return StopAnswering();
}
