// The pane the user worked in.
#include "shell/worked_pane.h"

#include "shell/shell_state.h"

bool PaneHadFocus() {
  return viewerState.focusedPane == HexPane || viewerState.focusedPane == CharPane;
}

HWND WorkedPane() { return viewerState.focusedPane == CharPane ? CharPane : HexPane; }
