// State and screen change together: memory or a transfer block that cannot be had in a page step
// or a load leaves the state, the three columns, the label and the status bar as they were, and
// the viewer goes on working. The handler runs through HandleEvent, as the event loop runs it.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/event_queue.h"
#include "framework/events.h"
#include "shell/command_ids.h"
#include "shell/main_loop.h"
#include "shell/page_display.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/drop_files.h"
#include "tests/support/expected_page.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/page_geometry.h"
#include "tests/support/redirected_import.h"

namespace {

using StateAndScreenTest = ProgramTest;

// The document the state describes and everything the window shows of it.
struct Seen {
  std::string loadedPath;
  std::int64_t fileLength = 0;
  std::int64_t currentPage = 0;
  std::int64_t lastPage = 0;
  std::vector<std::string> rows;
  std::string hexText;
  std::string charText;
  std::string status;
  std::string label;
  bool operator==(const Seen&) const = default;
};

Seen WhatIsSeen() {
  return Seen{viewerState.loadedPath, viewerState.fileLength, viewerState.currentPage,
              viewerState.lastPage,   ListRows(OffsetList),   WindowText(HexPane),
              WindowText(CharPane),   WindowText(StatusBar),  WindowText(PositionLabel)};
}

// Takes events as the loop does, handling the others, until one with `code` is taken; that one is
// left to the caller. Taking it may need memory (the queue), so it is taken before any failure.
void TakeEventsUntil(int code) {
  for (int taken = WaitForEvent(); taken != code; taken = WaitForEvent()) HandleEvent(taken);
}

// Handles an event with every allocation after the first `allowed` refused; true when one was.
bool HandleFailingAfter(int code, int allowed) {
  const FailingAllocations failing(allowed);
  HandleEvent(code);
  return failing.Refused();
}

// Every GlobalAlloc of this binary, the panes' transfer blocks among them, fails from call number
// `firstFailing` (counted from 0) on while one of these lives.
int globalAllocCalls = 0;
int globalAllocFirstFailing = 0;
FARPROC realGlobalAlloc = nullptr;

HGLOBAL WINAPI FailingGlobalAlloc(UINT flags, SIZE_T size) {
  if (globalAllocCalls++ >= globalAllocFirstFailing) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  return reinterpret_cast<HGLOBAL(WINAPI*)(UINT, SIZE_T)>(reinterpret_cast<void*>(realGlobalAlloc))(
      flags, size);
}

class GlobalAllocFailing {
 public:
  explicit GlobalAllocFailing(int firstFailing)
      : import_("kernel32.dll", "GlobalAlloc", reinterpret_cast<const void*>(FailingGlobalAlloc)) {
    realGlobalAlloc = import_.Original();
    globalAllocCalls = 0;
    globalAllocFirstFailing = firstFailing;
  }
  bool Installed() const { return import_.Installed(); }
  bool Failed() const { return globalAllocCalls > globalAllocFirstFailing; }

 private:
  RedirectedImport import_;
};

// Pages 0 to 4.
const std::vector<std::uint8_t> FIVE_PAGES = PatternBytes(testpage::FIVE_PAGES.length);

// Forward, with memory running out at each allocation the step makes in turn: the first, the
// second, and so on until a step meets none. Each failed step leaves everything as it was; the
// step after them goes through whole.
TEST_F(StateAndScreenTest, MemoryRunningOutInAPageStepLeavesStateAndScreenAsTheyWere) {
  TempDir directory;
  ASSERT_TRUE(ShowFileIfExists(directory.Write("five.bin", FIVE_PAGES)));
  RunCommandEvent(CMD_FORWARD);
  int refused = 0;
  for (int allowed = 0; allowed < 100000; ++allowed) {
    const Seen before = WhatIsSeen();
    QueueEvent(EVENT_MENU, CMD_FORWARD);
    TakeEventsUntil(EVENT_MENU);
    if (!HandleFailingAfter(EVENT_MENU, allowed)) break;
    ++refused;
    ASSERT_EQ(WhatIsSeen(), before) << "with allocation " << allowed << " of the step refused";
  }
  // The step takes memory for its state and its page's documents: the failures were met.
  EXPECT_GE(refused, 3);
  EXPECT_EQ(viewerState.currentPage, 2);
  const PageView page = ExpectedPageView(FIVE_PAGES, 2);
  EXPECT_EQ(ListRows(OffsetList), page.rows);
  EXPECT_EQ(WindowText(HexPane), page.hexText);
  EXPECT_EQ(WindowText(CharPane), page.charText);
  EXPECT_EQ(WindowText(PositionLabel),
            ExpectedReadout(2, testpage::FIVE_PAGES.lastPage, testpage::ByteOffset(2)));
}

// A drop of another file, with memory running out at each allocation in turn: the document shown
// stays shown, on its page, under its own path, until a drop meets no failure.
TEST_F(StateAndScreenTest, MemoryRunningOutInALoadLeavesTheDocumentShownAsItWas) {
  TempDir directory;
  const std::string shown = directory.Write("five.bin", FIVE_PAGES);
  const std::vector<std::uint8_t> nextBytes = PatternBytes(testpage::TWO_PAGES.length);
  const std::string next = directory.Write("next.bin", nextBytes);
  ASSERT_TRUE(ShowFileIfExists(shown));
  for (int step = 0; step < 3; ++step) RunCommandEvent(CMD_FORWARD);
  int refused = 0;
  for (int allowed = 0; allowed < 100000; ++allowed) {
    const Seen before = WhatIsSeen();
    HGLOBAL block = NewDropBlock({next});
    ASSERT_NE(block, nullptr);
    PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
    TakeEventsUntil(WM_DROPFILES);
    if (!HandleFailingAfter(WM_DROPFILES, allowed)) break;
    ++refused;
    ASSERT_EQ(WhatIsSeen(), before) << "with allocation " << allowed << " of the load refused";
  }
  EXPECT_GE(refused, 3);
  EXPECT_EQ(viewerState.loadedPath, next);
  EXPECT_EQ(viewerState.currentPage, 0);
  const PageView page = ExpectedPageView(nextBytes, 0);
  EXPECT_EQ(ListRows(OffsetList), page.rows);
  EXPECT_EQ(WindowText(HexPane), page.hexText);
  EXPECT_EQ(WindowText(StatusBar), next);
  EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(0, testpage::TWO_PAGES.lastPage, 0));
}

// The two transfer blocks of a page are made before anything on the screen changes: when either
// cannot be had, a step and a load show nothing new, and neither leaves a column half-filled.
TEST_F(StateAndScreenTest, ATransferBlockThatCannotBeHadLeavesTheColumnsAsTheyWere) {
  TempDir directory;
  const std::string shown = directory.Write("five.bin", FIVE_PAGES);
  const std::string next = directory.Write("next.bin", PatternBytes(testpage::TWO_PAGES.length));
  ASSERT_TRUE(ShowFileIfExists(shown));
  RunCommandEvent(CMD_FORWARD);
  for (int firstFailing : {0, 1}) {
    SCOPED_TRACE(firstFailing == 0 ? "HexPane's block" : "CharPane's block");
    const Seen before = WhatIsSeen();
    {
      const GlobalAllocFailing failing(firstFailing);
      ASSERT_TRUE(failing.Installed()) << "GlobalAlloc is not imported from kernel32";
      RunCommandEvent(CMD_FORWARD);
      EXPECT_TRUE(failing.Failed());
    }
    EXPECT_EQ(WhatIsSeen(), before);
    {
      const GlobalAllocFailing failing(firstFailing);
      EXPECT_EQ(LoadFile(next), 0);
      EXPECT_TRUE(failing.Failed());
    }
    EXPECT_EQ(WhatIsSeen(), before);
  }
  // With both blocks to be had, the step goes on from the page shown.
  RunCommandEvent(CMD_FORWARD);
  EXPECT_EQ(viewerState.currentPage, 2);
  EXPECT_EQ(ListRows(OffsetList), ExpectedPageView(FIVE_PAGES, 2).rows);
}

}  // namespace
