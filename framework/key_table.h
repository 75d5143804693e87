#pragma once

#include <windows.h>

#include <span>

// The keys the framework's windows take before any control sees them: one accelerator table,
// translated by the event waits, with Tab and Shift+Tab (tab_keys.h) and the keys the program
// adds. A program key reaches the program as EVENT_MENU with its command id, as a toolbar click
// does; the key-down goes to no control, its key-up still does.

// A key of the program: the virtual key, the modifiers that must be held with it and no others
// (FSHIFT, FCONTROL, FALT, or 0), and the command id it is queued with. The id must not be one of
// the Tab commands.
struct ProgramKey {
  WORD virtualKey;
  BYTE modifiers;
  WORD commandId;
};

// Makes the table with Tab and Shift+Tab and the program's keys added so far; a table already made
// is kept. False when it cannot be made.
bool MakeKeyTable();
// Adds `keys` to the program's keys and makes the table anew with them. False, with the table and
// the program's keys as they were, when it cannot be made.
bool AddProgramKeys(std::span<const ProgramKey> keys);
// Whether `commandId` is the command of one of the program's keys.
bool IsProgramKeyCommand(WORD commandId);
// Translates `message` when it is a key of the table for a window of the framework or a control
// in one; true when it was taken (it must then not be dispatched).
bool TranslateKeyTable(const MSG& message);
