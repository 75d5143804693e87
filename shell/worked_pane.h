#pragma once

#include <windows.h>

// The pane the user worked in, which every command that acts "where the user is" starts from.

// The pane that last held the keyboard focus (focusedPane), HexPane before either pane has had
// it. Its caret, or the end of its selection, is the byte PositionLabel names: a load leaves both
// carets on the page's first byte, and Go to puts its caret into HexPane without taking the
// focus from the offset column.
HWND WorkedPane();

// Whether either pane has held the keyboard focus yet: before that neither holds a selection of
// the user's.
bool PaneHadFocus();
