// Start-up's steps for the tests: the framework, the pane colours, the Rich Edit library, the
// window, the hooks, the first focus. Shutdown's order at the end.
#include "tests/shell/shell_environment.h"

#include <commctrl.h>
#include <gtest/gtest.h>
#include <richedit.h>

#include <vector>

#include "base/unique_handle.h"
#include "core/paging.h"
#include "core/viewer_state.h"
#include "framework/framework.h"
#include "shell/main_window.h"
#include "shell/page_display.h"
#include "shell/position_label.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "tests/support/expected_readout.h"
#include "tests/support/gui_support.h"

namespace {

// Builds the one window the GUI tests share and records in firstLook what its controls hold before
// a test can change them. A message hook gathers the formats sent while the window is made, and
// SetUp picks out CharPane's once that handle is known. The panes are hooked and ResetShell runs
// after the recording, since the reset overwrites what was recorded. Tests read the record through
// FirstLookAtWindow and return to the start-up state with ResetShell.
FirstLook firstLook;

// Sees every message sent on the thread before its window procedure does. The panes are made
// inside CreateMainWindow, so the formats they are sent are noted by window and sorted out after.
struct SentToAPane {
  HWND pane;
  SentCharFormat sent;
};
std::vector<SentToAPane> charFormatsSent;

LRESULT CALLBACK NoteCharFormats(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == EM_SETCHARFORMAT && message->lParam != 0) {
    SentToAPane noted{message->hwnd, {message->wParam, {}}};
    // Copied by value, because the sender's structure need not outlive the call that carries it.
    noted.sent.format = *reinterpret_cast<const CHARFORMATA*>(message->lParam);
    charFormatsSent.push_back(noted);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

using MessageHook = UniqueHandle<HHOOK, nullptr, UnhookWindowsHookEx>;

class ShellEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(InitFramework());
    viewerState.paneColors[0] = PANE_COLORS[0];
    viewerState.paneColors[1] = PANE_COLORS[1];
    firstLook.richEditLoaded = LoadRichEditLibrary();
    ASSERT_TRUE(firstLook.richEditLoaded);
    {
      // The block bounds the hook's life: it covers this thread while the window is made and is
      // removed on leaving, also when the assertion returns early.
      const MessageHook hook(
          SetWindowsHookExA(WH_CALLWNDPROC, NoteCharFormats, nullptr, GetCurrentThreadId()));
      ASSERT_TRUE(hook.IsValid());
      CreateMainWindow();
    }
    ASSERT_NE(MainWindow, nullptr);
    for (const SentToAPane& noted : charFormatsSent) {
      if (noted.pane != CharPane) continue;
      // Two formats sent to CharPane give a count of 2, and the second overwrites the first in
      // charPaneFormatSent.
      ++firstLook.charPaneFormatsSent;
      firstLook.charPaneFormatSent = noted.sent;
    }
    firstLook.hexPaneVisibleWhenMade = IsWindowVisible(HexPane) != FALSE;
    firstLook.charPaneVisibleWhenMade = IsWindowVisible(CharPane) != FALSE;
    firstLook.positionLabelText = WindowText(PositionLabel);
    firstLook.offsetListRows = static_cast<int>(SendMessageA(OffsetList, LB_GETCOUNT, 0, 0));
    firstLook.hexPaneText = WindowText(HexPane);
    firstLook.charPaneText = WindowText(CharPane);
    char status[512] = {};
    SendMessageA(StatusBar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(status));
    firstLook.statusText = status;
    CHARFORMATA format{};
    format.cbSize = sizeof(format);
    SendMessageA(CharPane, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    firstLook.charPaneFace = format.szFaceName;
    firstLook.charPaneEffects = format.dwEffects;
    InstallPaneHooks();
    ResetShell();
    PumpMessages();
  }

  void TearDown() override {
    // The panes go before the library, which holds the code of their window class.
    DestroyWindow(HexPane);
    DestroyWindow(CharPane);
    PumpMessages();
    FreeRichEditLibrary();
    ReleaseFramework();
  }
};

// Registered during static initialization, so it is in place before the tests run; googletest owns
// and deletes the object.
[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new ShellEnvironment);

}  // namespace

const FirstLook& FirstLookAtWindow() { return firstLook; }

void ResetShell() {
  ResetDocument(viewerState);
  ClearPanes();
  SetStatusText("");
  ShowPositionText(StartUpReadout().c_str());
  SetForegroundWindow(MainWindow);
  SetFocus(OffsetList);
  // Set directly after the focus call, so the value does not depend on how the focus change was
  // handled.
  viewerState.focusedPane = OffsetList;
}
