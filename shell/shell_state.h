#pragma once

#include <windows.h>

#include <optional>

#include "core/paging.h"
#include "core/viewer_state.h"
#include "shell/find_choices.h"
#include "shell/window_layout.h"

// The shell's globals: the one viewer record and every handle the window is made of. One of each,
// set by start-up and CreateMainWindow, held until exit. The core gets viewerState by reference.

extern ViewerState viewerState;

extern HWND MainWindow;
extern HWND OffsetList;
extern HWND HexPane;
extern HWND CharPane;
extern HWND PositionLabel;
extern HWND Toolbar;    // null when the toolbar could not be made
extern HWND StatusBar;  // null when the status bar could not be made
extern HFONT OffsetListFont;

// The bytes of the page on the screen, as its read delivered them: the Inspector takes its bytes
// from here while the page holds them.
extern PageBuffer shownPage;

// The Inspector and its text box, once it has been opened the first time; null before.
extern HWND InspectorWindow;
extern HWND InspectorTextBox;

// Where CreateMainWindow placed the controls, from the metrics it measured.
extern WindowLayout mainWindowLayout;

// "RICHED20.DLL", from LoadRichEditLibrary until FreeRichEditLibrary.
extern HMODULE richEditLibrary;

// The next byte StreamRtf's transfer block hands out and the end of its text; meaningful only while
// one EM_STREAMIN runs.
extern const unsigned char* streamCursor;
extern const unsigned char* streamEnd;

// The panes' own window procedures, saved when PaneHookProc is put in front of them.
extern WNDPROC savedHexProc;
extern WNDPROC savedCharProc;

// What Find looked for last, while the program runs: the Find dialog starts from it, F3 and
// Shift+F3 look for it again. Nothing until the first Find.
extern std::optional<FindChoices> lastFind;
