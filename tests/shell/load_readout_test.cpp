// The readout names the document on the screen: a load through start-up, Open or a drop shows the
// new document's page and position as a sync from the panes' carets would, whatever the label
// showed of the document before.
#include <windows.h>

#include <gtest/gtest.h>

#include "shell/command_ids.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/page_geometry.h"

namespace {

using LoadReadoutTest = ProgramTest;

// A caret at a pane position of page 3, mirrored by the key-up of Shift (which moves nothing).
void PutCaret(HWND pane, LONG position) {
  SendMessageA(pane, EM_SETSEL, static_cast<WPARAM>(position), position);
  SendMessageA(pane, WM_KEYUP, VK_SHIFT, 0);
}

TEST_F(LoadReadoutTest, ALoadNamesTheNewDocumentsFirstByteAsASyncWould) {
  TempDir directory;
  const std::string before =
      directory.Write("before.bin", PatternBytes(testpage::ELEVEN_PAGES.length));
  const std::string next = directory.Write("next.bin", PatternBytes(testpage::TWO_PAGES.length));
  const struct {
    const char* what;
    HWND* leading;  // the control that last led a sync: focusedPane from then on
    LONG caret;
    std::int64_t position;  // on page 3 of the document before
  } leads[] = {
      {"no pane had the focus", &OffsetList, 0, testpage::ByteOffset(3)},
      {"a caret in HexPane", &HexPane, 2 * testpage::HEX_LINE_POSITIONS + 3 * 2 + 1,
       testpage::ByteOffset(3, 2, 2)},
      {"a caret in CharPane", &CharPane, 2 * testpage::CHAR_LINE_POSITIONS + 6,
       testpage::ByteOffset(3, 2, 6)},
  };
  for (const LoadRoute& route : LOAD_ROUTES) {
    for (const auto& lead : leads) {
      SCOPED_TRACE(std::string(route.name) + ", " + lead.what);
      ResetProgram();
      ASSERT_TRUE(ShowFileIfExists(before));
      for (int step = 0; step < 3; ++step) RunCommandEvent(CMD_FORWARD);
      HWND leading = *lead.leading;
      if (leading != OffsetList) {
        FocusAndTrack(leading);
        PutCaret(leading, lead.caret);
      }
      ASSERT_EQ(WindowText(PositionLabel),
                ExpectedReadout(3, testpage::ELEVEN_PAGES.lastPage, lead.position));

      route.nameTheFile(next);
      ASSERT_EQ(viewerState.loadedPath, next);
      EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(0, testpage::TWO_PAGES.lastPage, 0));
      // A sync from the control that leads now, or from either pane, writes the same text.
      for (HWND control : {static_cast<HWND>(viewerState.focusedPane), HexPane, CharPane}) {
        SyncSelection(control);
        EXPECT_EQ(WindowText(PositionLabel), ExpectedReadout(0, testpage::TWO_PAGES.lastPage, 0));
      }
    }
  }
}

}  // namespace
