// The framework's event queue and MainWindow's procedure on real messages: toolbar clicks, the
// close box, a drop, raw messages, first-in first-out order and a message's place after its own
// events, the dispatching marker, a drop with no room in the queue, Tab and Shift+Tab, activation.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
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

// Only the events MainLoop acts on, in the order they came out.
std::vector<TakenEvent> ProgramEvents(const std::vector<TakenEvent>& taken) {
  std::vector<TakenEvent> program;
  for (const TakenEvent& event : taken) {
    if (event.code == EVENT_MENU || event.code == EVENT_CLOSE_WINDOW) program.push_back(event);
  }
  return program;
}

// A left click in the middle of the toolbar button with `commandId`, as the mouse would post it.
void ClickButton(int commandId) {
  const auto index = static_cast<WPARAM>(SendMessageA(Toolbar, TB_COMMANDTOINDEX, commandId, 0));
  RECT rect{};
  ASSERT_TRUE(SendMessageA(Toolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect)));
  const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  PostMessageA(Toolbar, WM_MOUSEMOVE, 0, at);
  PostMessageA(Toolbar, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(Toolbar, WM_LBUTTONUP, 0, at);
}

class EventQueueTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetShell();
    DrainEvents();
  }
  void TearDown() override {
    DrainEvents();
    ResetShell();
  }
};

TEST_F(EventQueueTest, AClickOnAnEnabledButtonQueuesItsCommandAndADisabledOneNothing) {
  const struct {
    int commandId;
    bool queues;
  } buttons[] = {{CMD_NEW, true},    {CMD_OPEN, true},    {CMD_SAVE_AS, false}, {CMD_CLOSE, true},
                 {CMD_BACK, true},   {CMD_FORWARD, true}, {CMD_CUT, false},     {CMD_COPY, true},
                 {CMD_PASTE, false}, {CMD_ABOUT, true}};
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.commandId);
    ClickButton(button.commandId);
    const std::vector<TakenEvent> events = ProgramEvents(DrainEvents());
    if (!button.queues) {
      EXPECT_TRUE(events.empty());
      continue;
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].code, EVENT_MENU);
    EXPECT_EQ(events[0].commandId, button.commandId);
    EXPECT_EQ(events[0].messageParam, 0u);
  }
}

TEST_F(EventQueueTest, EveryWayToCloseQueuesOneCloseEventAndTheWindowStays) {
  const struct {
    const char* what;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  } ways[] = {
      {"close box", WM_CLOSE, 0, 0},
      {"Close on the system menu", WM_SYSCOMMAND, SC_CLOSE, 0},
      {"Alt+F4", WM_SYSKEYDOWN, VK_F4, LPARAM{1} << 29},  // bit 29: Alt is down
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    PostMessageA(MainWindow, way.message, way.wParam, way.lParam);
    const std::vector<TakenEvent> events = ProgramEvents(DrainEvents());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].code, EVENT_CLOSE_WINDOW);
    EXPECT_TRUE(IsWindow(MainWindow));
    EXPECT_TRUE(IsWindowVisible(MainWindow));
  }
}

TEST_F(EventQueueTest, EventsComeOutInTheOrderTheyHappened) {
  PostMessageA(MainWindow, WM_CLOSE, 0, 0);
  ClickButton(CMD_COPY);
  ClickButton(CMD_BACK);
  PostMessageA(MainWindow, WM_CLOSE, 0, 0);
  const std::vector<TakenEvent> events = ProgramEvents(DrainEvents());
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].code, EVENT_CLOSE_WINDOW);
  EXPECT_EQ(events[1].code, EVENT_MENU);
  EXPECT_EQ(events[1].commandId, CMD_COPY);
  EXPECT_EQ(events[2].code, EVENT_MENU);
  EXPECT_EQ(events[2].commandId, CMD_BACK);
  EXPECT_EQ(events[3].code, EVENT_CLOSE_WINDOW);
  EXPECT_EQ(events[3].commandId, 0);  // a close carries no command
}

TEST_F(EventQueueTest, WaitForEventReturnsARawMessageWithItsWParam) {
  PostMessageA(MainWindow, WM_APP + 7, 0x1234, 0);
  // A posted message comes out before those the system makes up when nothing is posted
  // (WM_PAINT, WM_TIMER).
  EXPECT_EQ(WaitForEvent(), WM_APP + 7);
  EXPECT_EQ(EventMessageParam(), 0x1234u);
  EXPECT_EQ(EventCommandId(), 0);
  // It came out once, and queued nothing. What else comes out is the system's own (a tooltip's or
  // the caret's timer), whenever it fires.
  const std::vector<TakenEvent> after = DrainEvents();
  for (const TakenEvent& event : after) EXPECT_NE(event.code, WM_APP + 7);
  EXPECT_TRUE(ProgramEvents(after).empty());
}

// The events a message's dispatch queued come out first, the message itself right after them.
TEST_F(EventQueueTest, AMessageComesOutRightAfterTheEventsItsDispatchQueued) {
  const struct {
    const char* what;
    void (*happen)();
    int event;
    UINT message;
  } cases[] = {
      {"a toolbar click, before the mouse-up that caused it", [] { ClickButton(CMD_COPY); },
       EVENT_MENU, WM_LBUTTONUP},
      {"a close, before the close box's message", [] { PostMessageA(MainWindow, WM_CLOSE, 0, 0); },
       EVENT_CLOSE_WINDOW, WM_CLOSE},
      {"a close, before Close on the system menu",
       [] { PostMessageA(MainWindow, WM_SYSCOMMAND, SC_CLOSE, 0); }, EVENT_CLOSE_WINDOW,
       WM_SYSCOMMAND},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.happen();
    const std::vector<TakenEvent> taken = DrainEvents();
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < taken.size(); ++i) {
      if (taken[i].code == c.event) at.push_back(i);
    }
    ASSERT_EQ(at.size(), 1u);
    ASSERT_LT(at[0] + 1, taken.size()) << "nothing came out after the event";
    EXPECT_EQ(taken[at[0] + 1].code, static_cast<int>(c.message));
  }
}

// The wait marks the message it dispatches only while the window procedures run: once it has
// returned, a drop that a modal loop dispatches is one that no wait hands out.
TEST_F(EventQueueTest, NoMessageIsMarkedAsDispatchingOnceTheWaitHasReturned) {
  const struct {
    const char* what;
    int (*wait)();
  } waits[] = {{"WaitForEvent", WaitForEvent}, {"PollForEvent", PollForEvent}};
  for (const auto& w : waits) {
    SCOPED_TRACE(w.what);
    HGLOBAL drop = NewDropBlock({"C:\\dropped.bin"});
    ASSERT_NE(drop, nullptr);
    const auto dropParam = reinterpret_cast<WPARAM>(drop);
    PostMessageA(MainWindow, WM_DROPFILES, dropParam, 0);
    const int code = w.wait();
    // Asked at once, where the wait's own message lay: nothing may be read from it any more.
    const bool marked = WaitIsDispatching(WM_DROPFILES, dropParam);
    EXPECT_EQ(code, WM_DROPFILES);
    EXPECT_FALSE(marked);
    DragFinish(static_cast<HDROP>(drop));
  }
}

// A window of the test's own whose procedure, for a drop, leaves the queue with events waiting and
// no memory for one more, which is where the drop's own message would go.
std::optional<FailingAllocations> memoryOut;
int queuedForTheDrop = 0;

LRESULT CALLBACK FillingQueueProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_DROPFILES) return DefWindowProcA(window, message, wParam, lParam);
  if (QueueEvent(EVENT_MENU, CMD_COPY)) ++queuedForTheDrop;
  memoryOut.emplace();
  while (QueueEvent(EVENT_MENU, CMD_COPY)) ++queuedForTheDrop;
  return 0;
}

TEST_F(EventQueueTest, ADropThatCannotBeQueuedBehindItsDispatchsEventsIsFinished) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FillingQueueProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "OrvaneFillingQueue";
  ASSERT_NE(RegisterClassA(&windowClass), 0);
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  ASSERT_NE(window, nullptr);
  HGLOBAL drop = NewDropBlock({"C:\\dropped.bin"});
  ASSERT_NE(drop, nullptr);
  std::vector<int> codes;
  {
    const FinishedDrops finished;
    ASSERT_TRUE(finished.Installed());
    queuedForTheDrop = 0;
    PostMessageA(window, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    // Until the drop has been dispatched; anything the system posted before it comes out first.
    int first = 0;
    while (!memoryOut.has_value()) first = WaitForEvent();
    const bool refused = memoryOut && memoryOut->Refused();
    memoryOut.reset();
    codes.push_back(first);
    EXPECT_TRUE(refused) << "the drop's message found room";
    for (const TakenEvent& event : DrainEvents()) codes.push_back(event.code);
    EXPECT_EQ(finished.Drops(), std::vector<HDROP>{static_cast<HDROP>(drop)});
  }
  // The dispatch's events still came out, the drop's message did not.
  ASSERT_GE(queuedForTheDrop, 1);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), EVENT_MENU), queuedForTheDrop);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), WM_DROPFILES), 0);
  DestroyWindow(window);
  UnregisterClassA(windowClass.lpszClassName, windowClass.hInstance);
}

TEST_F(EventQueueTest, ADropArrivesAsTheRawMessageWithAUsableDropHandle) {
  const std::string path = "C:\\dropped\\file.bin";
  auto drop = static_cast<HDROP>(NewDropBlock({path}));
  ASSERT_NE(drop, nullptr);
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  const std::vector<TakenEvent> taken = DrainEvents();
  int drops = 0;
  for (const TakenEvent& event : taken) {
    if (event.code != WM_DROPFILES) continue;
    ++drops;
    ASSERT_EQ(event.messageParam, reinterpret_cast<WPARAM>(drop));
    // The framework neither finished nor freed the drop: it still names the file.
    char name[MAX_PATH] = {};
    EXPECT_EQ(DragQueryFileA(drop, 0, name, sizeof(name)), path.size());
    EXPECT_EQ(name, path);
  }
  EXPECT_EQ(drops, 1);
  EXPECT_TRUE(ProgramEvents(taken).empty());
  DragFinish(drop);
}

// Shift held for TranslateAccelerator, which reads the thread's key state.
class ShiftHeld {
 public:
  explicit ShiftHeld(bool held) {
    GetKeyboardState(before_);
    BYTE keys[256];
    std::memcpy(keys, before_, sizeof(keys));
    keys[VK_SHIFT] = held ? 0x80 : 0;
    SetKeyboardState(keys);
  }
  ~ShiftHeld() { SetKeyboardState(before_); }

 private:
  BYTE before_[256];
};

TEST_F(EventQueueTest, TabAndShiftTabMoveTheFocusOnlyAmongTabStopsAndNeverReachAPane) {
  const struct {
    const char* what;
    HWND* focus;  // null: no control has the focus
    bool shift;
    HWND* expected;
  } cases[] = {
      {"Tab from OffsetList", &OffsetList, false, &OffsetList},
      {"Tab with no focus", nullptr, false, &OffsetList},
      {"Tab in HexPane", &HexPane, false, &HexPane},
      {"Tab in CharPane", &CharPane, false, &CharPane},
      {"Shift+Tab in HexPane", &HexPane, true, &OffsetList},
      {"Shift+Tab in CharPane", &CharPane, true, &OffsetList},
      {"Shift+Tab from OffsetList", &OffsetList, true, &OffsetList},
      {"Shift+Tab with no focus", nullptr, true, &OffsetList},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetFocus(c.focus != nullptr ? *c.focus : nullptr);
    ASSERT_EQ(GetFocus(), c.focus != nullptr ? *c.focus : nullptr);
    // A key-down reaching a pane would run the sync and rewrite the label.
    SetWindowTextA(PositionLabel, "no key reached a pane");
    {
      ShiftHeld shift(c.shift);
      PostMessageA(c.focus != nullptr ? *c.focus : MainWindow, WM_KEYDOWN, VK_TAB, 1);
      const std::vector<TakenEvent> events = DrainEvents();
      EXPECT_TRUE(ProgramEvents(events).empty());
    }
    EXPECT_EQ(GetFocus(), *c.expected);
    EXPECT_EQ(WindowText(PositionLabel), "no key reached a pane");
  }
}

TEST_F(EventQueueTest, TheFocusComesBackAfterAnotherWindowWasActive) {
  HWND other = CreateWindowExA(0, "Static", "another program", WS_OVERLAPPED | WS_VISIBLE, 0, 0,
                               200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  for (HWND* pane : {&CharPane, &HexPane}) {
    SetActiveWindow(MainWindow);
    SetFocus(*pane);
    SetActiveWindow(other);
    DrainEvents();
    ASSERT_NE(GetFocus(), *pane);
    SetActiveWindow(MainWindow);
    DrainEvents();
    EXPECT_EQ(GetFocus(), *pane) << ClassName(GetFocus());
  }
  DestroyWindow(other);
}

}  // namespace
