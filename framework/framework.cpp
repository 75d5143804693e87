// Setting the framework up and releasing what it holds.
#include "framework/framework.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "framework/event_queue.h"
#include "framework/framework_objects.h"
#include "framework/library.h"

bool InitFramework() {
  // Before anything loads a library: the current folder (a download folder, a share the file was
  // opened from) leaves the search path for every library loaded by a bare name from here on.
  KeepCurrentFolderOutOfLibrarySearch();
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_BAR_CLASSES | ICC_WIN95_CLASSES;
  const bool controlsReady = InitCommonControlsEx(&controls) != FALSE;
  // The open-file dialog's shell parts want COM on the thread. S_FALSE (already initialised)
  // also has to be balanced by CoUninitialize.
  FrameworkObjects& objects = HeldObjects();
  if (!objects.comInitialised) objects.comInitialised = SUCCEEDED(CoInitialize(nullptr));
  return controlsReady;
}

void ReleaseFramework() {
  FrameworkObjects& objects = HeldObjects();
  // Windows first: their children (the list drawing with a font of ours, the toolbar with its
  // images) go with them, so no control is left holding a deleted font.
  for (const FrameworkWindow& record : objects.windows) {
    if (IsWindow(record.window)) DestroyWindow(record.window);
  }
  HINSTANCE instance = GetModuleHandleA(nullptr);
  for (const FrameworkWindow& record : objects.windows) {
    UnregisterClassA(record.className.c_str(), instance);
  }
  objects.windows.clear();
  objects.toolbars.clear();
  objects.statusBars.clear();
  for (HFONT font : objects.fonts) DeleteObject(font);
  objects.fonts.clear();
  if (objects.keyTable != nullptr) DestroyAcceleratorTable(objects.keyTable);
  objects.keyTable = nullptr;
  objects.programKeys.clear();
  objects.wheel = WheelCommands{};
  for (HMODULE library : objects.libraries) FreeLibrary(library);
  objects.libraries.clear();
  DiscardEvents();
  if (objects.comInitialised) CoUninitialize();
  objects.comInitialised = false;
}
