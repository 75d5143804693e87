#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The helpers every GUI test shares: reading controls back, temporary directories, the dialog
// answerer, the label's expected readout.
#include "tests/support/dialog_answerer.h"
#include "tests/support/expected_readout.h"
#include "tests/support/gui_support.h"
#include "tests/support/temp_dir.h"

// The in-process tests' means: the program started once as orvane.exe starts it (without the
// loop), events fed through the framework's queue into HandleEvent as MainLoop feeds them, real
// files, real drops, the real clipboard.

// Start-up with no argument, once for the whole binary; false when it failed.
bool ProgramStarted();

// Back to the state right after start-up: New, the focus on OffsetList (which is then
// focusedPane), the label's first text, nothing looked for by Find.
void ResetProgram();

// Takes events as MainLoop does and handles each, until one with `code` has been handled.
void HandleEventsUntil(int code);
// A click on a toolbar button: EVENT_MENU with `id`, through the queue and HandleEvent.
void RunCommandEvent(int id);
// An event that no handler acts on; only the focus tracking runs for it.
void RunIgnoredEvent();
// Gives `control` the keyboard focus, then lets one ignored event note it.
void FocusAndTrack(HWND control);

// Keys as the thread receives them from the keyboard.
namespace programkeys {

// The modifiers of a key as the tests name them.
constexpr BYTE NONE = 0;
constexpr BYTE SHIFT = 1;
constexpr BYTE CTRL = 2;

// A key pressed and released where the focus is (MainWindow when no control has it), with exactly
// `modifiers` held, each message taken as MainLoop takes it. Each is posted once the one before
// has been handled: a dialog that the key-down opens runs a modal loop of its own, which would
// take what was posted behind it.
void PressKey(WORD key, BYTE modifiers);
// The same, both messages posted to `target` wherever the focus is.
void PressKeyIn(HWND target, WORD key, BYTE modifiers);

// Only the key-down: what a key of the table takes before any control, so that a control that
// got it anyway would show it; and what opens a dialog, whose own loop would take a key-up.
void PressKeyDown(WORD key, BYTE modifiers);

}  // namespace programkeys

// The three ways a path reaches the load: start-up's first argument, Open with the path typed into
// the dialog, a drop of the path on MainWindow.
struct LoadRoute {
  const char* name;
  void (*nameTheFile)(const std::string& path);
};
extern const LoadRoute LOAD_ROUTES[3];

std::string PaneSelectionText(HWND pane);  // "start end"

std::string ClipboardText();
void SetClipboardText(const std::string& text);

// `lines` lines of the tests' BYTES_PER_LINE bytes of readable text that tells its lines apart:
// line i reads "%05d" of i, then letters from "a" on ("abcdefghijk" in a line of 16).
std::string LineText(std::size_t lines);
