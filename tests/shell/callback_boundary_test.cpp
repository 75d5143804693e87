// No C++ exception crosses the system's frames: a handler that throws inside a window procedure
// drops that one message, and the window goes on working. Allocation failure is what can throw
// in this program, so the test makes every allocation fail while one message is handled.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "framework/tab_keys.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/expected_readout.h"
#include "tests/support/gui_support.h"

namespace {

// While set, every allocation through operator new throws std::bad_alloc.
bool allocationsFail = false;

class FailingAllocations {
 public:
  FailingAllocations() { allocationsFail = true; }
  ~FailingAllocations() { allocationsFail = false; }
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace

// The binary's own allocator, so that the test can make it fail on demand.
void* operator new(std::size_t size) {
  if (allocationsFail) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace {

class CallbackBoundaryTest : public testing::Test {
 protected:
  void SetUp() override { ResetShell(); }
  void TearDown() override {
    allocationsFail = false;
    ResetShell();
  }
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

TEST_F(CallbackBoundaryTest, AThrowingSyncInThePaneHookDropsTheSyncAndThePaneGoesOn) {
  SetWindowTextA(HexPane, "00 01 02 03");
  SetWindowTextA(CharPane, "abcd");
  SetWindowTextA(PositionLabel, "before");
  SendMessageA(HexPane, EM_SETSEL, 6, 6);
  {
    const FailingAllocations failing;
    // The sync builds the position text, which takes memory.
    SendMessageA(HexPane, WM_KEYUP, VK_RIGHT, 0);
  }
  EXPECT_EQ(WindowText(PositionLabel), "before");
  SendMessageA(HexPane, WM_KEYUP, VK_RIGHT, 0);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(0, 0, 2));
  EXPECT_EQ(SelectedRange(CharPane), (PaneRange{2, 2}));
}

}  // namespace
