#pragma once

#include <windows.h>

#include <string>

// The system's modal dialogs, owned by the framework's window while it exists.

// Where the open-file dialog starts for `initialPath`, split at its last backslash: the directory
// with that backslash, so that a drive's root stays "C:\" (a bare "C:" would be the current folder
// of drive C), and the proposed name after it. Without a backslash, no directory and the whole
// text as the name.
struct OpenDialogStart {
  std::string directory;
  std::string proposedName;
};
OpenDialogStart OpenDialogStartOf(const std::string& initialPath);

// The system's Open dialog (GetOpenFileNameW), started where OpenDialogStartOf(initialPath) says;
// no directory leaves the choice to the dialog. `filter` holds "name|pattern" pairs separated by
// '|'. Returns the ANSI path that names the chosen file (AnsiPathOf), or "" when the user cancels,
// the dialog fails or the chosen name has no such path.
std::string ShowOpenDialog(const std::string& title, const std::string& initialPath,
                           const std::string& filter);

// MessageBoxA with the single OK button; `flags` carry the icon (MB_ICONINFORMATION,
// MB_ICONERROR). Owned by the framework's window when it is the foreground window. Returns the
// button pressed.
int ShowMessageBox(const std::string& title, const std::string& text, UINT flags);
// The same box with wide texts: what the user typed shows as typed, whatever the code page.
int ShowWideMessageBox(const std::wstring& title, const std::wstring& text, UINT flags);
