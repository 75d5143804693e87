#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>

// Files dropped on MainWindow.

// The ANSI path that names the drop's first file (AnsiPathOf), "" when it has none.
std::string FirstDroppedPath(HDROP drop);

// The handler of WM_DROPFILES: currentPath becomes the first file's path, which is shown when it
// names an existing file; the other files are ignored. The drop is finished (DragFinish) once,
// whatever happened.
void OnDrop(HDROP drop);
