// The toolbar's items: their command ids, standard images, tooltips and the disabled ones.
#include "shell/main_toolbar.h"

#include <windows.h>
#include <commctrl.h>

#include "framework/toolbar.h"
#include "shell/command_ids.h"
#include "shell/shell_state.h"

namespace {

constexpr int SEPARATOR = 0;

struct ToolbarItem {
  int commandId;  // SEPARATOR for a separator
  int image;
  const char* tooltip;
  bool enabled;
};

// Left to right. Save as..., Cut and Paste have no handler and stay disabled.
constexpr ToolbarItem ITEMS[] = {
    {CMD_NEW, STD_FILENEW, "New", true},
    {CMD_OPEN, STD_FILEOPEN, "Open", true},
    {CMD_SAVE_AS, STD_FILESAVE, "Save as...", false},
    {CMD_CLOSE, STD_DELETE, "Close", true},
    {SEPARATOR, 0, nullptr, false},
    {CMD_BACK, STD_UNDO, "Back", true},
    {CMD_FORWARD, STD_REDOW, "Forward", true},
    {SEPARATOR, 0, nullptr, false},
    {CMD_CUT, STD_CUT, "Cut", false},
    {CMD_COPY, STD_COPY, "Copy", true},
    {CMD_PASTE, STD_PASTE, "Paste", false},
    {SEPARATOR, 0, nullptr, false},
    {CMD_ABOUT, STD_PROPERTIES, "About", true},
};

}  // namespace

void CreateMainToolbar() {
  Toolbar = MakeToolbar(MainWindow);
  if (Toolbar == nullptr) return;
  for (const ToolbarItem& item : ITEMS) {
    if (item.commandId == SEPARATOR) {
      AddSeparator(Toolbar);
      continue;
    }
    // Every button goes in enabled with its tooltip; the disabled ones are switched off after.
    AddStandardButton(Toolbar, item.commandId, item.image);
    SetButtonTooltip(Toolbar, item.commandId, item.tooltip);
    if (!item.enabled) DisableButton(Toolbar, item.commandId);
  }
}
