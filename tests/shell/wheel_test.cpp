// The wheel over the three columns: notches step the pages, finer steps add up to a notch first,
// and the wheel anywhere else is left to its window. Wheel messages as the thread receives them,
// through the framework's wait and HandleEvent as MainLoop takes them.
#include <windows.h>

#include "shell/command_ids.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/page_geometry.h"

namespace {

using WheelTest = ProgramTest;
using testpage::FIVE_PAGES;

// One notch of a wheel: the system's WHEEL_DELTA, stated here for the tests.
constexpr int NOTCH = 120;

// The middle of `window` in screen coordinates.
POINT MiddleOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A turn of the wheel by `delta` (positive: away from the user) with the pointer at `point`, sent
// to `target` as the system sends it, and taken as MainLoop takes it.
void TurnWheel(HWND target, POINT point, int delta) {
  PostMessageA(target, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)),
               MAKELPARAM(point.x, point.y));
  RunIgnoredEvent();
}

TEST_F(WheelTest, NotchesOverEachColumnStepAndFinerStepsAddUpToANotch) {
  TempDir directory;
  const std::string file = directory.WriteText("five.txt", LineText(FIVE_PAGES.lines));
  constexpr std::int64_t LAST = FIVE_PAGES.lastPage;
  struct Turn {
    int delta;
    std::int64_t page;  // after the turn
  };
  // Towards the user is Forward, away Back; each sequence adds up to whole notches at its end.
  const Turn turns[] = {
      {-NOTCH, 1},
      {+NOTCH, 0},
      {+NOTCH, LAST},  // Back from the first page wraps to the last
      {-NOTCH, 0},     // and Forward from the last to the first
      {-NOTCH / 3, 0},
      {-NOTCH / 3, 0},
      {-NOTCH / 3, 1},  // three thirds are a notch
      {-NOTCH / 2, 1},
      {+NOTCH / 2, 1},  // a turn back takes off what was added
      {-NOTCH / 2, 1},
      {-NOTCH / 4, 1},
      {-NOTCH / 4, 2},
      {-2 * NOTCH, 4},  // two notches in one message are two steps
      {+NOTCH + NOTCH / 2, 3},
      {+NOTCH / 2, 2},
  };
  // The system gives the wheel to the focus window (older Windows) or to the window under the
  // pointer (Windows 10 and later); the pointer decides either way.
  const struct {
    const char* name;
    HWND* focus;
    bool toWindowUnderPointer;
  } routes[] = {
      {"to the focus in OffsetList", &OffsetList, false},
      {"to the focus in HexPane", &HexPane, false},
      {"to the window under the pointer", &CharPane, true},
      {"to MainWindow with the focus", &MainWindow, false},
  };
  for (HWND* column : {&OffsetList, &HexPane, &CharPane}) {
    for (const auto& route : routes) {
      SCOPED_TRACE(ClassName(*column) + (*column == OffsetList ? " list " : " pane ") + route.name);
      ResetProgram();
      ShowFileIfExists(file);
      FocusAndTrack(*route.focus);
      const POINT over = MiddleOf(*column);
      HWND target = route.toWindowUnderPointer ? *column : *route.focus;
      for (const Turn& turn : turns) {
        TurnWheel(target, over, turn.delta);
        ASSERT_EQ(viewerState.currentPage, turn.page) << "after a turn of " << turn.delta;
        EXPECT_EQ(ListRows(OffsetList).front(),
                  testpage::OffsetLabel(testpage::ByteOffset(turn.page)));
        EXPECT_EQ(WindowText(PositionLabel),
                  ExpectedReadout(turn.page, LAST, testpage::ByteOffset(turn.page)));
      }
      EXPECT_EQ(GetFocus(), *route.focus);
    }
  }
}

// Over the toolbar, the label, the status bar or the empty band above the columns the wheel is
// not the columns': no page step, and it goes on to the window it was sent to.
TEST_F(WheelTest, TheWheelElsewhereStepsNothing) {
  TempDir directory;
  ShowFileIfExists(directory.WriteText("five.txt", LineText(FIVE_PAGES.lines)));
  FocusAndTrack(HexPane);
  RECT list{};
  GetWindowRect(OffsetList, &list);
  const struct {
    const char* name;
    POINT point;
  } places[] = {
      {"the toolbar", MiddleOf(Toolbar)},
      {"the position label", MiddleOf(PositionLabel)},
      {"the status bar", MiddleOf(StatusBar)},
      {"just left of the offset column", POINT{list.left - 2, (list.top + list.bottom) / 2}},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.name);
    // A notch each way and a part of one: counted for the columns, some would step.
    for (int delta : {-NOTCH, +NOTCH, -NOTCH / 3}) {
      TurnWheel(HexPane, place.point, delta);
      EXPECT_EQ(viewerState.currentPage, 0);
    }
  }
  // What was turned elsewhere was not added up for the columns: a third of a notch over a column
  // is still no step.
  TurnWheel(HexPane, MiddleOf(HexPane), -NOTCH / 3);
  EXPECT_EQ(viewerState.currentPage, 0);
  TurnWheel(HexPane, MiddleOf(HexPane), -NOTCH + NOTCH / 3);
  EXPECT_EQ(viewerState.currentPage, 1);
}

}  // namespace
