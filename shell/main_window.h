#pragma once

// The main window and its controls.

// Loads "RICHED20.DLL", which provides the panes' window class "RichEdit20A"; false when it
// cannot be loaded. Called once, after viewerState.paneColors is set.
bool LoadRichEditLibrary();
// Frees the library LoadRichEditLibrary loaded; call only after both panes are destroyed.
void FreeRichEditLibrary();

// Makes MainWindow (centred, shown at once, client area CLIENT_WIDTH x CLIENT_HEIGHT), OffsetList,
// the two hidden panes, PositionLabel, Toolbar and StatusBar at their places in
// shell/window_layout.h, and sets the shell handles.
void CreateMainWindow();

// Writes `text` into the status bar's single part; null counts as "". Nothing without a status bar.
void SetStatusText(const char* text);
