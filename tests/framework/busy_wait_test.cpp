// The wait of a long task (HandleMessagesWhileBusy) on real messages: input to the framework's
// window, its controls and another window of the program is taken and dropped, that of the task's
// own window reaches it; Esc and
// a drop stop the task, the drop handed out afterwards; the ways to close; painting goes on; a key
// that comes while another message is taken is judged as the key it is.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/event_queue.h"
#include "framework/events.h"
#include "shell/command_ids.h"
#include "shell/shell_state.h"
#include "tests/framework/taken_events.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/drop_files.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/finished_drops.h"
#include "tests/support/gui_support.h"

namespace {

// More than a test posts at once.
constexpr int LIMIT = 64;

// What reached one of the test's windows.
struct Reached {
  std::vector<UINT> input;  // keys and the mouse, in the order they came
  int paints = 0;
  int Count(UINT message) const {
    return static_cast<int>(std::count(input.begin(), input.end(), message));
  }
};

bool IsInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* reached = reinterpret_cast<Reached*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (reached != nullptr) {
    if (IsInput(message)) reached->input.push_back(message);
    if (message == WM_PAINT) {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      ++reached->paints;
      return 0;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

constexpr char RECORDING_CLASS[] = "OrvaneBusyRecording";

HWND MakeRecordingWindow(HWND parent, Reached* reached) {
  const DWORD style = parent != nullptr ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
  HWND window = CreateWindowExA(0, RECORDING_CLASS, "", style, 0, 0, 40, 40, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  if (window != nullptr)
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(reached));
  return window;
}

int CountOf(const std::vector<TakenEvent>& taken, int code) {
  int count = 0;
  for (const TakenEvent& event : taken) count += event.code == code ? 1 : 0;
  return count;
}

class BusyWaitTest : public testing::Test {
 protected:
  // The task's own window is made once: under Wine a top-level window takes seconds to go.
  static void SetUpTestSuite() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = RECORDING_CLASS;
    RegisterClassA(&windowClass);
    own_ = MakeRecordingWindow(nullptr, &inOwn_);
    other_ = MakeRecordingWindow(nullptr, &inOther_);
  }
  static void TearDownTestSuite() {
    DestroyWindow(own_);
    DestroyWindow(other_);
    DrainEvents();
    UnregisterClassA(RECORDING_CLASS, GetModuleHandleA(nullptr));
  }
  void SetUp() override {
    ResetShell();
    control_ = MakeRecordingWindow(MainWindow, &inControl_);
    ASSERT_NE(control_, nullptr);
    ASSERT_NE(own_, nullptr);
    ASSERT_NE(other_, nullptr);
    DrainEvents();
    inControl_ = Reached{};
    inOwn_ = Reached{};
    inOther_ = Reached{};
  }
  void TearDown() override {
    DestroyWindow(control_);
    DrainEvents();
    ResetShell();
  }
  Reached inControl_;  // a control of MainWindow
  HWND control_ = nullptr;
  static inline Reached inOwn_;  // a window of the task's own, outside the framework's
  static inline HWND own_ = nullptr;
  // Another window of the program's own, outside the framework's (as the Inspector is).
  static inline Reached inOther_;
  static inline HWND other_ = nullptr;
};

// Keys and the mouse, each as the system would post it.
struct Input {
  const char* what;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
const Input INPUTS[] = {
    {"a letter's key-down", WM_KEYDOWN, 'A', 1},
    {"its character", WM_CHAR, 'a', 1},
    {"its key-up", WM_KEYUP, 'A', LPARAM(0xC0000001)},
    {"PageDown, a program key", WM_KEYDOWN, VK_NEXT, 1},
    {"F3, a program key", WM_KEYDOWN, VK_F3, 1},
    {"Tab", WM_KEYDOWN, VK_TAB, 1},
    {"a left click", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)},
    {"its button-up", WM_LBUTTONUP, 0, MAKELPARAM(5, 5)},
    {"a double click", WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5)},
    {"a right click", WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5)},
    {"a mouse move", WM_MOUSEMOVE, 0, MAKELPARAM(6, 6)},
    {"a notch of the wheel", WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(5, 5)},
    {"a click on a control's frame", WM_NCLBUTTONDOWN, HTBORDER, MAKELPARAM(5, 5)},
};

TEST_F(BusyWaitTest, InputReachesOnlyTheTasksOwnWindow) {
  for (const Input& input : INPUTS) {
    SCOPED_TRACE(input.what);
    inControl_ = Reached{};
    inOwn_ = Reached{};
    inOther_ = Reached{};
    // A key-down reaching a pane would run the sync and rewrite the label.
    SetWindowTextA(PositionLabel, "no input reached a pane");
    for (HWND window : {control_, HexPane, OffsetList, Toolbar, other_, own_}) {
      PostMessageA(window, input.message, input.wParam, input.lParam);
    }
    EXPECT_EQ(HandleMessagesWhileBusy(LIMIT, own_), BusyOutcome::GO_ON);
    EXPECT_TRUE(inControl_.input.empty());
    EXPECT_TRUE(inOther_.input.empty());
    EXPECT_EQ(inOwn_.Count(input.message), 1);
    EXPECT_EQ(WindowText(PositionLabel), "no input reached a pane");
    // Taken, not left for a later wait: nothing reaches the control afterwards either, and no
    // key or notch gave a command.
    const std::vector<TakenEvent> after = DrainEvents();
    EXPECT_TRUE(inControl_.input.empty());
    EXPECT_EQ(CountOf(after, EVENT_MENU), 0);
    EXPECT_EQ(WindowText(PositionLabel), "no input reached a pane");
  }
}

TEST_F(BusyWaitTest, EscAndADropStopTheTaskAndTheDropComesOutOfTheNextWait) {
  // What comes after the stop is left for later.
  PostMessageA(HexPane, WM_KEYDOWN, VK_ESCAPE, 1);
  PostMessageA(own_, WM_KEYDOWN, 'A', 1);
  EXPECT_EQ(HandleMessagesWhileBusy(LIMIT, own_), BusyOutcome::STOP);
  EXPECT_EQ(inOwn_.Count(WM_KEYDOWN), 0);
  EXPECT_EQ(HandleMessagesWhileBusy(LIMIT, own_), BusyOutcome::GO_ON);
  EXPECT_EQ(inOwn_.Count(WM_KEYDOWN), 1);

  const FinishedDrops finished;
  ASSERT_TRUE(finished.Installed());
  HGLOBAL drop = NewDropBlock({"C:\\dropped.bin"});
  ASSERT_NE(drop, nullptr);
  // An event queued before the task began stays where it was, ahead of the drop.
  ASSERT_TRUE(QueueEvent(EVENT_MENU, CMD_COPY));
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  EXPECT_EQ(HandleMessagesWhileBusy(LIMIT, own_), BusyOutcome::STOP);
  EXPECT_TRUE(finished.Drops().empty());
  EXPECT_EQ(WaitForEvent(), EVENT_MENU);
  EXPECT_EQ(EventCommandId(), CMD_COPY);
  EXPECT_EQ(WaitForEvent(), WM_DROPFILES);
  EXPECT_EQ(EventMessageParam(), reinterpret_cast<WPARAM>(drop));
  // Handed out unfinished: the program's to finish, as any drop.
  EXPECT_TRUE(finished.Drops().empty());
  DragFinish(static_cast<HDROP>(drop));
}

TEST_F(BusyWaitTest, ADropWithNoMemoryToQueueItIsFinishedThereAndStillStopsTheTask) {
  const FinishedDrops finished;
  ASSERT_TRUE(finished.Installed());
  HGLOBAL drop = NewDropBlock({"C:\\dropped.bin"});
  ASSERT_NE(drop, nullptr);
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  BusyOutcome outcome = BusyOutcome::GO_ON;
  bool refused = false;
  {
    // The queue filled up to where the drop's event would need memory.
    const FailingAllocations memoryOut;
    while (QueueEvent(EVENT_MENU, CMD_COPY)) {
    }
    outcome = HandleMessagesWhileBusy(LIMIT, own_);
    refused = memoryOut.Refused();
  }
  EXPECT_TRUE(refused);
  EXPECT_EQ(outcome, BusyOutcome::STOP);
  EXPECT_EQ(finished.Drops(), std::vector<HDROP>{static_cast<HDROP>(drop)});
  // Nobody else is handed it, to finish it a second time.
  EXPECT_EQ(CountOf(DrainEvents(), WM_DROPFILES), 0);
  EXPECT_EQ(finished.Drops().size(), 1u);
}

TEST_F(BusyWaitTest, EveryWayToCloseEndsTheWaitAndLeavesNoCloseEventBehind) {
  const Input ways[] = {
      {"the close box", WM_CLOSE, 0, 0},
      {"Close on the system menu", WM_SYSCOMMAND, SC_CLOSE, 0},
      {"Alt+F4", WM_SYSKEYDOWN, VK_F4, LPARAM{1} << 29},  // bit 29: Alt is down
  };
  for (const Input& way : ways) {
    SCOPED_TRACE(way.what);
    PostMessageA(MainWindow, way.message, way.wParam, way.lParam);
    EXPECT_EQ(HandleMessagesWhileBusy(LIMIT, own_), BusyOutcome::CLOSE_WINDOW);
    EXPECT_TRUE(IsWindow(MainWindow));
    EXPECT_EQ(CountOf(DrainEvents(), EVENT_CLOSE_WINDOW), 0);
  }
}

// A key posted while the wait takes a paint, from the hook the system calls as a message is
// taken: the wait must judge the key it then finds, not the paint it took before.
HWND postKeyTo = nullptr;
HWND paintedWindow = nullptr;
bool keyPosted = false;

LRESULT CALLBACK PostKeyOnPaint(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code == HC_ACTION && !keyPosted && message->message == WM_PAINT &&
      message->hwnd == paintedWindow) {
    keyPosted = PostMessageA(postKeyTo, WM_KEYDOWN, 'A', 1) != FALSE;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(BusyWaitTest, PaintingGoesOnAndAKeyThatComesMeanwhileIsDropped) {
  DrainEvents();
  inControl_ = Reached{};
  paintedWindow = control_;
  postKeyTo = control_;
  keyPosted = false;
  HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, PostKeyOnPaint, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  InvalidateRect(control_, nullptr, TRUE);
  const BusyOutcome outcome = HandleMessagesWhileBusy(LIMIT, own_);
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(outcome, BusyOutcome::GO_ON);
  EXPECT_TRUE(keyPosted);
  EXPECT_EQ(inControl_.paints, 1);
  EXPECT_TRUE(inControl_.input.empty());
  DrainEvents();
  EXPECT_TRUE(inControl_.input.empty());
}

}  // namespace
