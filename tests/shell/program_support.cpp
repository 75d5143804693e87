// The in-process tests' means.
#include "tests/shell/program_support.h"

#include <cstdio>
#include <fstream>

#include "framework/event_queue.h"
#include "framework/events.h"
#include "shell/command_ids.h"
#include "shell/main_loop.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

// A message no window acts on, posted so that the loop wakes for it.
constexpr UINT IGNORED_MESSAGE = WM_APP + 7;

constexpr int FILE_NAME_BOX_ID = 0x47C;
constexpr int FILE_TYPE_BOX_ID = 0x470;

}  // namespace

bool ProgramStarted() {
  static const bool started = StartUp("");
  return started;
}

void ResetProgram() {
  RunCommandEvent(CMD_NEW);
  SetFocus(OffsetList);
  RunIgnoredEvent();
  viewerState.focusedPane = OffsetList;
  SetWindowTextA(PositionLabel, "Page: 0/0\tPosition: 0");
}

void HandleEventsUntil(int code) {
  for (;;) {
    const int taken = WaitForEvent();
    HandleEvent(taken);
    if (taken == code) return;
  }
}

void RunCommandEvent(int id) {
  QueueEvent(EVENT_MENU, static_cast<std::uint16_t>(id));
  HandleEventsUntil(EVENT_MENU);
}

void RunIgnoredEvent() {
  PostMessageA(MainWindow, IGNORED_MESSAGE, 0, 0);
  HandleEventsUntil(static_cast<int>(IGNORED_MESSAGE));
}

void FocusAndTrack(HWND control) {
  SetFocus(control);
  RunIgnoredEvent();
}

std::string PaneSelectionText(HWND pane) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(pane, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return std::to_string(start) + " " + std::to_string(end);
}

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "(clipboard unavailable)";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* locked = static_cast<const char*>(GlobalLock(data))) {
      text = locked;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void SetClipboardText(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (block == nullptr) return;
  if (char* locked = static_cast<char*>(GlobalLock(block))) {
    text.copy(locked, text.size());
    locked[text.size()] = '\0';
    GlobalUnlock(block);
  }
  if (!OpenClipboard(nullptr)) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  if (SetClipboardData(CF_TEXT, block) == nullptr) GlobalFree(block);
  CloseClipboard();
}

TestDirectory::TestDirectory() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  char name[MAX_PATH] = {};
  GetTempFileNameA(temp, "orp", 0, name);
  // The unique name becomes a directory of the same name.
  DeleteFileA(name);
  CreateDirectoryA(name, nullptr);
  path_ = std::string(name) + "\\";
}

TestDirectory::~TestDirectory() {
  for (const std::string& file : files_) DeleteFileA(file.c_str());
  RemoveDirectoryA(path_.c_str());
}

std::string TestDirectory::AddFile(const std::string& name, const std::string& bytes) {
  const std::string path = path_ + name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  files_.push_back(path);
  return path;
}

std::string LineText(std::size_t lines) {
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) {
    char line[17];
    std::snprintf(line, sizeof(line), "%05uabcdefghijk", static_cast<unsigned>(i));
    text += line;
  }
  return text;
}

namespace {

struct Answering {
  std::string title;
  std::string typed;
  bool cancel = false;
  UINT_PTR timer = 0;
  DialogSeen seen;
};
Answering answering;

struct Search {
  const std::string* title;
  HWND found;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  char className[64] = {};
  GetClassNameA(window, className, sizeof(className));
  if (lstrcmpA(className, "#32770") == 0 && IsWindowVisible(window) &&
      WindowText(window) == *search->title) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK FindEdit(HWND window, LPARAM data) {
  char className[64] = {};
  GetClassNameA(window, className, sizeof(className));
  if (lstrcmpiA(className, "Edit") != 0) return TRUE;
  *reinterpret_cast<HWND*>(data) = window;
  return FALSE;
}

BOOL CALLBACK FindFolderView(HWND window, LPARAM data) {
  char className[64] = {};
  GetClassNameA(window, className, sizeof(className));
  if (lstrcmpA(className, "SHELLDLL_DefView") != 0) return TRUE;
  *reinterpret_cast<HWND*>(data) = window;
  return FALSE;
}

void AnswerOpenDialog(HWND dialog) {
  HWND nameBox = GetDlgItem(dialog, FILE_NAME_BOX_ID);
  HWND edit = nullptr;
  if (nameBox != nullptr) EnumChildWindows(nameBox, FindEdit, reinterpret_cast<LPARAM>(&edit));
  // The dialog has settled once it shows the folder's files; until then a typed name can be
  // overwritten.
  HWND folderView = nullptr;
  EnumChildWindows(dialog, FindFolderView, reinterpret_cast<LPARAM>(&folderView));
  if (edit == nullptr || folderView == nullptr) return;
  if (!answering.seen.seen) {
    answering.seen.seen = true;
    answering.seen.fileNameBox = WindowText(edit);
    answering.seen.filter = WindowText(GetDlgItem(dialog, FILE_TYPE_BOX_ID));
  }
  if (answering.cancel) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return;
  }
  SetWindowTextA(edit, answering.typed.c_str());
  PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}

void AnswerMessageBox(HWND box) {
  answering.seen.seen = true;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    char className[64] = {};
    GetClassNameA(child, className, sizeof(className));
    if (lstrcmpiA(className, "Static") != 0) continue;
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      answering.seen.icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
    } else if (answering.seen.text.empty()) {
      answering.seen.text = WindowText(child);
    }
  }
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

// Runs from the dialog's own modal loop, which dispatches the thread's timer messages.
void CALLBACK AnswerTimer(HWND, UINT, UINT_PTR, DWORD) {
  Search search{&answering.title, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return;
  if (GetDlgItem(search.found, FILE_NAME_BOX_ID) != nullptr) {
    AnswerOpenDialog(search.found);
  } else if (!answering.seen.seen) {
    AnswerMessageBox(search.found);
  }
}

}  // namespace

void StartAnswering(const std::string& title, const std::string& typed, bool cancel) {
  answering.title = title;
  answering.typed = typed;
  answering.cancel = cancel;
  answering.seen = DialogSeen{};
  answering.timer = SetTimer(nullptr, 0, 100, AnswerTimer);
}

DialogSeen StopAnswering() {
  KillTimer(nullptr, answering.timer);
  answering.timer = 0;
  return answering.seen;
}
