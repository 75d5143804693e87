#pragma once

#include <windows.h>

#include <cstdint>

// Keeping the two panes, OffsetList's row and PositionLabel in step with a pane's selection.

// Mirrors the selection of `control` (HexPane, CharPane, or OffsetList before either pane has
// held the focus) into the other pane, selects the row of its end's line and rewrites
// PositionLabel, then the Inspector's text when it is open. Allocates nothing but that text, which
// runs last and shows nothing when memory runs out.
void SyncSelection(HWND control);

// Only the last step of SyncSelection: PositionLabel as a sync of `control` would write it, the
// panes and OffsetList left as they are.
void ShowSyncedPosition(HWND control);

// Puts the caret on byte `byteInPage` (0 to PAGE_SIZE - 1) of the page shown, as a click on it
// would: in front of it in WorkedPane(), then SyncSelection from there, which mirrors it into the
// other pane, marks its line and names it in PositionLabel.
void PutCaretOnByte(int byteInPage);

// The bytes a pane's selection covers, as the mirroring into the other pane reads them: the first
// one's offset in the file and how many (0 for a caret, or a selection within one hex cell).
// `selected` says whether the pane holds a selection at all, not only a caret.
struct PaneBytes {
  std::int64_t first = 0;
  std::int64_t length = 0;
  bool selected = false;
};
PaneBytes SelectedBytesOf(HWND pane);

// A drag under way in a pane (its left button held, the mouse captured there) ends where it
// stands, as the button's release there would end it: the hook mirrors the selection it made.
// Nothing else has a drag to end.
void EndPaneDrag();

// The window procedure put in front of both panes: runs SyncSelection for the pane on
// WM_NCLBUTTONUP, WM_NCRBUTTONUP, WM_KEYDOWN, WM_KEYUP and WM_LBUTTONUP before the pane's own
// procedure handles them, and passes every message on.
LRESULT CALLBACK PaneHookProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Start-up's hook step: saves HexPane's procedure in savedHexProc, puts PaneHookProc in front of
// it and shows the pane; then the same for CharPane with savedCharProc.
void InstallPaneHooks();
