// No C++ exception crosses the system's frames: a handler that throws inside a window procedure
// drops that one message, and the window goes on working. Allocation failure is what can throw
// in this program, so the test makes every allocation fail while one message is handled.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/tab_keys.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/expected_readout.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/gui_support.h"

namespace {

class CallbackBoundaryTest : public testing::Test {
 protected:
  void SetUp() override { ResetShell(); }
  void TearDown() override { ResetShell(); }
};

// Shift+Tab as the accelerator delivers it to MainWindow: the framework's window procedure walks
// the tab stops, which takes memory.
void SendShiftTab() { SendMessageA(MainWindow, WM_COMMAND, MAKEWPARAM(TAB_KEY_PREVIOUS, 1), 0); }

TEST_F(CallbackBoundaryTest, AThrowingHandlerInTheWindowProcedureDropsItsMessageOnly) {
  SetFocus(HexPane);
  ASSERT_EQ(GetFocus(), HexPane);
  {
    const FailingAllocations failing;
    SendShiftTab();
  }
  // The message was dropped: the focus did not move, and the process is still here.
  EXPECT_EQ(GetFocus(), HexPane);
  SendShiftTab();
  EXPECT_EQ(GetFocus(), OffsetList);
}

// The sync that the pane hook runs before the pane's own procedure takes no memory: with every
// allocation failing, a key-up still mirrors the selection and writes the label.
TEST_F(CallbackBoundaryTest, ThePaneHooksSyncNeedsNoMemory) {
  SetWindowTextA(HexPane, "00 01 02 03");
  SetWindowTextA(CharPane, "abcd");
  SetWindowTextA(PositionLabel, "before");
  SendMessageA(HexPane, EM_SETSEL, 6, 6);
  {
    const FailingAllocations failing;
    SendMessageA(HexPane, WM_KEYUP, VK_RIGHT, 0);
    EXPECT_FALSE(failing.Refused());
  }
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(0, 0, 2));
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{2, 2}));
}

}  // namespace
