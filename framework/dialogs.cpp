// The open-file dialog and the message box.
#include "framework/dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "base/ansi_path.h"
#include "base/path_separator.h"
#include "framework/framework_objects.h"

namespace {

// "name|pattern|..." as the dialog wants it: each '|' a terminating zero, and one more at the end.
std::vector<wchar_t> FilterText(const std::string& filter) {
  const std::wstring wide = WideOf(filter, PROCESS_CODE_PAGE);
  std::vector<wchar_t> text(wide.begin(), wide.end());
  std::replace(text.begin(), text.end(), L'|', L'\0');
  text.push_back(L'\0');
  text.push_back(L'\0');
  return text;
}

}  // namespace

OpenDialogStart OpenDialogStartOf(const std::string& initialPath) {
  const std::size_t lastBackslash = LastSeparatorOf(initialPath, "\\");
  if (lastBackslash == std::string::npos) return {"", initialPath};
  return {initialPath.substr(0, lastBackslash + 1), initialPath.substr(lastBackslash + 1)};
}

std::string ShowOpenDialog(const std::string& title, const std::string& initialPath,
                           const std::string& filter) {
  try {
    // The wide dialog: the ANSI one hands back the system's best-fit conversion of the chosen
    // name, a look-alike that can name another file. It starts from the wide forms of the ANSI
    // start, and its answer is converted once (AnsiPathOf).
    const OpenDialogStart start = OpenDialogStartOf(initialPath);
    const std::wstring directory = WideOf(start.directory, PROCESS_CODE_PAGE);
    const std::wstring proposedName = WideOf(start.proposedName, PROCESS_CODE_PAGE);
    const std::wstring wideTitle = WideOf(title, PROCESS_CODE_PAGE);
    std::vector<wchar_t> fileName(32768, L'\0');
    proposedName.copy(fileName.data(), std::min(proposedName.size(), fileName.size() - 1));
    const std::vector<wchar_t> filterText = FilterText(filter);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = FirstFrameworkWindow();
    dialog.lpstrFilter = filterText.data();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = fileName.data();
    dialog.nMaxFile = static_cast<DWORD>(fileName.size());
    dialog.lpstrInitialDir = directory.empty() ? nullptr : directory.c_str();
    dialog.lpstrTitle = wideTitle.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&dialog)) return "";
    return AnsiPathOf(std::wstring(fileName.data()));
  } catch (...) {
    // Called from the event loop, which cannot take an exception: a failure reads as a cancel.
    return "";
  }
}

namespace {

HWND MessageBoxOwner() {
  HWND window = FirstFrameworkWindow();
  return window != nullptr && window == GetForegroundWindow() ? window : nullptr;
}

}  // namespace

int ShowMessageBox(const std::string& title, const std::string& text, UINT flags) {
  return MessageBoxA(MessageBoxOwner(), text.c_str(), title.c_str(), MB_OK | flags);
}

int ShowWideMessageBox(const std::wstring& title, const std::wstring& text, UINT flags) {
  return MessageBoxW(MessageBoxOwner(), text.c_str(), title.c_str(), MB_OK | flags);
}
