// The shell's globals.
#include "shell/shell_state.h"

// Gives the shell's shared state its one storage; handles start null, so StartUp can tell when a
// window was not made.
ViewerState viewerState;

HWND MainWindow = nullptr;
HWND OffsetList = nullptr;
HWND HexPane = nullptr;
HWND CharPane = nullptr;
HWND PositionLabel = nullptr;
HWND Toolbar = nullptr;
HWND StatusBar = nullptr;
HFONT OffsetListFont = nullptr;

PageBuffer shownPage;

HWND InspectorWindow = nullptr;
HWND InspectorTextBox = nullptr;

WindowLayout mainWindowLayout;

HMODULE richEditLibrary = nullptr;

const unsigned char* streamCursor = nullptr;
const unsigned char* streamEnd = nullptr;

// Each must be filled before PaneHookProc goes in front of its pane, or messages fall through to
// DefWindowProcA.
WNDPROC savedHexProc = nullptr;
WNDPROC savedCharProc = nullptr;

std::optional<FindChoices> lastFind;
