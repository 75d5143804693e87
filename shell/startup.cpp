// Start-up, in the order the controls and the state depend on each other.
#include "shell/startup.h"

#include <windows.h>
#include <shellapi.h>

#include "core/paging.h"
#include "framework/dialogs.h"
#include "framework/framework.h"
#include "shell/main_keys.h"
#include "shell/main_window.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"

namespace {

void SetPaneColors() {
  viewerState.paneColors[0] = PANE_COLORS[0];
  viewerState.paneColors[1] = PANE_COLORS[1];
}

// The window or a pane could not be made. The box goes up without an owner (the framework would
// give it the half-made window), then everything made so far is released.
void ReportNoWindow() {
  MessageBoxA(nullptr, "Couldn't create the main window", "Error", MB_OK | MB_ICONERROR);
  ReleaseFramework();
}

}  // namespace

void ShowFirstArgument(const std::string& firstArgument) {
  viewerState.currentPath = firstArgument;
  if (!ShowFileIfExists(firstArgument)) viewerState.currentPath = ProgramDirectory();
}

bool StartUp(const std::string& firstArgument) {
  // Without the common controls there is no toolbar and no status bar, which the window copes
  // with; the program goes on.
  InitFramework();
  SetPaneColors();
  if (!LoadRichEditLibrary()) {
    // No window exists yet, so the box has no owner.
    ShowMessageBox("Error", "Couldn't load RICHED20.DLL", MB_ICONERROR);
    ReleaseFramework();
    return false;
  }
  CreateMainWindow();
  if (MainWindow == nullptr || HexPane == nullptr || CharPane == nullptr) {
    ReportNoWindow();
    return false;
  }
  // Without its keys the viewer still has its buttons: the result is not looked at.
  GiveMainWindowItsKeys();
  // The hooks go in before the panes show, so that no click reaches a pane unsynchronised.
  InstallPaneHooks();
  SetFocus(OffsetList);
  viewerState.focusedPane = OffsetList;
  ShowFirstArgument(firstArgument);
  DragAcceptFiles(MainWindow, TRUE);
  return true;
}
