#pragma once

#include <windows.h>
#include <richedit.h>

#include <string>

// An EM_SETCHARFORMAT as it was sent.
struct SentCharFormat {
  WPARAM scope = 0;
  CHARFORMATA format{};
};

// The GUI tests' one MainWindow, made and hooked the way start-up makes it, before the first test
// and released after the last. What the controls showed right after they were made is kept here,
// because the tests that follow change it.
struct FirstLook {
  bool hexPaneVisibleWhenMade = true;
  bool charPaneVisibleWhenMade = true;
  std::string positionLabelText;
  int offsetListRows = -1;
  std::string hexPaneText;
  std::string charPaneText;
  std::string statusText;
  bool richEditLoaded = false;
  // CharPane's character format once the pane settings are made (EM_GETCHARFORMAT, SCF_SELECTION).
  std::string charPaneFace;
  DWORD charPaneEffects = ~0u;
  // The EM_SETCHARFORMAT messages sent to CharPane while the window was made, and the last one.
  int charPaneFormatsSent = 0;
  SentCharFormat charPaneFormatSent;
};
const FirstLook& FirstLookAtWindow();

// Puts the viewer back to its state after start-up: no document, the panes and list empty, the
// focus on OffsetList, which is also focusedPane.
void ResetShell();
