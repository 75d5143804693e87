// The open-file dialog and the message box.
#include "framework/dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "framework/framework_objects.h"

namespace {

// "name|pattern|..." as the dialog wants it: each '|' a terminating zero, and one more at the end.
std::vector<char> FilterText(const std::string& filter) {
  std::vector<char> text(filter.begin(), filter.end());
  std::replace(text.begin(), text.end(), '|', '\0');
  text.push_back('\0');
  text.push_back('\0');
  return text;
}

}  // namespace

OpenDialogStart OpenDialogStartOf(const std::string& initialPath) {
  const std::size_t lastBackslash = initialPath.rfind('\\');
  if (lastBackslash == std::string::npos) return {"", initialPath};
  return {initialPath.substr(0, lastBackslash + 1), initialPath.substr(lastBackslash + 1)};
}

std::string ShowOpenDialog(const std::string& title, const std::string& initialPath,
                           const std::string& filter) {
  try {
    const OpenDialogStart start = OpenDialogStartOf(initialPath);
    std::vector<char> fileName(32768, '\0');
    start.proposedName.copy(fileName.data(),
                            std::min(start.proposedName.size(), fileName.size() - 1));
    const std::vector<char> filterText = FilterText(filter);

    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = FirstFrameworkWindow();
    dialog.lpstrFilter = filterText.data();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = fileName.data();
    dialog.nMaxFile = static_cast<DWORD>(fileName.size());
    dialog.lpstrInitialDir = start.directory.empty() ? nullptr : start.directory.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameA(&dialog)) return "";
    return std::string(fileName.data());
  } catch (...) {
    // Called from the event loop, which cannot take an exception: a failure reads as a cancel.
    return "";
  }
}

int ShowMessageBox(const std::string& title, const std::string& text, UINT flags) {
  HWND window = FirstFrameworkWindow();
  HWND owner = window != nullptr && window == GetForegroundWindow() ? window : nullptr;
  return MessageBoxA(owner, text.c_str(), title.c_str(), MB_OK | flags);
}
