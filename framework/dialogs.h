#pragma once

#include <windows.h>

#include <string>

// The system's modal dialogs, owned by the framework's window while it exists.

// GetOpenFileNameA. `filter` holds "name|pattern" pairs separated by '|'. `initialPath` is split at
// its last backslash into the starting directory and the proposed name. Returns the chosen path,
// or "" when the user cancels or the dialog fails.
std::string ShowOpenDialog(const std::string& title, const std::string& initialPath,
                           const std::string& filter);

// MessageBoxA with the single OK button; `flags` carry the icon (MB_ICONINFORMATION,
// MB_ICONERROR). Owned by the framework's window when it is the foreground window. Returns the
// button pressed.
int ShowMessageBox(const std::string& title, const std::string& text, UINT flags);
