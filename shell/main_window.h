#pragma once

// The main window and its controls.

// Loads "RICHED20.DLL", which provides the panes' window class "RichEdit20A"; false when it
// cannot be loaded. Called once, after viewerState.paneColors is set.
bool LoadRichEditLibrary();
// Frees the library LoadRichEditLibrary loaded; call only after both panes are destroyed.
void FreeRichEditLibrary();

// Makes MainWindow, OffsetList, the two hidden panes, PositionLabel, Toolbar and StatusBar, sets
// the shell handles, measures the controls, places them as the layout of those metrics has it
// (mainWindowLayout, shell/window_layout.h), and shows MainWindow at that size, centred.
void CreateMainWindow();

// Writes `text` into the status bar's single part; null counts as "". Nothing without a status bar.
void SetStatusText(const char* text);
