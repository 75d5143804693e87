#pragma once

// The Inspector: a window titled "Inspector" beside MainWindow, owned by it and not modal, whose
// text box names the selection of the pane the user worked in (its first and last byte and its
// length) and reads the bytes from its first byte on as numbers, dates and characters. The text
// can be selected and copied. It holds no file open. Ctrl+I (CMD_INSPECTOR), and in the Inspector
// Esc, Ctrl+I and its close box, close it; it hides, and opens again where it was.

// CMD_INSPECTOR: opens the Inspector, made and placed beside MainWindow the first time and where
// it was after that (moved onto the work area if that has changed), or closes it. Opening leaves
// the keyboard with MainWindow, so that the viewer goes on taking its keys.
void ToggleInspector();
void CloseInspector();
bool InspectorOpen();

// Writes the Inspector's text anew for the selection and the page as they are now, when it is
// open. Every change of the readout calls this, so that the two never name different bytes.
void ShowInspected();
