// A long random session on the real window with every command the user has: clicks, drags and
// keys in both panes, the page keys from every focus, the wheel by notches and finer steps, Back,
// Forward, Go to, Find, Find next and previous, Esc during a search, F5 on a file that grows and
// shrinks, the Inspector, New and dropped files. After every event (and after a key's command,
// before its key-up syncs the pane) the display's invariants are checked: the page is in range and
// shown, the readout names the caret's byte, the other pane mirrors the selection, the marked row
// is the caret's line and the Inspector names the selection's bytes; over the run, no USER, GDI or
// kernel objects are left behind. A failure names the seed and the event.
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
#include <map>
#include <optional>
#include <random>
#include <string>

#include "shell/command_ids.h"
#include "shell/main_keys.h"
#include "shell/shell_state.h"
#include "tests/reliability/hostile_files.h"
#include "tests/reliability/object_counts.h"
#include "tests/reliability/reliability_fixture.h"
#include "tests/reliability/session_inputs.h"
#include "tests/reliability/session_model.h"
#include "tests/reliability/viewer_driver.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/expected_readout.h"
#include "tests/support/find_dialog_answerer.h"
#include "tests/support/gui_support.h"
#include "tests/support/line_dialog_answerer.h"
#include "tests/support/page_geometry.h"

namespace {

using testpage::PAGE_SIZE;

constexpr std::uint64_t DEFAULT_SEED = 20261222;
constexpr long DEFAULT_EVENTS = 20000;
// Events before the objects are first counted: the controls make their carets, brushes and
// caches on first use, which is no leak. Every kind of event has run once by then.
constexpr long WARM_UP_EVENTS = 1000;
// From then on the objects are counted at the end of each of this many stretches of the session.
// What the system keeps for later comes in a few steps, each the first time something is needed
// (Wine keeps the device contexts, regions and bitmaps a paint needed the first time it needed
// that many; the fixed seed shows three steps of GDI objects); a leak shows in a stretch wherever
// its event ran, which for the rarest kind of event here is a dozen stretches and more.
constexpr long STRETCHES = 40;
constexpr int RISES_ALLOWED = 5;
// One notch of a wheel: the system's WHEEL_DELTA, stated here for the tests.
constexpr int NOTCH = 120;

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

// The lengths of the files the session drops, with the last page each must have.
struct Fixture {
  std::int64_t length;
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
// A gigabyte of zeros, searched only with an Esc right behind the key: a search that ran would
// read all of it. No pattern the session looks for is zeros only (see RandomSearch), so that a
// search here never ends before the search's pump first looks at the messages.
constexpr std::int64_t LARGE_LENGTH = std::int64_t{1} << 30;
// A file that grows and shrinks between one F5 and the next, as a log another program writes: its
// bytes stay those of PatternBytes, so that it gains lines at its end or loses them there. At
// most this many bytes.
constexpr std::int64_t LIVING_MOST = 12 * testpage::PAGE_SIZE;

// The kinds of event.
enum class Kind {
  DROP,
  CLICK,
  DRAG,
  KEY,
  FOCUS,
  PAGE_KEY,
  WHEEL,
  BACK_OR_FORWARD,
  GO_TO,
  FIND,
  FIND_AGAIN,
  ESCAPE_SEARCH,
  NEW,
  REFRESH,
  INSPECTOR,
};
struct KindWeight {
  Kind kind;
  const char* name;
  int weight;  // in ten thousandths of the events
};
// Each dialog, message box or window that closes costs about two seconds under Wine on a bare X
// server, which waits for a window manager's word: Go to, Find and the searches that find nothing
// are rare; the rest is cheap.
constexpr KindWeight KINDS[] = {
    {Kind::DROP, "drop", 200},
    {Kind::CLICK, "click", 1800},
    {Kind::DRAG, "drag", 1000},
    {Kind::KEY, "key", 5050},
    {Kind::FOCUS, "focus", 300},
    {Kind::PAGE_KEY, "page key", 500},
    {Kind::WHEEL, "wheel", 400},
    {Kind::BACK_OR_FORWARD, "Back or Forward", 300},
    {Kind::GO_TO, "Go to", 8},
    {Kind::FIND, "Find", 8},
    {Kind::FIND_AGAIN, "F3", 230},
    {Kind::ESCAPE_SEARCH, "Esc during a search", 14},
    {Kind::NEW, "New", 40},
    {Kind::REFRESH, "F5", 138},
    {Kind::INSPECTOR, "Inspector", 12},
};
constexpr int WEIGHTS_TOTAL = 10000;
static_assert([] {
  int total = 0;
  for (const KindWeight& weighted : KINDS) total += weighted.weight;
  return total;
}() == WEIGHTS_TOTAL);
static_assert(
    [] {
      for (std::size_t i = 0; i < std::size(KINDS); ++i) {
        if (static_cast<std::size_t>(KINDS[i].kind) != i) return false;
      }
      return true;
    }(),
    "KINDS in the order of Kind");

// Every session starts with each kind of event once, so that every command runs whatever the
// seed and the length; Find twice, to find nothing and then a hit.
constexpr Kind TOUR[] = {
    Kind::DROP,          Kind::CLICK,    Kind::DRAG,      Kind::KEY,
    Kind::FOCUS,         Kind::PAGE_KEY, Kind::WHEEL,     Kind::BACK_OR_FORWARD,
    Kind::GO_TO,         Kind::FIND,     Kind::FIND,      Kind::FIND_AGAIN,
    Kind::ESCAPE_SEARCH, Kind::REFRESH,  Kind::INSPECTOR, Kind::NEW,
};

// Of the searches whose pattern the file shown does not hold, the share (one in this many) that
// runs: each ends in a message box.
constexpr unsigned MISSES_RUN_ONE_IN = 12;
// After a search, one in this many sessions goes straight on to a drop or New.
constexpr unsigned AFTER_SEARCH_ONE_IN = 4;

class LongSessionTest : public ReliabilityTest {
 protected:
  void SetUp() override {
    ReliabilityTest::SetUp();
    // The window of the tests' environment is made without the program's keys and wheel.
    static const bool keysGiven = GiveMainWindowItsKeys();
    ASSERT_TRUE(keysGiven);
    lastFind.reset();
    for (const Fixture& fixture : FIXTURES) {
      AddFile(FileContent::Of(PatternBytes(static_cast<std::size_t>(fixture.length))),
              fixture.lastPage);
    }
    AddFile(FileContent::Of(PatternBytes(testpage::FIVE_PAGES.length)),
            testpage::FIVE_PAGES.lastPage, "living");
    AddFile(FileContent::Sparse(LARGE_LENGTH, 0), testpage::LastPageOf(LARGE_LENGTH));
  }

  void AddFile(FileContent content, std::int64_t lastPage, const std::string& kind = "") {
    const std::string name = "session-" + kind + std::to_string(content.length) + ".bin";
    files_.push_back(SessionFile{content, WriteContent(dir_, name, content), lastPage});
  }

  std::size_t LargeFile() const { return files_.size() - 1; }
  std::size_t LivingFile() const { return files_.size() - 2; }
  bool LargeShown() const { return model_.shown == static_cast<int>(LargeFile()); }
  const SessionFile* Shown() const {
    return model_.shown < 0 ? nullptr : &files_[static_cast<std::size_t>(model_.shown)];
  }

  unsigned Draw(unsigned below) {
    return std::uniform_int_distribution<unsigned>(0, below - 1)(random_);
  }
  bool OneIn(unsigned n) { return Draw(n) == 0; }

  Kind NextKind(long event);
  std::string RunEvent(Kind kind);
  std::string Drop(std::size_t file);
  std::string DropRandom();
  std::string NewDocument();
  std::string ClickOrDrag(bool drag);
  std::string Key();
  std::string Focus();
  std::string PageKey();
  std::string Wheel();
  std::string BackOrForward();
  std::string GoTo();
  std::string Find();
  std::string FindAgain();
  std::string EscapeSearch();
  std::string Refresh();
  std::string Inspector();

  // The key's release after a command's outcome was checked, with the invariants as the command
  // left them: the pane that gets the key-up syncs, which would mend a sync the command missed.
  void ReleaseAndSync(WORD key) {
    CheckInvariants();
    HWND to = ReleaseKey(key);
    if (to == HexPane || to == CharPane) model_.Synced(to);
  }
  // The model's side of a page step the viewer has made: the next page round the ends, the carets
  // at its start, and the sync from the pane the user worked in.
  void ModelPageStep(int delta);
  // What is expected of a search that has run, and what the session has seen of it; returns the
  // outcome for the event's description.
  std::string ExpectSearch(const SearchExpectation& expected, const View& before,
                           const FindDialogSeen& seen);
  // The view is as it was before a command that showed a dialog or a message box, or none.
  void ExpectUnchanged(View before, bool windowShown);
  void CheckInvariants();

  std::mt19937_64 random_;
  std::vector<SessionFile> files_;
  Model model_;
  std::map<std::string, long> tallies_;
  bool inTour_ = false;  // the event is one of the tour that opens the session
  int tourFinds_ = 0;
};

std::string LongSessionTest::Drop(std::size_t file) {
  PostDrop({files_[file].path});
  RunPendingEvents();
  model_.shown = static_cast<int>(file);
  model_.page = 0;
  model_.lastPage = files_[file].lastPage;
  // The carets stand at the start of the new page, its first byte, and no row is marked until a
  // sync marks one.
  model_.leading = nullptr;
  model_.position = ExpectedReadout(0, model_.lastPage, 0);
  model_.pageChanged = true;
  model_.caretsAtStart = true;
  return "drop of " + std::to_string(files_[file].content.length) + " bytes";
}

std::string LongSessionTest::DropRandom() {
  // The tour searches the file it drops, for a hit too: not the empty one, nor the one of a zero
  // byte (no pattern the session looks for is zeros only), nor the large one, which it could not
  // search.
  const std::size_t first = inTour_ ? 2 : 0;
  const std::size_t last = inTour_ ? LargeFile() - 1 : LargeFile();
  return Drop(std::uniform_int_distribution<std::size_t>(first, last)(random_));
}

std::string LongSessionTest::NewDocument() {
  PostCommand(CMD_NEW);
  RunPendingEvents();
  model_.shown = -1;
  model_.page = 0;
  model_.lastPage = 0;
  model_.leading = nullptr;
  model_.position = StartUpReadout();
  model_.pageChanged = true;
  model_.caretsAtStart = true;
  return "New";
}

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
std::string LongSessionTest::ClickOrDrag(bool drag) {
  HWND pane = random_() % 2 == 0 ? HexPane : CharPane;
  const POINT from = RandomPoint(random_, pane);
  PostMouse(pane, WM_LBUTTONDOWN, MK_LBUTTON, from);
  POINT to = from;
  if (drag) {
    to = RandomPoint(random_, pane);
    const int moves = std::uniform_int_distribution<int>(1, 4)(random_);
    for (int i = 1; i <= moves; ++i) {
      const POINT at{from.x + (to.x - from.x) * i / moves, from.y + (to.y - from.y) * i / moves};
      PostMouse(pane, WM_MOUSEMOVE, MK_LBUTTON, at);
    }
  }
  PostMouse(pane, WM_LBUTTONUP, 0, to);
  RunPendingEvents();
  model_.Synced(pane);
  return std::string(drag ? "drag in " : "click in ") + PaneName(pane);
}

// A key pressed and released in the pane with the focus, or else in OffsetList, Shift and Ctrl
// held as drawn; sent straight to the control, as the key table takes none of these keys.
std::string LongSessionTest::Key() {
  HWND focus = GetFocus();
  const bool inPane = focus == HexPane || focus == CharPane;
  HWND target = inPane ? focus : OffsetList;
  static const WPARAM KEYS[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_HOME, VK_END};
  const WPARAM key = KEYS[std::uniform_int_distribution<std::size_t>(0, 5)(random_)];
  const bool shift = random_() % 2 == 0;
  // Not Ctrl+Right: Wine 8's Rich Edit moves the caret past the end of the text on the last line
  // and faults on the next Ctrl+Right, in any Rich Edit 2.0 control, plain text "abc" included.
  const bool control = random_() % 3 == 0 && key != VK_RIGHT;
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
  if (inPane) {
    model_.Synced(target);
  } else {
    // The list's own keys move its row, which no sync follows.
    model_.rowFollowsCaret = false;
  }
  return std::string("key in ") + PaneName(target);
}

// The focus to one of the places it can be: the window itself, the offset column or a pane.
std::string LongSessionTest::Focus() {
  HWND places[] = {MainWindow, OffsetList, HexPane, CharPane};
  HWND place = places[Draw(4)];
  GiveFocus(place);
  return std::string("focus to ") + PaneName(place);
}

void LongSessionTest::ModelPageStep(int delta) {
  // Without a document no page can be read: the columns stay as New left them.
  if (Shown() != nullptr) {
    model_.page += delta;
    if (model_.page > model_.lastPage) model_.page = 0;
    if (model_.page < 0) model_.page = model_.lastPage;
    model_.pageChanged = true;
    model_.caretsAtStart = true;
  }
  model_.Synced(static_cast<HWND>(viewerState.focusedPane));
}

// PageDown or PageUp where the focus is: the program's Forward and Back; with Shift the
// control's own key.
std::string LongSessionTest::PageKey() {
  const bool down = OneIn(2);
  const bool shift = OneIn(4);
  HWND worked = static_cast<HWND>(viewerState.focusedPane);
  const std::string what = std::string(shift ? "Shift+" : "") + (down ? "PageDown" : "PageUp") +
                           " in " + PaneName(GetFocus());
  PressKeyDown(down ? VK_NEXT : VK_PRIOR, shift, false);
  if (!shift) {
    EXPECT_EQ(static_cast<HWND>(viewerState.focusedPane), worked) << "the page key moved it";
    ModelPageStep(down ? +1 : -1);
  }
  // The control's own key moves the selection after the key-down's sync; the key-up syncs it.
  if (!shift) CheckInvariants();
  HWND keyUpTo = ReleaseKey(down ? VK_NEXT : VK_PRIOR);
  if (keyUpTo == HexPane || keyUpTo == CharPane) {
    // The pane syncs on the key's messages; a page key of its own moves its selection.
    if (shift) model_.caretsAtStart = false;
    model_.Synced(keyUpTo);
  } else if (shift && keyUpTo == OffsetList) {
    model_.rowFollowsCaret = false;
  }
  return what;
}

// The wheel over a column, by notches and parts of one: every whole notch one page step, towards
// the user Forward, away Back.
std::string LongSessionTest::Wheel() {
  static const int DELTAS[] = {NOTCH,      -NOTCH,    2 * NOTCH,  -2 * NOTCH, NOTCH / 3,
                               -NOTCH / 3, NOTCH / 2, -NOTCH / 2, NOTCH / 4,  -NOTCH / 4};
  const int delta = DELTAS[Draw(static_cast<unsigned>(std::size(DELTAS)))];
  HWND columns[] = {OffsetList, HexPane, CharPane};
  HWND column = columns[Draw(3)];
  RECT rect{};
  GetWindowRect(column, &rect);
  const POINT over{std::uniform_int_distribution<LONG>(rect.left + 2, rect.right - 3)(random_),
                   std::uniform_int_distribution<LONG>(rect.top + 2, rect.bottom - 3)(random_)};
  // The system gives the wheel to the focus window (older Windows) or to the window under the
  // pointer (Windows 10 and later); the pointer decides either way.
  HWND target = OneIn(2) ? column : (GetFocus() != nullptr ? GetFocus() : MainWindow);
  // Where another window (the Inspector) covers the column, the wheel is that window's.
  const bool overColumn = WindowFromPoint(over) == column;
  if (!overColumn) {
    EXPECT_TRUE(model_.inspectorOpen) << "the column covered";
    EXPECT_EQ(GetAncestor(WindowFromPoint(over), GA_ROOT), InspectorWindow);
    ++tallies_["wheels over the Inspector"];
  }
  TurnWheel(target, over, delta);
  if (!overColumn)
    return "wheel " + std::to_string(delta) + " over the Inspector on " + PaneName(column);
  model_.wheelDelta += delta;
  const int notches = model_.wheelDelta / NOTCH;
  model_.wheelDelta -= notches * NOTCH;
  for (int i = 0; i < std::abs(notches); ++i) ModelPageStep(notches > 0 ? -1 : +1);
  return "wheel " + std::to_string(delta) + " over " + PaneName(column) + " to " + PaneName(target);
}

std::string LongSessionTest::BackOrForward() {
  const bool back = OneIn(2);
  PostCommand(back ? CMD_BACK : CMD_FORWARD);
  RunPendingEvents();
  ModelPageStep(back ? -1 : +1);
  return back ? "Back" : "Forward";
}

// Go to through its dialog from Ctrl+G: offsets it refuses, each answered with its problem and
// the dialog kept open, then an offset in the file, or Esc or Cancel.
std::string LongSessionTest::GoTo() {
  const SessionFile* shown = Shown();
  const View before = ViewNow();
  if (shown == nullptr) {
    const LineDialogSeen seen =
        AnswerLineDialog("Go to", {}, [] { PressKeyDown('G', false, true); });
    EXPECT_FALSE(seen.seen) << "Go to without a document";
    ExpectUnchanged(before, false);
    ReleaseAndSync('G');
    return "Go to without a document";
  }
  const std::int64_t length = shown->content.length;
  std::vector<LineDialogStep> steps;
  const unsigned refused = Draw(3);
  for (unsigned i = 0; i < refused; ++i) {
    steps.push_back({RefusedOffset(random_, length), LineDialogKey::ENTER});
  }
  std::optional<std::int64_t> offset;
  if (length > 0 && !OneIn(4)) {
    offset = std::uniform_int_distribution<std::int64_t>(0, length - 1)(random_);
    steps.push_back({OffsetAsTyped(random_, *offset), LineDialogKey::ENTER});
  } else {
    steps.push_back({"0", OneIn(2) ? LineDialogKey::ESCAPE : LineDialogKey::CANCEL_BUTTON});
  }
  HWND pane = CommandPaneNow();
  const LineDialogSeen seen =
      AnswerLineDialog("Go to", steps, [] { PressKeyDown('G', false, true); });
  EXPECT_TRUE(seen.seen);
  EXPECT_TRUE(seen.closed);
  EXPECT_EQ(seen.stepsTaken, static_cast<int>(steps.size()));
  // Each refused offset left its problem in the dialog; the last step closed it.
  EXPECT_EQ(seen.problems.size(), refused);
  for (const std::string& problem : seen.problems) EXPECT_NE(problem, "");
  const std::string what = "Go to, " + std::to_string(refused) + " refused, then ";
  if (!offset) {
    ExpectUnchanged(before, true);
    ReleaseAndSync('G');
    return what + "closed";
  }
  model_.page = *offset / PAGE_SIZE;
  model_.pageChanged = true;
  model_.Synced(pane);
  const auto caret = static_cast<LONG>(PanePosition(pane, *offset % PAGE_SIZE));
  EXPECT_EQ(SelectedRange(pane), (PaneRange{caret, caret})) << "the caret gone to";
  // The focus stays where it was, but on the window itself (see ExpectUnchanged).
  if (before.focus != MainWindow) {
    EXPECT_EQ(GetFocus(), before.focus);
  }
  ReleaseAndSync('G');
  return what + steps.back().typed;
}

// The search Find next (or previous) makes from the view as it is now, for `choice`.
SearchExpectation ExpectedSearch(const SessionFile& shown, const SearchChoice& choice,
                                 bool backward) {
  SearchExpectation expected;
  expected.choice = choice;
  expected.backward = backward;
  expected.origin = SearchOriginNow(backward);
  expected.hit = ExpectedHit(shown.content, choice, backward, expected.origin);
  return expected;
}

std::string LongSessionTest::ExpectSearch(const SearchExpectation& expected, const View& before,
                                          const FindDialogSeen& seen) {
  if (expected.hit < 0) {
    ++tallies_["searches that found nothing"];
    EXPECT_EQ(seen.messages, std::vector<std::string>{NotFoundText(expected.choice)});
    ExpectUnchanged(before, true);
    return ": nothing found";
  }
  EXPECT_EQ(seen.messages, std::vector<std::string>{});
  const bool wentRound =
      expected.backward ? expected.hit >= expected.origin : expected.hit < expected.origin;
  ++tallies_[wentRound ? "hits round the end" : "hits"];
  HWND lead = CommandPane(before.worked);
  model_.page = expected.hit / PAGE_SIZE;
  model_.pageChanged = true;
  model_.Synced(lead);
  const std::int64_t first = expected.hit % PAGE_SIZE;
  const std::int64_t end = std::min<std::int64_t>(
      first + static_cast<std::int64_t>(expected.choice.bytes.size()), PAGE_SIZE);
  EXPECT_EQ(SelectedRange(lead), HitRange(lead, first, end)) << "the hit's bytes";
  // The hit's pane takes the focus.
  EXPECT_EQ(GetFocus(), lead);
  return std::string(": found at ") + std::to_string(expected.hit) +
         (wentRound ? ", round the end" : "");
}

// Ctrl+F: the dialog, which shows what was looked for last, sometimes a text it refuses, then a
// text or bytes to look for, or Cancel.
std::string LongSessionTest::Find() {
  const SessionFile* shown = Shown();
  const View before = ViewNow();
  if (shown == nullptr) {
    const FindDialogSeen seen = AnswerFind({}, [] { PressKeyDown('F', false, true); });
    EXPECT_EQ(seen.dialogs, 0) << "Find without a document";
    ExpectUnchanged(before, false);
    ReleaseAndSync('F');
    return "Find without a document";
  }
  std::vector<FindDialogStep> steps;
  const unsigned refused = OneIn(4) ? 1 : 0;
  if (refused > 0) steps.push_back(RefusedFindStep(random_));
  // The large file is not searched without an Esc behind the search.
  const bool cancel = LargeShown() || (!inTour_ && OneIn(8));
  std::optional<SearchChoice> choice;
  if (cancel) {
    steps.push_back({L"x", false, false, IDCANCEL});
  } else {
    choice = RandomSearch(random_, shown->content);
    // The tour's first Find finds nothing, its second a hit, so that both have been seen once
    // before the objects are first counted: the first of each makes objects the system keeps.
    const bool wantHit = tourFinds_++ > 0;
    for (int tries = 0; inTour_ && (ExpectedSearch(*shown, *choice, false).hit >= 0) != wantHit;
         ++tries) {
      if (tries == 1000) {
        ADD_FAILURE() << "the tour drew no pattern that " << (wantHit ? "finds" : "misses");
        break;
      }
      choice = RandomSearch(random_, shown->content);
    }
    steps.push_back({choice->text, choice->hex, choice->matchCase, IDOK, choice->encoding});
  }
  // Worked out before the dialog, which does not change the panes.
  std::optional<SearchExpectation> expected;
  if (choice) expected = ExpectedSearch(*shown, *choice, false);
  const std::optional<SearchChoice> remembered = model_.lastFind;
  const FindDialogSeen seen = AnswerFind(steps, [] { PressKeyDown('F', false, true); });
  EXPECT_EQ(seen.dialogs, 1);
  EXPECT_EQ(seen.stepsLeft, 0);
  // The dialog starts from what was looked for last.
  EXPECT_EQ(seen.firstText, remembered ? remembered->text : L"");
  EXPECT_EQ(seen.firstHex, remembered && remembered->hex);
  EXPECT_EQ(seen.firstMatchCase, remembered && remembered->matchCase);
  EXPECT_EQ(seen.errors.size(), refused);
  for (const std::string& error : seen.errors) EXPECT_NE(error, "");
  if (!expected) {
    EXPECT_EQ(seen.messages, std::vector<std::string>{});
    ExpectUnchanged(before, true);
    ReleaseAndSync('F');
    return "Find, cancelled";
  }
  model_.lastFind = *choice;
  const std::string outcome = ExpectSearch(*expected, before, seen);
  ReleaseAndSync('F');
  model_.afterSearch = true;
  return "Find " + (refused > 0 ? "after a refused '" + Narrow(steps.front().text) + "', " : "") +
         Describe(*choice) + outcome;
}

// F3 or Shift+F3: the last choice looked for again, or the dialog when there is none.
std::string LongSessionTest::FindAgain() {
  const bool backward = OneIn(2);
  const std::string key = backward ? "Shift+F3" : "F3";
  const SessionFile* shown = Shown();
  const View before = ViewNow();
  const auto press = [backward] { PressKeyDown(VK_F3, backward, false); };
  if (shown == nullptr) {
    const FindDialogSeen seen = AnswerFind({}, press);
    EXPECT_EQ(seen.dialogs, 0) << key << " without a document";
    ExpectUnchanged(before, false);
    ReleaseAndSync(VK_F3);
    return key + " without a document";
  }
  if (!model_.lastFind) {
    // Nothing looked for yet: the dialog, empty, then its choice looked for.
    const bool cancel = LargeShown() || OneIn(4);
    std::optional<SearchChoice> choice;
    if (!cancel) choice = RandomSearch(random_, shown->content);
    std::optional<SearchExpectation> expected;
    if (choice) expected = ExpectedSearch(*shown, *choice, backward);
    const std::vector<FindDialogStep> steps = {
        choice
            ? FindDialogStep{choice->text, choice->hex, choice->matchCase, IDOK, choice->encoding}
            : FindDialogStep{L"x", false, false, IDCANCEL}};
    const FindDialogSeen seen = AnswerFind(steps, press);
    EXPECT_EQ(seen.dialogs, 1) << key << " before anything was looked for";
    EXPECT_EQ(seen.firstText, L"");
    if (!expected) {
      ExpectUnchanged(before, true);
      ReleaseAndSync(VK_F3);
      return key + " opened the dialog, cancelled";
    }
    model_.lastFind = *choice;
    const std::string outcome = ExpectSearch(*expected, before, seen);
    ReleaseAndSync(VK_F3);
    model_.afterSearch = true;
    return key + " opened the dialog: " + Describe(*choice) + outcome;
  }
  if (LargeShown()) return EscapeSearch();
  const SearchExpectation expected = ExpectedSearch(*shown, *model_.lastFind, backward);
  // A search that finds nothing ends in a message box, which takes seconds to close.
  if (expected.hit < 0 && !OneIn(MISSES_RUN_ONE_IN)) {
    return key + " left out: it would find nothing";
  }
  const FindDialogSeen seen = AnswerFind({}, press);
  EXPECT_EQ(seen.dialogs, 0);
  const std::string outcome = ExpectSearch(expected, before, seen);
  ReleaseAndSync(VK_F3);
  model_.afterSearch = true;
  return key + " " + Describe(*model_.lastFind) + outcome;
}

// F3 or Shift+F3 with Esc right behind it, in the large file, where the search still runs when its
// pump first looks at the messages: the search stops and nothing changes.
std::string LongSessionTest::EscapeSearch() {
  if (!model_.lastFind) return Find();
  std::string what;
  if (!LargeShown()) what = Drop(LargeFile()) + ", then ";
  const bool backward = OneIn(2);
  const View before = ViewNow();
  const FindDialogSeen seen =
      AnswerFind({}, [backward] { PressKeyDown(VK_F3, backward, false, true); });
  EXPECT_EQ(seen.dialogs, 0);
  EXPECT_EQ(seen.messages, std::vector<std::string>{});
  EXPECT_EQ(seen.progress, std::vector<std::string>{});
  ExpectUnchanged(before, false);
  ReleaseAndSync(VK_F3);
  ++tallies_["searches stopped by Esc"];
  model_.afterSearch = true;
  return what + (backward ? "Shift+F3" : "F3") + " and Esc";
}

// F5: the file measured again. The living file, shown or dropped first, gets a new length before.
std::string LongSessionTest::Refresh() {
  const View before = ViewNow();
  if (Shown() == nullptr) {
    PressKeyDown(VK_F5, false, false);
    ExpectUnchanged(before, false);
    ReleaseAndSync(VK_F5);
    return "F5 without a document";
  }
  std::string what;
  if (model_.shown != static_cast<int>(LivingFile()) && OneIn(2)) {
    what = Drop(LivingFile()) + ", then ";
  }
  SessionFile& shown = files_[static_cast<std::size_t>(model_.shown)];
  if (model_.shown == static_cast<int>(LivingFile())) {
    const std::int64_t was = shown.content.length;
    const std::int64_t length =
        std::uniform_int_distribution<std::int64_t>(0, LIVING_MOST)(random_);
    shown.content = FileContent::Of(PatternBytes(static_cast<std::size_t>(length)));
    shown.lastPage = testpage::LastPageOf(length);
    ReplaceFileContent(shown.path, shown.content);
    what += (length >= was ? "grown from " : "cut from ") + std::to_string(was) + " to " +
            std::to_string(length) + " bytes, then ";
  }
  // The selection of the pane worked in, in the file's bytes, kept where it was within the new
  // end; on the new last page's end when the file no longer reaches its page.
  HWND lead = CommandPaneNow();
  const std::int64_t length = shown.content.length;
  BytesSelected selected = BytesSelectedIn(lead);
  std::int64_t page = model_.page;
  if (page > shown.lastPage) {
    page = shown.lastPage;
    selected = {length, length};
  } else {
    selected = {std::min(selected.first, length), std::min(selected.end, length)};
  }
  PressKeyDown(VK_F5, false, false);
  model_.page = page;
  model_.lastPage = shown.lastPage;
  model_.pageChanged = true;
  model_.Synced(lead);
  EXPECT_EQ(BytesSelectedIn(lead), selected) << "the selection kept";
  ReleaseAndSync(VK_F5);
  return what + "F5";
}

// Ctrl+I opens the Inspector beside the window, or closes it, as do Esc in it and its close box.
std::string LongSessionTest::Inspector() {
  const View before = ViewNow();
  if (!model_.inspectorOpen) {
    PressKeyDown('I', false, true);
    model_.inspectorOpen = true;
    EXPECT_NE(InspectorWindow, nullptr);
    EXPECT_EQ(WindowText(InspectorWindow), "Inspector");
    EXPECT_EQ(GetWindow(InspectorWindow, GW_OWNER), MainWindow);
    // The keyboard stays with the window.
    EXPECT_EQ(GetFocus(), before.focus);
    ReleaseAndSync('I');
    return "Inspector opened";
  }
  model_.inspectorOpen = false;
  switch (Draw(3)) {
    case 0:
      PressKeyDown('I', false, true);
      ReleaseAndSync('I');
      return "Inspector closed by Ctrl+I";
    case 1:
      PostMessageA(InspectorTextBox, WM_KEYDOWN, VK_ESCAPE, 1);
      RunPendingEvents();
      return "Inspector closed by Esc";
    default:
      PostMessageA(InspectorWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
      RunPendingEvents();
      return "Inspector closed by its close box";
  }
}

void LongSessionTest::ExpectUnchanged(View before, bool windowShown) {
  if (windowShown && before.focus == MainWindow) {
    // The window itself loses the focus when a modal window disables it, and notes no control
    // to give it back to: it comes back to the control that held it at an earlier deactivation,
    // which the focus tracking then takes as the pane worked in.
    const View now = ViewNow();
    if (now.focus != before.focus) ++tallies_["focus from the window to an earlier control"];
    before.focus = now.focus;
    before.worked = now.worked;
  }
  EXPECT_EQ(ViewNow(), before);
}

Kind LongSessionTest::NextKind(long event) {
  if (event < static_cast<long>(std::size(TOUR))) return TOUR[event];
  if (model_.afterSearch && OneIn(AFTER_SEARCH_ONE_IN)) return OneIn(3) ? Kind::NEW : Kind::DROP;
  int draw = static_cast<int>(Draw(WEIGHTS_TOTAL));
  for (const KindWeight& weighted : KINDS) {
    if (draw < weighted.weight) return weighted.kind;
    draw -= weighted.weight;
  }
  return Kind::KEY;
}

std::string LongSessionTest::RunEvent(Kind kind) {
  switch (kind) {
    case Kind::DROP:
      return DropRandom();
    case Kind::CLICK:
      return ClickOrDrag(false);
    case Kind::DRAG:
      return ClickOrDrag(true);
    case Kind::KEY:
      return Key();
    case Kind::FOCUS:
      return Focus();
    case Kind::PAGE_KEY:
      return PageKey();
    case Kind::WHEEL:
      return Wheel();
    case Kind::BACK_OR_FORWARD:
      return BackOrForward();
    case Kind::GO_TO:
      return GoTo();
    case Kind::FIND:
      return Find();
    case Kind::FIND_AGAIN:
      return FindAgain();
    case Kind::ESCAPE_SEARCH:
      return EscapeSearch();
    case Kind::NEW:
      return NewDocument();
    case Kind::REFRESH:
      return Refresh();
    case Kind::INSPECTOR:
      return Inspector();
  }
  return "";
}

void LongSessionTest::CheckInvariants() {
  ASSERT_EQ(viewerState.currentPage, model_.page);
  ASSERT_EQ(viewerState.lastPage, model_.lastPage);
  ASSERT_GE(viewerState.currentPage, 0);
  ASSERT_LE(viewerState.currentPage, viewerState.lastPage);
  const SessionFile* shown = Shown();
  const PageView view = shown == nullptr
                            ? EmptyView()
                            : ExpectedPageView(shown->content, shown->content.length, model_.page);
  const std::vector<std::string> rows = ListRows(OffsetList);
  ASSERT_EQ(rows, view.rows);
  if (model_.pageChanged) {
    ASSERT_EQ(WindowText(HexPane), view.hexText);
    ASSERT_EQ(WindowText(CharPane), view.charText);
    model_.pageChanged = false;
  }
  if (model_.caretsAtStart) {
    // A page shown anew has both carets at its start, whichever pane leads the sync after it.
    EXPECT_EQ(SelectedRange(HexPane), (PaneRange{0, 0}));
    EXPECT_EQ(SelectedRange(CharPane), (PaneRange{0, 0}));
    model_.caretsAtStart = false;
  }
  ASSERT_EQ(InspectorWindow != nullptr && IsWindowVisible(InspectorWindow) != FALSE,
            model_.inspectorOpen);
  if (model_.inspectorOpen) {
    // Its offsets and length are those of the selection of the pane worked in.
    const std::string text = WindowText(InspectorTextBox);
    if (shown == nullptr) {
      EXPECT_EQ(text, "No file is shown.\r\n");
    } else {
      EXPECT_EQ(text.substr(0, text.find("\r\nInt8")), ExpectedInspectorHead(CommandPaneNow()));
    }
  }
  const std::string expectedReadout =
      model_.leading == nullptr ? model_.position : ReadoutAfterSync(model_, model_.leading);
  ASSERT_EQ(WindowText(PositionLabel), expectedReadout);
  if (model_.leading == nullptr) {
    // A load or New fills the columns without a sync: no row is marked yet.
    if (model_.rowFollowsCaret) {
      EXPECT_EQ(SelectedRow(OffsetList), -1) << "a marked row";
    }
    return;
  }
  ExpectMirrored(model_.leading);
  if (!model_.rowFollowsCaret) return;
  const int line = CaretLine(model_.leading);
  if (line < static_cast<int>(rows.size())) {
    EXPECT_EQ(SelectedRow(OffsetList), line) << "the marked row";
  } else {
    // A caret past the end-of-text mark stands on a line that has no row: the list refuses it,
    // and whichever row a sync marked before stays.
    ++tallies_["carets on a line without a row"];
  }
}

TEST_F(LongSessionTest, EveryCommandKeepsTheColumnsTheLabelAndThePageInStep) {
  const std::uint64_t seed = SessionSeed();
  const long events = SessionEvents();
  std::printf("long session: seed %llu, %ld events\n", static_cast<unsigned long long>(seed),
              events);
  RecordProperty("seed", std::to_string(seed));
  random_.seed(seed);
  static char activity[96];
  const long stretch = std::max(1L, (events - WARM_UP_EVENTS) / STRETCHES);
  ObjectCounts highest{};
  int rises[3] = {};  // USER, GDI, kernel: the stretches in which the count passed its highest
  std::string counted;

  for (long event = 0; event < events; ++event) {
    if (event >= WARM_UP_EVENTS && (event - WARM_UP_EVENTS) % stretch == 0) {
      const ObjectCounts now = CountObjects();
      if (event > WARM_UP_EVENTS) {
        rises[0] += now.user > highest.user ? 1 : 0;
        rises[1] += now.gdi > highest.gdi ? 1 : 0;
        rises[2] += now.kernel > highest.kernel ? 1 : 0;
      }
      highest = {std::max(highest.user, now.user), std::max(highest.gdi, now.gdi),
                 std::max(highest.kernel, now.kernel)};
      counted += "  at " + std::to_string(event) + ": " + DescribeCounts(now) + "\n";
    }
    const Kind kind = NextKind(event);
    inTour_ = event < static_cast<long>(std::size(TOUR));
    const char* kindName = KINDS[static_cast<int>(kind)].name;
    std::snprintf(activity, sizeof(activity), "event %ld of seed %llu (%s)", event,
                  static_cast<unsigned long long>(seed), kindName);
    NoteActivity(activity);
    Trace("%ld: %s", event, kindName);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", event " + std::to_string(event) + " (" +
                 kindName + ")");
    model_.afterSearch = false;
    const std::string what = RunEvent(kind);
    ++tallies_[kindName];
    SCOPED_TRACE(what);
    Trace("  %s", what.c_str());
    CheckInvariants();
    ASSERT_FALSE(HasFailure());
  }

  for (const auto& [name, count] : tallies_) std::printf("  %s: %ld\n", name.c_str(), count);
  std::printf("objects counted\n%s", counted.c_str());
  EXPECT_LE(rises[0], RISES_ALLOWED) << "USER objects grew";
  EXPECT_LE(rises[1], RISES_ALLOWED) << "GDI objects grew";
  EXPECT_LE(rises[2], RISES_ALLOWED) << "kernel objects grew";
}

}  // namespace
