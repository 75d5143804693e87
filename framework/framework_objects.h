#pragma once

#include <windows.h>

#include <new>
#include <string>
#include <vector>

#include "framework/key_table.h"

// What the framework holds on behalf of the program until ReleaseFramework. Only the framework's
// own files use this.

struct FrameworkWindow {
  HWND window = nullptr;
  std::string className;
  HWND focusBeforeDeactivation = nullptr;  // given back when the window is activated again
};

// The controls over which the wheel steps, the commands of its notches, and the part of a notch
// that finer steps have added up to so far (signed, as the wheel's delta).
struct WheelCommands {
  std::vector<HWND> controls;
  WORD towardsUserCommand = 0;
  WORD awayFromUserCommand = 0;
  int pendingDelta = 0;
};

struct FrameworkObjects {
  std::vector<FrameworkWindow> windows;  // top-level windows; destroying one destroys its children
  std::vector<HWND> toolbars;
  std::vector<HWND> statusBars;
  std::vector<HFONT> fonts;
  std::vector<HMODULE> libraries;
  HACCEL keyTable = nullptr;            // Tab, Shift+Tab and programKeys
  std::vector<ProgramKey> programKeys;  // as the program added them
  WheelCommands wheel;
  bool comInitialised = false;
  int windowsOpened = 0;  // numbers the window classes: "WindowClass_0" for the first window
};

FrameworkObjects& HeldObjects();

// Puts `object`, just made, on the framework's list `held`, so that ReleaseFramework frees it.
// When even that fails (memory ran out), `release` frees it at once and false is returned: what
// the framework hands out is always on its lists.
template <typename Object, typename Release>
bool HoldOrRelease(std::vector<Object>& held, const Object& object, Release release) {
  try {
    held.push_back(object);
    return true;
  } catch (const std::bad_alloc&) {
    release();
    return false;
  }
}

// The framework's record of a window it opened, or null.
FrameworkWindow* FindFrameworkWindow(HWND window);
// The first window the framework opened that still exists, or null: the owner of its dialogs.
HWND FirstFrameworkWindow();
