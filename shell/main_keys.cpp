// The program's keys and the wheel, as commands of the event loop.
#include "shell/main_keys.h"

#include <windows.h>

#include "framework/key_table.h"
#include "framework/wheel.h"
#include "shell/command_ids.h"
#include "shell/shell_state.h"

namespace {

// Letters stand as virtual-key codes, so they must be capitals; F3's two rows differ only in
// FSHIFT.
constexpr ProgramKey MAIN_KEYS[] = {
    {VK_NEXT, 0, CMD_FORWARD},          {VK_PRIOR, 0, CMD_BACK},   {'O', FCONTROL, CMD_OPEN},
    {'G', FCONTROL, CMD_GO_TO},         {'F', FCONTROL, CMD_FIND}, {VK_F3, 0, CMD_FIND_NEXT},
    {VK_F3, FSHIFT, CMD_FIND_PREVIOUS}, {VK_F5, 0, CMD_REFRESH},   {'I', FCONTROL, CMD_INSPECTOR},
};

}  // namespace

// Call once the three columns exist, since their handles are read here. Both steps run before the
// results are joined, so a failed key table does not keep the wheel from being set.
bool GiveMainWindowItsKeys() {
  const bool keysAdded = AddProgramKeys(MAIN_KEYS);
  const HWND columns[] = {OffsetList, HexPane, CharPane};
  const bool wheelSet = SetWheelCommands(columns, CMD_FORWARD, CMD_BACK);
  return keysAdded && wheelSet;
}
