// The focus tracking that follows every event MainLoop takes.
#include "shell/main_loop.h"

#include <windows.h>

#include "framework/event_queue.h"
#include "framework/events.h"
#include "shell/command_ids.h"
#include "shell/shell_state.h"
#include "tests/shell/program_fixture.h"

namespace {

using MainLoopTest = ProgramTest;

TEST_F(MainLoopTest, FocusedPaneIsThePaneThatLastHeldTheFocusAfterAnEvent) {
  struct Step {
    HWND* focus;
    HWND* focusedPaneAfter;
  };
  // OffsetList until a pane has held the focus; then always the last pane: other windows, or no
  // focus at all, change nothing.
  const Step steps[] = {
      {&OffsetList, &OffsetList}, {&HexPane, &HexPane},     {&OffsetList, &HexPane},
      {&CharPane, &CharPane},     {&MainWindow, &CharPane}, {&StatusBar, &CharPane},
      {&HexPane, &HexPane},
  };
  for (const Step& step : steps) {
    FocusAndTrack(*step.focus);
    EXPECT_EQ(viewerState.focusedPane, *step.focusedPaneAfter);
  }
}

TEST_F(MainLoopTest, TheFocusIsNotedOnlyWhenAnEventHasBeenHandled) {
  SetFocus(HexPane);
  EXPECT_EQ(viewerState.focusedPane, OffsetList);
  TrackFocus();
  EXPECT_EQ(viewerState.focusedPane, HexPane);
  SetFocus(nullptr);
  HandleEvent(0);
  EXPECT_EQ(viewerState.focusedPane, HexPane);
}

TEST_F(MainLoopTest, EventsOfOtherCodesRunNoHandler) {
  SetWindowTextA(PositionLabel, "marker");
  // A Back would rewrite the label: an event of another code that carries Back's id, taken from
  // the queue as MainLoop takes it, must not.
  for (int code : {0, 1, 13100, 13102, 13115, 13117, WM_COMMAND, WM_CLOSE}) {
    ASSERT_TRUE(QueueEvent(code, CMD_BACK));
    ASSERT_EQ(WaitForEvent(), code);
    ASSERT_EQ(EventCommandId(), CMD_BACK);
    HandleEvent(code);
    EXPECT_EQ(WindowText(PositionLabel), "marker") << code;
  }
  RunCommandEvent(CMD_BACK);
  EXPECT_NE(WindowText(PositionLabel), "marker");
}

}  // namespace
