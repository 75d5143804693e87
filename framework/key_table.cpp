// The accelerator table of the framework's windows: Tab, Shift+Tab and the program's keys.
#include "framework/key_table.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "framework/framework_objects.h"
#include "framework/tab_keys.h"

namespace {

// The whole table as CreateAcceleratorTableA takes it; FVIRTKEY on every entry, so that a key is
// named by its virtual key and its modifiers are compared with those held.
std::vector<ACCEL> TableEntries(const std::vector<ProgramKey>& programKeys) {
  std::vector<ACCEL> entries = {
      {FVIRTKEY, VK_TAB, TAB_KEY_NEXT},
      {FVIRTKEY | FSHIFT, VK_TAB, TAB_KEY_PREVIOUS},
  };
  for (const ProgramKey& key : programKeys) {
    const BYTE modifiers = key.modifiers & (FSHIFT | FCONTROL | FALT);
    entries.push_back(
        ACCEL{static_cast<BYTE>(FVIRTKEY | modifiers), key.virtualKey, key.commandId});
  }
  return entries;
}

// Null when it cannot be made.
HACCEL MakeTable(const std::vector<ProgramKey>& programKeys) {
  try {
    std::vector<ACCEL> entries = TableEntries(programKeys);
    return CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

bool MakeKeyTable() {
  FrameworkObjects& objects = HeldObjects();
  if (objects.keyTable != nullptr) return true;
  objects.keyTable = MakeTable(objects.programKeys);
  return objects.keyTable != nullptr;
}

bool AddProgramKeys(std::span<const ProgramKey> keys) {
  FrameworkObjects& objects = HeldObjects();
  try {
    std::vector<ProgramKey> programKeys = objects.programKeys;
    programKeys.insert(programKeys.end(), keys.begin(), keys.end());
    HACCEL table = MakeTable(programKeys);
    if (table == nullptr) return false;
    if (objects.keyTable != nullptr) DestroyAcceleratorTable(objects.keyTable);
    objects.keyTable = table;
    objects.programKeys = std::move(programKeys);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool IsProgramKeyCommand(WORD commandId) {
  const std::vector<ProgramKey>& keys = HeldObjects().programKeys;
  return std::any_of(keys.begin(), keys.end(),
                     [commandId](const ProgramKey& key) { return key.commandId == commandId; });
}

bool TranslateKeyTable(const MSG& message) {
  HACCEL table = HeldObjects().keyTable;
  if (table == nullptr || message.hwnd == nullptr) return false;
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  if (FindFrameworkWindow(root) == nullptr) return false;
  MSG copy = message;
  return TranslateAcceleratorA(root, table, &copy) != 0;
}
