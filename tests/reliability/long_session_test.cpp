// A long random session on the real window: clicks, drags and keys in both panes, Back, Forward,
// New and dropped files, with the invariants of the display checked after every event, and no
// growth of USER, GDI or kernel objects over the run.
//
// ORVANE_SESSION_SEED and ORVANE_SESSION_EVENTS change the seed (a number, or "random") and the
// number of events; the test command runs the fixed default. ORVANE_SESSION_TRACE writes each
// event to stderr.
#include <windows.h>
#include <gtest/gtest.h>
#include <richedit.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "shell/command_ids.h"
#include "shell/shell_state.h"
#include "tests/reliability/hostile_files.h"
#include "tests/reliability/object_counts.h"
#include "tests/reliability/reliability_fixture.h"
#include "tests/reliability/viewer_driver.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/expected_readout.h"
#include "tests/support/gui_support.h"
#include "tests/support/page_geometry.h"

namespace {

constexpr std::uint64_t DEFAULT_SEED = 20261222;
constexpr long DEFAULT_EVENTS = 20000;
// Events before the objects are first counted: the controls make their carets, brushes and
// caches on first use, which is no leak.
constexpr long WARM_UP_EVENTS = 300;

std::uint64_t SessionSeed() {
  const char* text = std::getenv("ORVANE_SESSION_SEED");
  if (text == nullptr || *text == '\0') return DEFAULT_SEED;
  if (std::string(text) == "random")
    return std::random_device{}() * 0x100000001ull ^ GetTickCount();
  return std::strtoull(text, nullptr, 0);
}

// With ORVANE_SESSION_TRACE set, each event is written to stderr before it runs, so that the
// event a crash of the process interrupts can be found and replayed with the same seed.
void Trace(const char* format, ...) {
  static const bool tracing = std::getenv("ORVANE_SESSION_TRACE") != nullptr;
  if (!tracing) return;
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(stderr, format, arguments);
  va_end(arguments);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

long SessionEvents() {
  const char* text = std::getenv("ORVANE_SESSION_EVENTS");
  if (text == nullptr || *text == '\0') return DEFAULT_EVENTS;
  return std::strtol(text, nullptr, 0);
}

// The files the session drops, with the last page each must have.
struct Fixture {
  std::size_t length;
  std::int64_t lastPage;
};
const Fixture FIXTURES[] = {
    {0, 0},
    {1, 0},
    {17, 0},
    {testpage::PAGE_SIZE, 1},
    {testpage::PAGE_SIZE + 1, 1},
    {testpage::FIVE_PAGES.length, testpage::FIVE_PAGES.lastPage},
    {11 * testpage::PAGE_SIZE + 72, 11},
};

// The selection of a pane with the lines of its two ends.
struct Selection {
  LONG start = 0;
  LONG end = 0;
  LONG lineOfStart = 0;
  LONG lineOfEnd = 0;
};

Selection SelectionOf(HWND pane) {
  const PaneRange range = SelectedRange(pane);
  Selection selection{range.start, range.end};
  selection.lineOfStart = static_cast<LONG>(SendMessageA(pane, EM_EXLINEFROMCHAR, 0, range.start));
  selection.lineOfEnd = static_cast<LONG>(SendMessageA(pane, EM_EXLINEFROMCHAR, 0, range.end));
  return selection;
}

// The session's own account of what the viewer should be in, kept beside the viewer's.
struct Model {
  const Fixture* shown = nullptr;  // null before the first drop and after New
  const FileContent* content = nullptr;
  std::int64_t page = 0;
  std::int64_t lastPage = 0;
  HWND leading = nullptr;  // the control the last sync read; null until the first sync
  std::string position = StartUpReadout();
};

class LongSessionTest : public ReliabilityTest {
 protected:
  void SetUp() override {
    ReliabilityTest::SetUp();
    for (const Fixture& fixture : FIXTURES) {
      contents_.push_back(FileContent::Of(PatternBytes(fixture.length)));
      paths_.push_back(WriteContent(dir_, "session-" + std::to_string(fixture.length) + ".bin",
                                    contents_.back()));
    }
  }

  std::vector<FileContent> contents_;
  std::vector<std::string> paths_;
};

POINT RandomPoint(std::mt19937_64& random, HWND pane) {
  RECT client{};
  GetClientRect(pane, &client);
  std::uniform_int_distribution<LONG> x(0, client.right - 1);
  std::uniform_int_distribution<LONG> y(0, client.bottom - 1);
  return POINT{x(random), y(random)};
}

void PostMouse(HWND pane, UINT message, WPARAM buttons, POINT at) {
  PostMessageA(pane, message, buttons, MAKELPARAM(at.x, at.y));
}

// A click, or a drag over a few moves, with the left button; through the queue as the user's.
void ClickOrDrag(std::mt19937_64& random, HWND pane, bool drag) {
  const POINT from = RandomPoint(random, pane);
  PostMouse(pane, WM_LBUTTONDOWN, MK_LBUTTON, from);
  POINT to = from;
  if (drag) {
    to = RandomPoint(random, pane);
    const int moves = std::uniform_int_distribution<int>(1, 4)(random);
    for (int i = 1; i <= moves; ++i) {
      const POINT at{from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves};
      PostMouse(pane, WM_MOUSEMOVE, MK_LBUTTON, at);
    }
  }
  PostMouse(pane, WM_LBUTTONUP, 0, to);
  RunPendingEvents();
}

// A key pressed and released in the control with the focus, Shift and Ctrl held as drawn.
void PressKey(std::mt19937_64& random, HWND target) {
  static const WPARAM KEYS[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
  const WPARAM key = KEYS[std::uniform_int_distribution<std::size_t>(0, 5)(random)];
  const bool shift = random() % 2 == 0;
  // Not Ctrl+Right: Wine 8's Rich Edit moves the caret past the end of the text on the last line
  // and faults on the next Ctrl+Right, in any Rich Edit 2.0 control, plain text "abc" included.
  const bool control = random() % 3 == 0 && key != VK_RIGHT;
  BYTE state[256] = {};
  GetKeyboardState(state);
  state[VK_SHIFT] = shift ? 0x80 : 0;
  state[VK_CONTROL] = control ? 0x80 : 0;
  SetKeyboardState(state);
  Trace("  key %u%s%s at %ld", static_cast<unsigned>(key), shift ? " shift" : "",
        control ? " ctrl" : "", SelectedRange(target).end);
  // Sent, not posted: a posted key message would not carry the key state the control reads.
  SendMessageA(target, WM_KEYDOWN, key, 1);
  SendMessageA(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  state[VK_SHIFT] = 0;
  state[VK_CONTROL] = 0;
  SetKeyboardState(state);
  RunPendingEvents();
}

// What the label shows after a sync of `leading` with the viewer where the model says it is.
std::string PositionAfterSync(const Model& model, HWND leading) {
  std::int64_t inPage = 0;
  if (leading == HexPane || leading == CharPane) {
    const Selection selection = SelectionOf(leading);
    const std::int64_t column = selection.end - selection.lineOfEnd;
    inPage = leading == HexPane ? column / 3 : column;
  }
  return ExpectedReadout(model.page, model.lastPage, testpage::ByteOffset(model.page) + inPage);
}

// How far a pane's positions reach: its characters with each paragraph end as one.
LONG PositionsIn(HWND pane) {
  GETTEXTLENGTHEX how{GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
  return static_cast<LONG>(
      SendMessageA(pane, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how), 0));
}

// The other pane's selection is the mapping of the leading one's, end by end. A mapped end past
// the other pane's text is the control's to place: at its end, or past its end-of-text mark when
// the selection takes that in. (A click below the last line can leave the caret past the mark, on
// a line of its own.)
void ExpectEndMirrored(const char* which, LONG actual, LONG mapped, LONG reach) {
  if (mapped <= reach) {
    EXPECT_EQ(actual, mapped) << which;
  } else {
    EXPECT_GE(actual, reach) << which << ", mapped past the end to " << mapped;
    EXPECT_LE(actual, mapped) << which << ", mapped past the end to " << mapped;
  }
}

void ExpectMirrored(HWND leading) {
  if (leading == HexPane || leading == CharPane) {
    const bool fromHex = leading == HexPane;
    HWND other = fromHex ? CharPane : HexPane;
    const Selection from = SelectionOf(leading);
    const auto map = [fromHex](LONG position, LONG line) {
      return fromHex ? (position - line) / 3 + line : (position - line) * 3 + line;
    };
    const LONG reach = PositionsIn(other);
    const PaneRange actual = SelectedRange(other);
    SCOPED_TRACE(std::string(fromHex ? "hex " : "char ") + std::to_string(from.start) + "-" +
                 std::to_string(from.end) + " on lines " + std::to_string(from.lineOfStart) + "-" +
                 std::to_string(from.lineOfEnd));
    ExpectEndMirrored("start", actual.start, map(from.start, from.lineOfStart), reach);
    ExpectEndMirrored("end", actual.end, map(from.end, from.lineOfEnd), reach);
  } else if (leading == OffsetList) {
    // OffsetList has no selection of its own: the hex caret goes to the start.
    EXPECT_EQ(SelectedRange(HexPane), (PaneRange{0, 0}));
  }
}

TEST_F(LongSessionTest, RandomEventsKeepTheColumnsTheLabelAndThePageInStep) {
  const std::uint64_t seed = SessionSeed();
  const long events = SessionEvents();
  std::printf("long session: seed %llu, %ld events\n", static_cast<unsigned long long>(seed),
              events);
  RecordProperty("seed", std::to_string(seed));
  std::mt19937_64 random(seed);
  Model model;
  ObjectCounts before{};
  bool pageChanged = true;
  static char activity[96];

  for (long event = 0; event < events; ++event) {
    if (event == WARM_UP_EVENTS) before = CountObjects();
    const unsigned draw = std::uniform_int_distribution<unsigned>(0, 99)(random);
    Trace("%ld: draw %u", event, draw);
    std::snprintf(activity, sizeof(activity), "event %ld of seed %llu (draw %u)", event,
                  static_cast<unsigned long long>(seed), draw);
    NoteActivity(activity);
    std::string what;
    bool synced = false;
    if (draw < 30) {
      HWND pane = random() % 2 == 0 ? HexPane : CharPane;
      const bool drag = draw >= 20;
      what = std::string(drag ? "drag in " : "click in ") + (pane == HexPane ? "hex" : "char");
      ClickOrDrag(random, pane, drag);
      model.leading = pane;
      synced = true;
    } else if (draw < 90) {
      HWND focus = GetFocus();
      const bool inPane = focus == HexPane || focus == CharPane;
      HWND target = inPane ? focus : OffsetList;
      what = std::string("key in ") + (target == HexPane    ? "hex"
                                       : target == CharPane ? "char"
                                                            : "list");
      PressKey(random, target);
      if (inPane) {
        model.leading = target;
        synced = true;
      }
    } else if (draw < 97) {
      const bool back = draw < 94;
      what = back ? "Back" : "Forward";
      PostCommand(back ? CMD_BACK : CMD_FORWARD);
      RunPendingEvents();
      model.page += back ? -1 : 1;
      if (model.page > model.lastPage) model.page = 0;
      if (model.page < 0) model.page = model.lastPage;
      model.leading = static_cast<HWND>(viewerState.focusedPane);
      synced = true;
      pageChanged = model.shown != nullptr;
    } else if (draw < 98) {
      what = "New";
      PostCommand(CMD_NEW);
      RunPendingEvents();
      model.shown = nullptr;
      model.content = nullptr;
      model.page = 0;
      model.lastPage = 0;
      model.position = StartUpReadout();
      pageChanged = true;
    } else {
      const std::size_t index =
          std::uniform_int_distribution<std::size_t>(0, std::size(FIXTURES) - 1)(random);
      what = "drop of " + std::to_string(FIXTURES[index].length) + " bytes";
      PostDrop({paths_[index]});
      RunPendingEvents();
      model.shown = &FIXTURES[index];
      model.content = &contents_[index];
      model.page = 0;
      model.lastPage = FIXTURES[index].lastPage;
      // The carets stand at the start of the new page: its first byte.
      model.position = ExpectedReadout(0, model.lastPage, 0);
      pageChanged = true;
    }
    SCOPED_TRACE("event " + std::to_string(event) + ": " + what);
    Trace("  %s", what.c_str());

    ASSERT_EQ(viewerState.currentPage, model.page);
    ASSERT_EQ(viewerState.lastPage, model.lastPage);
    ASSERT_GE(viewerState.currentPage, 0);
    ASSERT_LE(viewerState.currentPage, viewerState.lastPage);
    const PageView view = model.shown == nullptr
                              ? EmptyView()
                              : ExpectedPageView(*model.content, model.content->length, model.page);
    ASSERT_EQ(ListRows(OffsetList), view.rows);
    if (pageChanged) {
      ASSERT_EQ(WindowText(HexPane), view.hexText);
      ASSERT_EQ(WindowText(CharPane), view.charText);
      pageChanged = false;
    }
    if (synced) model.position = PositionAfterSync(model, model.leading);
    ASSERT_EQ(WindowText(PositionLabel), model.position);
    // New and a drop replace both panes' text without a sync: the mirror holds from the next one.
    if (synced) ExpectMirrored(model.leading);
    ASSERT_FALSE(HasFailure());
  }

  ResetShell();
  PumpMessages();
  const ObjectCounts after = CountObjects();
  std::printf("objects after %ld events: %s; at the end: %s\n", WARM_UP_EVENTS,
              DescribeCounts(before).c_str(), DescribeCounts(after).c_str());
  EXPECT_LE(after.user, before.user);
  EXPECT_LE(after.gdi, before.gdi);
  EXPECT_LE(after.kernel, before.kernel);
}

}  // namespace
