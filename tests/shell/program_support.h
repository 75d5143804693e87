#pragma once

#include <windows.h>

#include <string>
#include <vector>

// WindowText and ListRows, shared with the window tests.
#include "tests/support/gui_support.h"

// The in-process tests' means: the program started once as orvane.exe starts it (without the
// loop), events fed through the framework's queue into HandleEvent as MainLoop feeds them, real
// files, real drops, the real clipboard, and the system's dialogs answered from a timer.

// Start-up with no argument, once for the whole binary; false when it failed.
bool ProgramStarted();

// Back to the state right after start-up: New, the focus on OffsetList (which is then
// focusedPane), the label's first text.
void ResetProgram();

// Takes events as MainLoop does and handles each, until one with `code` has been handled.
void HandleEventsUntil(int code);
// A click on a toolbar button: EVENT_MENU with `id`, through the queue and HandleEvent.
void RunCommandEvent(int id);
// An event that no handler acts on; only the focus tracking runs for it.
void RunIgnoredEvent();
// Gives `control` the keyboard focus, then lets one ignored event note it.
void FocusAndTrack(HWND control);

std::string PaneSelectionText(HWND pane);  // "start end"

std::string ClipboardText();
void SetClipboardText(const std::string& text);

// A file in a fresh directory under the temporary directory, removed with the directory.
class TestDirectory {
 public:
  TestDirectory();
  ~TestDirectory();
  TestDirectory(const TestDirectory&) = delete;
  TestDirectory& operator=(const TestDirectory&) = delete;
  const std::string& Path() const { return path_; }  // with its trailing backslash
  std::string AddFile(const std::string& name, const std::string& bytes);

 private:
  std::string path_;
  std::vector<std::string> files_;
};

// `length` bytes of readable text that tells its lines apart: line i reads "%05d" of i, then
// "abcdefghijk".
std::string LineText(std::size_t lines);

// What a test saw of a modal dialog or message box it answered.
struct DialogSeen {
  bool seen = false;
  std::string fileNameBox;  // the open dialog's proposed name, as the dialog showed it
  std::string filter;       // the open dialog's file type box
  std::string text;         // the message box's text
  HICON icon = nullptr;     // the message box's icon
};

// Answers the next dialog captioned `title` that the thread shows: types `typed` into the open
// dialog's file name box and confirms, or cancels it when `cancel`; a message box gets OK.
// Runs `action` (which shows the dialog) and returns what was seen of the dialog.
template <typename Action>
DialogSeen AnswerDialog(const std::string& title, const std::string& typed, bool cancel,
                        Action action);

// The machinery behind AnswerDialog.
void StartAnswering(const std::string& title, const std::string& typed, bool cancel);
DialogSeen StopAnswering();

template <typename Action>
DialogSeen AnswerDialog(const std::string& title, const std::string& typed, bool cancel,
                        Action action) {
  StartAnswering(title, typed, cancel);
  action();
  return StopAnswering();
}
