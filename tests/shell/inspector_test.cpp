// The Inspector's window in-process: Ctrl+I and the ways it closes, where it stands, what it shows
// after each command, the reads it makes, Ctrl+C in it, and its text whole on the screen at the
// process's pixels-per-inch setting.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/inspector_text.h"
#include "framework/event_queue.h"
#include "framework/events.h"
#include "framework/font.h"
#include "shell/command_ids.h"
#include "shell/find_choices.h"
#include "shell/inspector_place.h"
#include "shell/inspector_window.h"
#include "shell/main_loop.h"
#include "shell/page_display.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/reliability/object_counts.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/drop_files.h"
#include "tests/support/failing_allocations.h"
#include "tests/support/line_dialog_answerer.h"
#include "tests/support/page_geometry.h"
#include "tests/support/redirected_import.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/test_files.h"

namespace {

using InspectorTest = ProgramTest;
using testpage::PAGE_SIZE;

using programkeys::CTRL;
using programkeys::NONE;
using programkeys::PressKey;
using programkeys::PressKeyIn;

void PressCtrlI() { PressKey('I', CTRL); }

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

RECT WorkArea() {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoA(MonitorFromWindow(MainWindow, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::string Describe(const RECT& rect) {
  return std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " +
         std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

std::string InspectorShows() { return WindowText(InspectorTextBox); }

// The text for the selection from `first` of `length` bytes of `file`, worked out from the file's
// bytes as the test knows them.
std::string ExpectedText(const std::vector<std::uint8_t>& file, std::int64_t first,
                         std::int64_t length) {
  InspectedBytes inspected;
  inspected.first = first;
  inspected.length = length;
  for (std::int64_t at = first; at < first + 8 && at < static_cast<std::int64_t>(file.size());
       ++at) {
    inspected.bytes[at - first] = file[static_cast<std::size_t>(at)];
    ++inspected.available;
  }
  return InspectorText(inspected);
}

// A selection made in `pane` and released as a mouse button is: PaneHookProc syncs it.
void SelectInPane(HWND pane, LONG start, LONG end) {
  SetFocus(pane);
  RunIgnoredEvent();
  SendMessageA(pane, EM_SETSEL, static_cast<WPARAM>(start), end);
  SendMessageA(pane, WM_LBUTTONUP, 0, 0);
}

// The Inspector made anew on the next open, placed as on its first.
void ForgetInspector() {
  if (InspectorWindow != nullptr) DestroyWindow(InspectorWindow);
  ASSERT_EQ(InspectorWindow, nullptr);
}

class InspectorFixture : public InspectorTest {
 protected:
  void TearDown() override {
    CloseInspector();
    SetWindowPos(MainWindow, nullptr, mainWindowAt_.left, mainWindowAt_.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT mainWindowAt_ = WindowRectOf(MainWindow);
};

using InspectorWindowTest = InspectorFixture;

// The four places the focus can be when Ctrl+I is pressed.
struct Focus {
  const char* name;
  HWND* control;
};
const Focus FOCUSES[] = {
    {"MainWindow", &MainWindow},
    {"OffsetList", &OffsetList},
    {"HexPane", &HexPane},
    {"CharPane", &CharPane},
};

TEST_F(InspectorWindowTest, CtrlIOpensItOwnedByTheWindowNotModalAndCloses) {
  TempDir directory;
  const std::vector<std::uint8_t> bytes = PatternBytes(3 * PAGE_SIZE);
  const std::string file = directory.Write("three.bin", bytes);
  for (const Focus& focus : FOCUSES) {
    SCOPED_TRACE(focus.name);
    ResetProgram();
    ASSERT_TRUE(ShowFileIfExists(file));
    SetFocus(*focus.control);
    RunIgnoredEvent();
    PressCtrlI();
    ASSERT_TRUE(InspectorOpen());
    EXPECT_EQ(WindowText(InspectorWindow), "Inspector");
    EXPECT_EQ(GetWindow(InspectorWindow, GW_OWNER), MainWindow);
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    // The keys stay with the viewer, which goes on working: the next page shows in the Inspector.
    EXPECT_EQ(GetFocus(), *focus.control);
    EXPECT_EQ(InspectorShows(), ExpectedText(bytes, 0, 0));
    PressKey(VK_NEXT, NONE);
    EXPECT_EQ(viewerState.currentPage, 1);
    EXPECT_EQ(InspectorShows(), ExpectedText(bytes, PAGE_SIZE, 0));
    PressCtrlI();
    EXPECT_FALSE(InspectorOpen());
    EXPECT_TRUE(IsWindow(InspectorWindow));
  }
}

TEST_F(InspectorWindowTest, EscCtrlIAndTheCloseBoxCloseItAndItOpensAgainWhereItWas) {
  struct Closer {
    const char* name;
    void (*close)();
  };
  const Closer closers[] = {
      {"Esc in it", [] { PressKeyIn(InspectorTextBox, VK_ESCAPE, NONE); }},
      {"Ctrl+I in it", [] { PressKeyIn(InspectorTextBox, 'I', CTRL); }},
      {"its close box",
       [] {
         PostMessageA(InspectorWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
         RunIgnoredEvent();
       }},
  };
  int moved = 0;
  for (const Closer& closer : closers) {
    SCOPED_TRACE(closer.name);
    PressCtrlI();
    ASSERT_TRUE(InspectorOpen());
    // The user moves it, then works in it.
    const RECT work = WorkArea();
    const POINT there{work.left + 40 + 10 * moved, work.top + 30 + 10 * moved};
    ++moved;
    SetWindowPos(InspectorWindow, nullptr, there.x, there.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetFocus(CharPane);
    RunIgnoredEvent();
    SetActiveWindow(InspectorWindow);
    SetFocus(InspectorTextBox);
    closer.close();
    EXPECT_FALSE(InspectorOpen());
    EXPECT_TRUE(IsWindowEnabled(MainWindow));
    // The keys go back to the pane the user left for the Inspector.
    EXPECT_EQ(GetActiveWindow(), MainWindow);
    EXPECT_EQ(GetFocus(), CharPane);
    PressKeyIn(MainWindow, 'I', CTRL);
    ASSERT_TRUE(InspectorOpen());
    const RECT again = WindowRectOf(InspectorWindow);
    EXPECT_EQ(again.left, there.x);
    EXPECT_EQ(again.top, there.y);
    PressKeyIn(MainWindow, 'I', CTRL);
  }
}

// Opened and closed again and again, each way twice, with its text changing between: the window
// is made once, and the process's windows and GDI objects stay as many as after the first round.
// (Each close costs 2 s under Xvfb without a window manager.)
TEST_F(InspectorWindowTest, OpeningAndClosingItAgainAndAgainHoldsNoMoreObjects) {
  TempDir directory;
  ASSERT_TRUE(
      ShowFileIfExists(directory.Write("five.bin", PatternBytes(testpage::FIVE_PAGES.length))));
  ObjectCounts before;
  // Round 0 makes the window and the panes' first selections, which Wine keeps objects for.
  for (int round = 0; round <= 6; ++round) {
    if (round == 1) before = CountObjects();
    PressKeyIn(MainWindow, 'I', CTRL);
    ASSERT_TRUE(InspectorOpen());
    RunCommandEvent(round % 2 == 0 ? CMD_FORWARD : CMD_BACK);
    SelectInPane(HexPane, 3 * round, 3 * round + 6);
    if (round % 3 == 0) {
      PressKeyIn(InspectorTextBox, VK_ESCAPE, NONE);
    } else if (round % 3 == 1) {
      PostMessageA(InspectorWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
      RunIgnoredEvent();
    } else {
      PressKeyIn(MainWindow, 'I', CTRL);
    }
    ASSERT_FALSE(InspectorOpen());
  }
  const ObjectCounts after = CountObjects();
  EXPECT_EQ(after.user, before.user)
      << DescribeCounts(before) << " before, " << DescribeCounts(after);
  EXPECT_EQ(after.gdi, before.gdi)
      << DescribeCounts(before) << " before, " << DescribeCounts(after);
}

TEST_F(InspectorWindowTest, CtrlCInItCopiesTheTextSelectedThere) {
  TempDir directory;
  const std::vector<std::uint8_t> bytes = PatternBytes(PAGE_SIZE);
  ASSERT_TRUE(ShowFileIfExists(directory.Write("page.bin", bytes)));
  // A selection in a pane, which the program's Copy would copy instead.
  SelectInPane(HexPane, 0, 12);
  PressCtrlI();
  ASSERT_TRUE(InspectorOpen());
  const std::string text = InspectorShows();
  const std::size_t lineEnd = text.find("\r\n");
  ASSERT_NE(lineEnd, std::string::npos);
  SetActiveWindow(InspectorWindow);
  SetFocus(InspectorTextBox);
  SendMessageA(InspectorTextBox, EM_SETSEL, 0, static_cast<LPARAM>(lineEnd));
  SetClipboardText("before");
  PressKeyIn(InspectorTextBox, 'C', CTRL);
  EXPECT_EQ(ClipboardText(), text.substr(0, lineEnd));
  EXPECT_TRUE(InspectorOpen());
}

// What each command (F5 among them) leaves the Inspector showing: the selection of the pane the
// user worked in, its bytes from the file as the test wrote them.
TEST_F(InspectorWindowTest, ItShowsTheSelectionAfterEveryCommand) {
  TempDir directory;
  const std::vector<std::uint8_t> bytes = PatternBytes(3 * PAGE_SIZE + 40);
  const std::string file = directory.Write("three.bin", bytes);
  const std::vector<std::uint8_t> other = PatternBytes(PAGE_SIZE + 5);
  std::vector<std::uint8_t> otherBytes(other.rbegin(), other.rend());
  const std::string otherFile = directory.Write("other.bin", otherBytes);
  ASSERT_TRUE(ShowFileIfExists(file));
  PressCtrlI();
  ASSERT_TRUE(InspectorOpen());
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, 0, 0));

  // A selection of 4 bytes from byte 2 of line 1, in either pane, and a caret.
  SelectInPane(HexPane, testpage::HexPanePosition(1, 2), testpage::HexPanePosition(1, 6));
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, testpage::ByteOffset(0, 1, 2), 4));
  SelectInPane(CharPane, testpage::CharPanePosition(3, 5), testpage::CharPanePosition(4, 1));
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, testpage::ByteOffset(0, 3, 5), 12));
  SelectInPane(CharPane, testpage::CharPanePosition(2, 7), testpage::CharPanePosition(2, 7));
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, testpage::ByteOffset(0, 2, 7), 0));

  RunCommandEvent(CMD_FORWARD);
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, testpage::ByteOffset(1), 0));
  RunCommandEvent(CMD_BACK);
  RunCommandEvent(CMD_BACK);
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, testpage::ByteOffset(3), 0));

  const std::int64_t target = testpage::ByteOffset(2, 5, 9);
  const LineDialogSeen seen =
      AnswerLineDialog("Go to", {{std::to_string(target), LineDialogKey::ENTER}},
                       [] { RunCommandEvent(CMD_GO_TO); });
  ASSERT_TRUE(seen.closed);
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, target, 0));

  // Find next looks for the bytes of line 1 of page 1 from the caret: the hit is selected.
  const std::int64_t hit = testpage::ByteOffset(1, 1, 0);
  std::wstring hex;
  for (int i = 0; i < 3; ++i) {
    wchar_t pair[4];
    swprintf(pair, 4, L"%02X ", bytes[static_cast<std::size_t>(hit + i)]);
    hex += pair;
  }
  RunCommandEvent(CMD_BACK);
  lastFind = FindChoices{hex, true, false};
  SelectInPane(HexPane, 0, 0);
  RunCommandEvent(CMD_FIND_NEXT);
  EXPECT_EQ(viewerState.currentPage, 1);
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, hit, 3));

  RunCommandEvent(CMD_NEW);
  EXPECT_EQ(InspectorShows(), InspectorTextWithoutFile());

  LOAD_ROUTES[1].nameTheFile(otherFile);
  EXPECT_EQ(InspectorShows(), ExpectedText(otherBytes, 0, 0));
  SelectInPane(HexPane, testpage::HexPanePosition(0, 3), testpage::HexPanePosition(0, 3));
  LOAD_ROUTES[2].nameTheFile(file);
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, 0, 0));

  // The caret 3 bytes before the file's end, then F5 once the file has grown by a line: the
  // caret stays, and its values read the bytes appended.
  RunCommandEvent(CMD_BACK);
  const std::int64_t nearEnd = static_cast<std::int64_t>(bytes.size()) - 3;
  const std::int64_t inPage = nearEnd - viewerState.currentPage * PAGE_SIZE;
  const auto caret = static_cast<LONG>(testpage::CharPanePosition(
      inPage / testpage::BYTES_PER_LINE, inPage % testpage::BYTES_PER_LINE));
  SelectInPane(CharPane, caret, caret);
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, nearEnd, 0));
  std::vector<std::uint8_t> grown = bytes;
  for (int i = 0; i < testpage::BYTES_PER_LINE; ++i)
    grown.push_back(static_cast<std::uint8_t>(0xC0 + i));
  testfiles::WriteBytes(file, grown);
  RunCommandEvent(CMD_REFRESH);
  EXPECT_EQ(InspectorShows(), ExpectedText(grown, nearEnd, 0));
}

// A page step with the Inspector open, with memory running out at each allocation the step makes
// in turn until one meets none: the Inspector shows the text for the caret's byte of the page the
// screen shows, or, when its text could not be made, nothing; never the bytes of another byte.
TEST_F(InspectorWindowTest, MemoryRunningOutNeverLeavesItNamingOtherBytes) {
  TempDir directory;
  const std::vector<std::uint8_t> bytes = PatternBytes(testpage::FIVE_PAGES.length);
  ASSERT_TRUE(ShowFileIfExists(directory.Write("five.bin", bytes)));
  PressCtrlI();
  ASSERT_TRUE(InspectorOpen());
  int refused = 0;
  int emptied = 0;
  for (int allowed = 0; allowed < 100000; ++allowed) {
    QueueEvent(EVENT_MENU, CMD_FORWARD);
    int taken = WaitForEvent();
    for (; taken != EVENT_MENU; taken = WaitForEvent()) HandleEvent(taken);
    bool wasRefused = false;
    {
      const FailingAllocations failing(allowed);
      HandleEvent(taken);
      wasRefused = failing.Refused();
    }
    const std::string shown = InspectorShows();
    const std::string expected = ExpectedText(bytes, viewerState.currentPage * PAGE_SIZE, 0);
    if (shown.empty()) {
      ++emptied;
    } else {
      EXPECT_EQ(shown, expected) << "with allocation " << allowed << " of the step refused";
    }
    if (!wasRefused) break;
    ++refused;
  }
  EXPECT_GE(refused, 3);
  // Some step ran out of memory in the Inspector's own text, after the page went in.
  EXPECT_GE(emptied, 1);
  EXPECT_EQ(InspectorShows(), ExpectedText(bytes, viewerState.currentPage * PAGE_SIZE, 0));
}

// Counts the process's ReadFile calls and the bytes each asked for.
std::vector<DWORD> readsAsked;
RedirectedImport* readImport = nullptr;

BOOL WINAPI CountedReadFile(HANDLE file, LPVOID buffer, DWORD count, LPDWORD got,
                            LPOVERLAPPED overlapped) {
  readsAsked.push_back(count);
  using ReadFileFunction = BOOL(WINAPI*)(HANDLE, LPVOID, DWORD, LPDWORD, LPOVERLAPPED);
  return reinterpret_cast<ReadFileFunction>(reinterpret_cast<void*>(readImport->Original()))(
      file, buffer, count, got, overlapped);
}

TEST_F(InspectorWindowTest, BytesPastThePageAreReadOnceAndThoseOnItNotAtAll) {
  TempDir directory;
  // Two whole pages and 3 bytes: page 2 holds the file's last 3 bytes.
  const std::int64_t length = 2 * PAGE_SIZE + 3;
  const std::vector<std::uint8_t> bytes = PatternBytes(static_cast<std::size_t>(length));
  ASSERT_TRUE(ShowFileIfExists(directory.Write("bytes.bin", bytes)));
  PressCtrlI();
  ASSERT_TRUE(InspectorOpen());
  RedirectedImport import("kernel32.dll", "ReadFile",
                          reinterpret_cast<const void*>(&CountedReadFile));
  ASSERT_TRUE(import.Installed());
  readImport = &import;
  struct Case {
    const char* what;
    std::int64_t page;
    LONG caret;  // in CharPane
    std::int64_t first;
    std::size_t reads;
  };
  const Case cases[] = {
      {"inside the page", 0, testpage::CharPanePosition(3, 4), testpage::ByteOffset(0, 3, 4), 0},
      {"the page's last eight bytes", 0, testpage::CharPanePosition(testpage::LAST_LINE, 8),
       testpage::ByteOffset(0, testpage::LAST_LINE, 8), 0},
      {"three bytes before the page's end", 0, testpage::CharPanePosition(testpage::LAST_LINE, 13),
       testpage::ByteOffset(0, testpage::LAST_LINE, 13), 1},
      {"after the page's last byte", 0, testpage::CharPanePosition(testpage::LINES_PER_PAGE, 0),
       testpage::ByteOffset(1), 1},
      {"the file's last three bytes", 2, testpage::CharPanePosition(0, 0), testpage::ByteOffset(2),
       0},
      {"after the file's last byte", 2, testpage::CharPanePosition(0, 3), length, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (viewerState.currentPage != c.page) RunCommandEvent(CMD_FORWARD);
    readsAsked.clear();
    SelectInPane(CharPane, c.caret, c.caret);
    EXPECT_EQ(readsAsked.size(), c.reads);
    for (const DWORD asked : readsAsked) EXPECT_LE(asked, 8u);
    EXPECT_EQ(InspectorShows(), ExpectedText(bytes, c.first, 0));
  }
  readImport = nullptr;
}

TEST(InspectorPlaceTest, StandsBesideTheOwnerWhereTheWorkAreaHasRoomAndNeverOffIt) {
  // A work area that does not start at 0 (a task bar at the top and left) and an owner that fits.
  const RECT work{40, 30, 1240, 1000};
  const SIZE size{300, 500};
  struct Case {
    const char* where;
    RECT owner;
    POINT expected;
  };
  const Case cases[] = {
      {"right", {100, 100, 700, 600}, {700, 100}},
      {"right, just fitting", {100, 100, 940, 600}, {940, 100}},
      {"left", {400, 100, 1000, 600}, {100, 100}},
      {"left, just fitting", {340, 100, 1000, 600}, {40, 100}},
      {"below", {100, 100, 1100, 400}, {100, 400}},
      {"right, moved up onto the work area", {100, 700, 700, 900}, {700, 500}},
      {"below, moved up onto the work area", {100, 300, 1200, 900}, {100, 500}},
      {"right of an owner above the work area", {100, -50, 700, 400}, {700, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const POINT at = PlaceBeside(c.owner, size, work);
    EXPECT_EQ(at.x, c.expected.x);
    EXPECT_EQ(at.y, c.expected.y);
  }
  // Larger than the work area: from its top left corner.
  const POINT huge = PlaceBeside(RECT{100, 100, 700, 600}, SIZE{1300, 1100}, work);
  EXPECT_EQ(huge.x, work.left);
  EXPECT_EQ(huge.y, work.top);
  // Kept where it was, moved onto the work area only as far as it takes.
  const POINT kept = KeptOnWorkArea(RECT{1100, -20, 1400, 480}, work);
  EXPECT_EQ(kept.x, 940);
  EXPECT_EQ(kept.y, 30);
  const POINT stays = KeptOnWorkArea(RECT{200, 200, 500, 700}, work);
  EXPECT_EQ(stays.x, 200);
  EXPECT_EQ(stays.y, 200);
}

// The real window on this screen: beside MainWindow at the left edge, the right edge, and where
// neither side has room; always on the work area.
TEST_F(InspectorWindowTest, TheWindowStandsBesideTheMainWindowOnTheScreen) {
  const RECT work = WorkArea();
  const RECT main = WindowRectOf(MainWindow);
  const LONG mainWidth = main.right - main.left;
  struct Case {
    const char* where;
    LONG mainLeft;
  };
  const Case cases[] = {
      {"at the left edge", work.left},
      {"at the right edge", work.right - mainWidth},
      {"in the middle", work.left + (work.right - work.left - mainWidth) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    ForgetInspector();
    SetWindowPos(MainWindow, nullptr, c.mainLeft, work.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT owner = WindowRectOf(MainWindow);
    PressKeyIn(MainWindow, 'I', CTRL);
    ASSERT_TRUE(InspectorOpen());
    const RECT inspector = WindowRectOf(InspectorWindow);
    const LONG width = inspector.right - inspector.left;
    SCOPED_TRACE("owner " + Describe(owner) + ", Inspector " + Describe(inspector) +
                 ", work area " + Describe(work));
    EXPECT_TRUE(Inside(inspector, work));
    if (owner.right + width <= work.right) {
      EXPECT_EQ(inspector.left, owner.right);
      EXPECT_EQ(inspector.top, owner.top);
    } else if (owner.left - width >= work.left) {
      EXPECT_EQ(inspector.right, owner.left);
      EXPECT_EQ(inspector.top, owner.top);
    } else {
      EXPECT_EQ(inspector.left, owner.left);
      EXPECT_TRUE(inspector.top == owner.bottom || inspector.bottom == work.bottom);
    }
    PressKeyIn(MainWindow, 'I', CTRL);
  }
}

// The screens this setting most often comes with, as a screen of the main window's size and the
// Inspector's at this setting would be: a main window centred there, as start-up puts it, has room
// beside it for the Inspector to stand to its right, over none of it.
TEST_F(InspectorWindowTest, ItStandsRightOfACentredWindowOnTheUsualScreensOfThisSetting) {
  struct Screen {
    int pixelsPerInch;
    SIZE size;
  };
  const Screen screens[] = {
      {96, {1366, 768}},   {96, {1920, 1080}},  {120, {1920, 1080}},
      {144, {1920, 1080}}, {192, {3840, 2160}},
  };
  PressKeyIn(MainWindow, 'I', CTRL);
  ASSERT_TRUE(InspectorOpen());
  const RECT main = WindowRectOf(MainWindow);
  const RECT inspector = WindowRectOf(InspectorWindow);
  const SIZE size{inspector.right - inspector.left, inspector.bottom - inspector.top};
  int checked = 0;
  for (const Screen& screen : screens) {
    if (screen.pixelsPerInch != ScreenPixelsPerInch()) continue;
    ++checked;
    const RECT work{0, 0, screen.size.cx, screen.size.cy};
    const LONG left = (screen.size.cx - (main.right - main.left)) / 2;
    const LONG top = (screen.size.cy - (main.bottom - main.top)) / 2;
    const RECT owner{left, top, left + main.right - main.left, top + main.bottom - main.top};
    SCOPED_TRACE(std::to_string(screen.size.cx) + "x" + std::to_string(screen.size.cy) +
                 ": owner " + Describe(owner) + ", Inspector " + std::to_string(size.cx) + "x" +
                 std::to_string(size.cy));
    const POINT at = PlaceBeside(owner, size, work);
    EXPECT_EQ(at.x, owner.right);
    EXPECT_EQ(at.y, owner.top);
  }
  EXPECT_GE(checked, 1) << "no usual screen for " << ScreenPixelsPerInch() << " pixels per inch";
}

// The Inspector's text on the screen after the whole window is painted anew, for values with the
// most digits and the largest offsets there are in the files the window shows whole: every line
// whole, none wrapped or cut, inside the box, drawn in ink; the window on the work area.
using InspectorScreenTest = InspectorFixture;

TEST_F(InspectorScreenTest, EveryLineShowsWholeAtThisSetting) {
  TempDir directory;
  const std::string path = directory.File("large.bin");
  constexpr std::int64_t LENGTH = std::int64_t{1} << 40;
  const std::int64_t lastPage = testpage::LastPageOf(LENGTH);
  const std::int64_t lastPageStart = lastPage * PAGE_SIZE;
  const std::vector<std::uint8_t> extremes = {
      0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
      0x10, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0x9F, 0x98, 0x41,
      0x00, 0xD8, 0x41, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0xFF};
  const std::int64_t planted = LENGTH - static_cast<std::int64_t>(extremes.size());
  testfiles::WriteSparsePlanted(path, LENGTH, {{planted, extremes}});
  ASSERT_TRUE(ShowFileIfExists(path));
  ASSERT_EQ(ShowPageNumber(lastPage), 1);
  PressCtrlI();
  ASSERT_TRUE(InspectorOpen());
  EXPECT_TRUE(Inside(WindowRectOf(InspectorWindow), WorkArea()));
  RECT format{};
  SendMessageA(InspectorTextBox, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  for (std::int64_t first = planted; first <= LENGTH; first += 4) {
    SCOPED_TRACE("byte " + std::to_string(first));
    // A selection to the file's end, so that the last byte's offset is the largest there is.
    const auto from = static_cast<int>(first - lastPageStart);
    PutCaretOnByte(from);
    SendMessageA(
        CharPane, EM_SETSEL, static_cast<WPARAM>(testpage::CharPanePosition(from / 16, from % 16)),
        testpage::CharPanePosition((LENGTH - lastPageStart) / 16, (LENGTH - lastPageStart) % 16));
    SyncSelection(CharPane);
    const std::string text = InspectorShows();
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find("\r\n", start);
      ASSERT_NE(end, std::string::npos);
      lines.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    ASSERT_GE(lines.size(), 2u);
    RedrawWindow(InspectorWindow, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // No line wraps (the last, empty line follows the text's last line end), and the box has not
    // scrolled to show a line's end.
    EXPECT_EQ(SendMessageA(InspectorTextBox, EM_GETLINECOUNT, 0, 0),
              static_cast<LRESULT>(lines.size() + 1));
    EXPECT_EQ(SendMessageA(InspectorTextBox, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    const LRESULT origin = SendMessageA(InspectorTextBox, EM_POSFROMCHAR, 0, 0);
    EXPECT_EQ(static_cast<short>(LOWORD(origin)), format.left);
    RECT client{};
    GetClientRect(InspectorTextBox, &client);
    const ScreenArea screen = ScreenOnceCaughtUp(InspectorTextBox, client);
    ASSERT_FALSE(screen.pixels.empty());
    const std::uint32_t background = screen.At(client.right - 1, client.bottom - 1);
    int lineTop = 0;
    for (std::size_t line = 0; line < lines.size(); ++line) {
      SCOPED_TRACE(lines[line]);
      const auto index = static_cast<WPARAM>(SendMessageA(InspectorTextBox, EM_LINEINDEX, line, 0));
      const LRESULT start = SendMessageA(InspectorTextBox, EM_POSFROMCHAR, index, 0);
      const LRESULT end =
          SendMessageA(InspectorTextBox, EM_POSFROMCHAR, index + lines[line].size(), 0);
      lineTop = static_cast<short>(HIWORD(start));
      const int lineRight = static_cast<short>(LOWORD(end));
      EXPECT_LE(lineRight, format.right);
      EXPECT_GE(lineTop, format.top);
      // Ink in the line's band, and none right of where it ends.
      const int nextTop =
          line + 1 < lines.size()
              ? static_cast<short>(HIWORD(
                    SendMessageA(InspectorTextBox, EM_POSFROMCHAR,
                                 SendMessageA(InspectorTextBox, EM_LINEINDEX, line + 1, 0), 0)))
              : lineTop + (lineTop - format.top) / static_cast<int>(line == 0 ? 1 : line);
      EXPECT_LE(nextTop, format.bottom);
      bool ink = false;
      bool inkPastEnd = false;
      for (int y = lineTop; y < nextTop && y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) {
          if (screen.At(x, y) == background) continue;
          ink = true;
          if (x > lineRight + 2) inkPastEnd = true;
        }
      }
      EXPECT_TRUE(ink);
      EXPECT_FALSE(inkPastEnd);
    }
  }
}

}  // namespace
