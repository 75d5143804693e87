// The framework's event queue and MainWindow's procedure on real messages: toolbar clicks, the
// close box, a drop, raw messages, first-in first-out order, Tab and Shift+Tab, activation.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "framework/events.h"
#include "shell/command_ids.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/drop_files.h"
#include "tests/support/gui_support.h"

namespace {

struct TakenEvent {
  int code;
  std::uint16_t commandId;
  WPARAM messageParam;
};

// Everything pending, dispatched and taken the way Shutdown drains the queue.
std::vector<TakenEvent> DrainEvents() {
  std::vector<TakenEvent> taken;
  for (int code = PollForEvent(); code != 0; code = PollForEvent()) {
    taken.push_back(TakenEvent{code, EventCommandId(), EventMessageParam()});
  }
  return taken;
}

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
  EXPECT_EQ(WaitForEvent(), WM_APP + 7);
  EXPECT_EQ(EventMessageParam(), 0x1234u);
  EXPECT_EQ(EventCommandId(), 0);
  EXPECT_EQ(PollForEvent(), 0);
}

TEST_F(EventQueueTest, ADropArrivesAsTheRawMessageWithAUsableDropHandle) {
  const std::string path = "C:\\dropped\\file.bin";
  auto drop = static_cast<HDROP>(NewDropBlock({path}));
  ASSERT_NE(drop, nullptr);
  PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
  const std::vector<TakenEvent> taken = DrainEvents();
  int drops = 0;
  for (const TakenEvent& event : taken) {
    if (event.code != 563) continue;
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
