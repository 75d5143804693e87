// Find, Find next and Find previous on real windows: the dialog answered from a timer of the
// thread, as the user would answer it, and what the columns, the list and the readout show after.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "framework/events.h"
#include "shell/command_ids.h"
#include "shell/find_choices.h"
#include "shell/find_dialog_ids.h"
#include "shell/main_loop.h"
#include "shell/page_display.h"
#include "shell/search_pump.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/drop_files.h"
#include "tests/support/finished_drops.h"
#include "tests/support/line_dialog_answerer.h"
#include "tests/support/page_geometry.h"
#include "tests/support/test_files.h"

namespace {

using testpage::ByteOffset;
using testpage::FIVE_PAGES;
using testpage::LAST_LINE;

constexpr std::int64_t TWO_TO_32 = std::int64_t{1} << 32;

// What the user does in the Find dialog once it is up: the text, the two check boxes and the
// encoding (left as the dialog shows it when none is given), then a button.
struct DialogStep {
  std::wstring text;
  bool hex = false;
  bool matchCase = false;
  int button = IDOK;
  std::optional<TextEncoding> encoding = std::nullopt;
};

// What the test does once the progress window is up: Cancel, Esc; keys and clicks on the panes,
// the offset column and a toolbar button, then Cancel; a drop of another file, then Cancel should
// the search still run.
enum class ProgressAnswer { NONE, CANCEL_BUTTON, ESCAPE, INPUT_THEN_CANCEL, DROP };

// What the test saw of the dialog, the message boxes and the progress window.
struct FindSeen {
  int dialogs = 0;
  std::wstring firstText;  // the edit box as the dialog first showed it
  bool firstHex = false;
  bool firstMatchCase = false;
  std::wstring firstEncoding;  // the encoding list's chosen item, as the dialog first showed it
  bool encodingEnabled = false;
  std::wstring encodingLabel;
  std::vector<std::wstring> encodings;  // the list's items, in order
  bool editIsWide = false;              // the edit box is a Unicode window
  bool dialogFits = false;              // DialogTextsFit when the dialog was first shown
  bool editHadFocus = false;
  bool ownerDisabled = false;
  HWND owner = nullptr;
  std::string defaultButton;
  std::vector<std::string> errors;  // the dialog's error line after each step it refused
  std::vector<std::wstring> messages;
  std::vector<std::string> progress;
  std::vector<std::string> progressBytes;  // the progress window's second line at each look
  bool progressFits = true;  // both lines, and the longest they can be, fit their controls
};

struct Answerer {
  std::deque<DialogStep> steps;
  ProgressAnswer progressAnswer = ProgressAnswer::NONE;
  HGLOBAL drop = nullptr;  // for ProgressAnswer::DROP
  int progressTicks = 0;
  bool stepTaken = false;  // a step waits for the dialog's answer
  FindSeen seen;
};
Answerer answerer;

// The encoding list's items, as the user reads them.
const wchar_t* EncodingName(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::WINDOWS_1252:
      return L"Windows-1252";
    case TextEncoding::UTF_8:
      return L"UTF-8";
    case TextEncoding::UTF_16_LE:
      return L"UTF-16 LE";
    case TextEncoding::UTF_16_BE:
      return L"UTF-16 BE";
  }
  return L"";
}

std::wstring WideText(HWND window) {
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

std::wstring TextOfFirstStatic(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (ClassName(child) == "Static" &&
        (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) {
      return WideText(child);
    }
  }
  return L"";
}

std::wstring ListItem(HWND list, int index) {
  const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return L"";
  std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(item.data()));
  item.resize(static_cast<std::size_t>(length));
  return item;
}

// `text` drawn in `control`'s own font.
SIZE TextSize(HWND control, const std::wstring& text) {
  HDC dc = GetDC(control);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  HGDIOBJ before = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, before);
  ReleaseDC(control, dc);
  return size;
}

// Whether `text` in `control`'s font fits inside its client area less `taken` pixels of its
// width (a check box's box, a list's button).
bool TextFits(HWND control, const std::wstring& text, int taken = 0) {
  const SIZE size = TextSize(control, text);
  RECT client{};
  GetClientRect(control, &client);
  return size.cx + taken <= client.right && size.cy <= client.bottom;
}
bool TextFits(HWND control, const std::string& text) {
  return TextFits(control, std::wstring(text.begin(), text.end()));
}

// Whether every control of `dialog` lies inside its client area, apart from every other, and
// shows its text whole: the statics theirs (the error line each line it may say), the check boxes
// theirs beside the box, the list each item beside its button.
bool DialogTextsFit(HWND dialog) {
  RECT client{};
  GetClientRect(dialog, &client);
  std::vector<RECT> placed;
  bool fits = true;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    RECT rect = RectInParent(child);
    RECT inside{};
    fits = fits && IntersectRect(&inside, &rect, &client) && EqualRect(&inside, &rect);
    for (const RECT& other : placed) {
      RECT both{};
      fits = fits && !IntersectRect(&both, &rect, &other);
    }
    placed.push_back(rect);
    const std::string kind = ClassName(child);
    const auto style = GetWindowLongW(child, GWL_STYLE);
    if (kind == "ComboBox") {
      const auto items = static_cast<int>(SendMessageW(child, CB_GETCOUNT, 0, 0));
      for (int i = 0; i < items; ++i) {
        fits = fits && TextFits(child, ListItem(child, i), GetSystemMetrics(SM_CXVSCROLL) + 4);
      }
    } else if (kind == "Button" && (style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
      fits = fits && TextFits(child, WideText(child), GetSystemMetrics(SM_CXMENUCHECK) + 4);
    } else if (GetDlgCtrlID(child) == ID_FIND_ERROR) {
      for (const PatternError error :
           {PatternError::EMPTY, PatternError::ODD_HEX_DIGITS, PatternError::NOT_A_HEX_DIGIT,
            PatternError::NOT_SHOWN, PatternError::LONE_SURROGATE}) {
        fits = fits && TextFits(child, std::string(PatternErrorText(error)));
      }
    } else if (kind == "Static" || kind == "Button") {
      fits = fits && TextFits(child, WideText(child));
    }
  }
  return fits;
}

void AnswerFindDialog(HWND dialog) {
  FindSeen& seen = answerer.seen;
  HWND edit = GetDlgItem(dialog, ID_FIND_TEXT);
  if (answerer.stepTaken) {
    // The dialog stayed after "Find next": it refused the text.
    seen.errors.push_back(WindowText(GetDlgItem(dialog, ID_FIND_ERROR)));
    answerer.stepTaken = false;
  } else {
    ++seen.dialogs;
    seen.firstText = WideText(edit);
    seen.firstHex = IsDlgButtonChecked(dialog, ID_FIND_HEX) == BST_CHECKED;
    seen.firstMatchCase = IsDlgButtonChecked(dialog, ID_FIND_MATCH_CASE) == BST_CHECKED;
    HWND list = GetDlgItem(dialog, ID_FIND_ENCODING);
    seen.firstEncoding = ListItem(list, static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)));
    seen.encodingEnabled = IsWindowEnabled(list) != FALSE;
    seen.encodingLabel = WideText(GetDlgItem(dialog, ID_FIND_ENCODING_LABEL));
    seen.encodings.clear();
    const auto items = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < items; ++i) seen.encodings.push_back(ListItem(list, i));
    seen.editIsWide = IsWindowUnicode(edit) != FALSE;
    seen.dialogFits = DialogTextsFit(dialog);
    seen.editHadFocus = GetFocus() == edit;
    seen.owner = GetWindow(dialog, GW_OWNER);
    seen.ownerDisabled = seen.owner != nullptr && !IsWindowEnabled(seen.owner);
    const LRESULT defaultId = SendMessageA(dialog, DM_GETDEFID, 0, 0);
    if (HIWORD(defaultId) == DC_HASDEFID) {
      seen.defaultButton = WindowText(GetDlgItem(dialog, LOWORD(defaultId)));
    }
  }
  if (answerer.steps.empty()) {
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return;
  }
  const DialogStep step = answerer.steps.front();
  answerer.steps.pop_front();
  SetWindowTextW(edit, step.text.c_str());
  CheckDlgButton(dialog, ID_FIND_HEX, step.hex ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, ID_FIND_MATCH_CASE, step.matchCase ? BST_CHECKED : BST_UNCHECKED);
  if (step.encoding) {
    SendDlgItemMessageW(dialog, ID_FIND_ENCODING, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                        reinterpret_cast<LPARAM>(EncodingName(*step.encoding)));
  }
  answerer.stepTaken = step.button == IDOK;
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(step.button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, step.button)));
}

// Keys and clicks as the system posts them to the control under the pointer or with the focus:
// each of them would change the view if it reached its control.
void PostInputToTheWindow() {
  const LPARAM inPane = MAKELPARAM(30, 30);
  for (HWND pane : {HexPane, CharPane}) {
    PostMessageA(pane, WM_KEYDOWN, VK_NEXT, 1);  // PageDown, the program's Forward
    PostMessageA(pane, WM_KEYDOWN, VK_RIGHT, 1);
    PostMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, inPane);
    PostMessageA(pane, WM_LBUTTONUP, 0, inPane);
    PostMessageA(pane, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  }
  PostMessageA(OffsetList, WM_LBUTTONDOWN, MK_LBUTTON, inPane);
  PostMessageA(OffsetList, WM_LBUTTONUP, 0, inPane);
  PostMessageA(OffsetList, WM_KEYDOWN, VK_DOWN, 1);
  const auto index = static_cast<WPARAM>(SendMessageA(Toolbar, TB_COMMANDTOINDEX, CMD_FORWARD, 0));
  RECT button{};
  SendMessageA(Toolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&button));
  const LPARAM onButton =
      MAKELPARAM((button.left + button.right) / 2, (button.top + button.bottom) / 2);
  PostMessageA(Toolbar, WM_LBUTTONDOWN, MK_LBUTTON, onButton);
  PostMessageA(Toolbar, WM_LBUTTONUP, 0, onButton);
}

void CALLBACK AnswerTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (HWND find = DialogCaptioned("Find")) {
    if (GetDlgItem(find, ID_FIND_TEXT) != nullptr) {
      AnswerFindDialog(find);
    } else {
      answerer.seen.messages.push_back(TextOfFirstStatic(find));
      PostMessageA(find, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    return;
  }
  if (HWND progress = DialogCaptioned("Searching")) {
    HWND percent = GetDlgItem(progress, ID_PROGRESS_TEXT);
    HWND bytes = GetDlgItem(progress, ID_PROGRESS_BYTES);
    answerer.seen.progress.push_back(WindowText(percent));
    answerer.seen.progressBytes.push_back(WindowText(bytes));
    const std::int64_t longest = INT64_MAX;
    answerer.seen.progressFits = answerer.seen.progressFits &&
                                 TextFits(percent, answerer.seen.progress.back()) &&
                                 TextFits(bytes, answerer.seen.progressBytes.back()) &&
                                 TextFits(percent, "Searching the file: 100 %") &&
                                 TextFits(bytes, SearchedBytesText(longest, longest));
    const bool first = answerer.progressTicks++ == 0;
    const ProgressAnswer answer = answerer.progressAnswer;
    if (answer == ProgressAnswer::ESCAPE) {
      // Where the key goes while the pane keeps the focus.
      PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    } else if (first && answer == ProgressAnswer::INPUT_THEN_CANCEL) {
      PostInputToTheWindow();
    } else if (first && answer == ProgressAnswer::DROP) {
      PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(answerer.drop), 0);
    } else if (answer != ProgressAnswer::NONE) {
      PostMessageA(progress, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
  }
}

// Runs `action` with the dialog answered by `steps` and the progress window by `progress`.
template <typename Action>
FindSeen Answering(std::vector<DialogStep> steps, Action action,
                   ProgressAnswer progress = ProgressAnswer::NONE) {
  answerer = Answerer{};
  answerer.steps.assign(steps.begin(), steps.end());
  answerer.progressAnswer = progress;
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, AnswerTimer);
  action();
  KillTimer(nullptr, timer);
  return answerer.seen;
}

// Every event that is waiting, handled as MainLoop handles it, until none is left.
void HandlePendingEvents() {
  for (int code = PollForEvent(); code != 0; code = PollForEvent()) HandleEvent(code);
}

// Ctrl+F, F3 and Shift+F3 as the loop gets them: commands, the focus noted after each.
void Find() { RunCommandEvent(CMD_FIND); }
void FindNext() { RunCommandEvent(CMD_FIND_NEXT); }
void FindPrevious() { RunCommandEvent(CMD_FIND_PREVIOUS); }

// What the user sees of the view: the page, both panes' selections, the list's row, the readout.
struct View {
  std::int64_t page;
  PaneRange hex;
  PaneRange chars;
  int row;
  std::string readout;
  bool operator==(const View&) const = default;
};

View ViewNow() {
  return {viewerState.currentPage, SelectedRange(HexPane), SelectedRange(CharPane),
          SelectedRow(OffsetList), WindowText(PositionLabel)};
}

// The view of a hit whose bytes run from `first` to `end` - 1 on page `page`, lines and columns
// counted by the tests' own page; `end` may be the page's end.
View HitView(std::int64_t page, std::int64_t first, std::int64_t end, std::int64_t lastPage) {
  const std::int64_t endLine = end % testpage::BYTES_PER_LINE == 0
                                   ? end / testpage::BYTES_PER_LINE - 1
                                   : end / testpage::BYTES_PER_LINE;
  const std::int64_t endColumn = end - endLine * testpage::BYTES_PER_LINE;
  const std::int64_t line = first / testpage::BYTES_PER_LINE;
  const std::int64_t column = first % testpage::BYTES_PER_LINE;
  return {page,
          {static_cast<LONG>(testpage::HexPanePosition(line, column)),
           static_cast<LONG>(testpage::HexPanePosition(endLine, endColumn))},
          {static_cast<LONG>(testpage::CharPanePosition(line, column)),
           static_cast<LONG>(testpage::CharPanePosition(endLine, endColumn))},
          static_cast<int>(endLine),
          ExpectedReadout(page, lastPage, ByteOffset(page) + end)};
}

// 64 GiB of zero bytes, no reader gets through in the half second before the progress shows;
// the only hit of "end" lies at the very end, where a search that did not stop would show it.
constexpr std::int64_t LARGE_LENGTH = std::int64_t{64} << 30;

class FindTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    file_ = directory_.WriteText("five.txt", LineText(FIVE_PAGES.lines));
    ShowFileIfExists(file_);
  }
  // Shows the large file and returns its path.
  std::string ShowLargeFile() {
    const std::string large = directory_.File("large.bin");
    testfiles::WriteSparsePlanted(large, LARGE_LENGTH, {{LARGE_LENGTH - 3, {'e', 'n', 'd'}}});
    EXPECT_TRUE(ShowFileIfExists(large));
    return large;
  }
  TempDir directory_;
  std::string file_;
};

TEST_F(FindTest, TheDialogIsModalOwnedByTheWindowWithTheFocusInItsEditBox) {
  const FindSeen seen = Answering({{L"00100"}}, Find);
  EXPECT_EQ(seen.dialogs, 1);
  EXPECT_EQ(seen.owner, MainWindow);
  EXPECT_TRUE(seen.ownerDisabled);
  EXPECT_TRUE(seen.editHadFocus);
  EXPECT_EQ(seen.defaultButton, "Find next");
  EXPECT_TRUE(IsWindowEnabled(MainWindow));
}

TEST_F(FindTest, AHitShowsItsPageWithItsBytesSelectedInBothPanes) {
  // Line 100 starts with "00100".
  const std::int64_t hit = ByteOffset(0, 100);
  const std::int64_t page = hit / testpage::PAGE_SIZE;
  const FindSeen seen = Answering({{L"00100"}}, Find);
  EXPECT_TRUE(seen.messages.empty());
  EXPECT_EQ(ViewNow(),
            HitView(page, hit - ByteOffset(page), hit + 5 - ByteOffset(page), FIVE_PAGES.lastPage));
  EXPECT_EQ(ListRows(OffsetList).front(), testpage::OffsetLabel(ByteOffset(page)));
  // The hit's pane has the focus, so that Copy takes the hit and the next search starts there.
  EXPECT_EQ(GetFocus(), HexPane);
}

TEST_F(FindTest, AHitAcrossAPagesEndIsSelectedToTheEndOfItsFirstPage) {
  // The last three letters of the page's last line, then the number that starts page 1.
  const std::string text = LineText(testpage::LINES_PER_PAGE + 1);
  const std::size_t first =
      static_cast<std::size_t>(ByteOffset(0, LAST_LINE, testpage::BYTES_PER_LINE - 3));
  const std::string across = text.substr(first, 8);
  Answering({{std::wstring(across.begin(), across.end())}}, Find);
  EXPECT_EQ(ViewNow(),
            HitView(0, static_cast<std::int64_t>(first), testpage::PAGE_SIZE, FIVE_PAGES.lastPage));
}

TEST_F(FindTest, FindNextMovesOnAndGoesRoundTheEndAndFindPreviousGoesBack) {
  // "abc" follows the five digits of every line. CharPane leads when it had the focus.
  FocusAndTrack(CharPane);
  Answering({{L"abc"}}, Find);
  EXPECT_EQ(ViewNow(), HitView(0, 5, 8, FIVE_PAGES.lastPage));
  FindNext();
  EXPECT_EQ(ViewNow(), HitView(0, ByteOffset(0, 1, 5), ByteOffset(0, 1, 8), FIVE_PAGES.lastPage));
  FindPrevious();
  EXPECT_EQ(ViewNow(), HitView(0, 5, 8, FIVE_PAGES.lastPage));
  // Back past the file's start: the hit of its last line, which ends on its last byte.
  FindPrevious();
  const std::int64_t lastLine = ByteOffset(FIVE_PAGES.lastPage, FIVE_PAGES.lastPageRows - 1);
  EXPECT_EQ(ViewNow(),
            HitView(FIVE_PAGES.lastPage, lastLine + 5 - ByteOffset(FIVE_PAGES.lastPage),
                    lastLine + 8 - ByteOffset(FIVE_PAGES.lastPage), FIVE_PAGES.lastPage));
  EXPECT_EQ(GetFocus(), CharPane);
  // And forwards past its end, round to the first line's hit.
  FindNext();
  EXPECT_EQ(ViewNow(), HitView(0, 5, 8, FIVE_PAGES.lastPage));
}

TEST_F(FindTest, StartsAtTheCaretOrTheFirstByteOfThePageShown) {
  // Before any pane had the focus: from the page's first byte, which is the first byte of the
  // file here and a hit itself.
  Answering({{L"00000"}}, Find);
  EXPECT_EQ(ViewNow(), HitView(0, 0, 5, FIVE_PAGES.lastPage));
  // A caret in HexPane on the 'i' of line 2 (column 13): the next "ijk" is that one.
  SendMessageA(HexPane, EM_SETSEL, testpage::HexPanePosition(2, 13) + 1,
               testpage::HexPanePosition(2, 13) + 1);
  Answering({{L"ijk"}}, Find);
  EXPECT_EQ(ViewNow(), HitView(0, ByteOffset(0, 2, 13), ByteOffset(0, 2, 16), FIVE_PAGES.lastPage));
}

// The byte the readout names is where the search starts, however the caret came there. Right
// after a load no pane has had the focus; Go to then puts the caret into HexPane, not the focus.
TEST_F(FindTest, FindAfterGoToStartsFromTheByteGoneTo) {
  // "abc" stands at column 5 of every line: gone to the one of line 3 on page 2, forwards finds
  // that one, backwards the one of the line before.
  const std::int64_t target = ByteOffset(2, 3, 5);
  const struct {
    void (*search)();
    std::int64_t hit;
  } cases[] = {{FindNext, target}, {FindPrevious, ByteOffset(2, 2, 5)}};
  for (const auto& c : cases) {
    ResetProgram();
    ShowFileIfExists(file_);
    const LineDialogSeen goTo =
        AnswerLineDialog("Go to", {{std::to_string(target), LineDialogKey::ENTER}},
                         [] { RunCommandEvent(CMD_GO_TO); });
    ASSERT_TRUE(goTo.closed);
    ASSERT_EQ(WindowText(PositionLabel), ExpectedReadout(2, FIVE_PAGES.lastPage, target));
    lastFind = FindChoices{L"abc"};
    Answering({}, c.search);
    const std::int64_t inPage = c.hit - ByteOffset(2);
    EXPECT_EQ(ViewNow(), HitView(2, inPage, inPage + 3, FIVE_PAGES.lastPage));
  }
}

// The choices as the dialog would have left them, so that F3 looks for them without it: under
// Wine a modal window takes about two seconds to give the window back.
void LookFor(const std::wstring& text, bool hex = false, bool matchCase = false) {
  lastFind = FindChoices{text, hex, matchCase};
}

TEST_F(FindTest, NoHitSaysSoAndChangesNothing) {
  FocusAndTrack(HexPane);
  SendMessageA(HexPane, EM_SETSEL, 52, 60);
  SendMessageA(HexPane, WM_KEYUP, VK_SHIFT, 0);  // the sync, as a key would run it
  const View before = ViewNow();
  LookFor(L"zzz");
  EXPECT_EQ(Answering({}, FindNext).messages, std::vector<std::wstring>{L"Can't find \"zzz\"."});
  EXPECT_EQ(ViewNow(), before);
  LookFor(L"7a 7a", true);
  EXPECT_EQ(Answering({}, FindPrevious).messages,
            std::vector<std::wstring>{L"Can't find the bytes 7A 7A."});
  EXPECT_EQ(ViewNow(), before);
}

TEST_F(FindTest, MatchCaseAndHexSayWhichBytesMatch) {
  const struct {
    FindChoices choices;
    std::int64_t hit;  // -1: not found
  } cases[] = {
      {{L"ABC"}, 5},
      {{L"ABC", false, true}, -1},
      {{L"abc", false, true}, 5},
      {{L"61 62 63", true}, 5},
      {{L"41 42 43", true, true}, -1},
      {{L"41 42 43", true, false}, -1},  // hex bytes are matched as they are
  };
  for (const auto& c : cases) {
    ResetProgram();
    ShowFileIfExists(file_);
    lastFind = c.choices;
    const FindSeen seen = Answering({}, FindNext);
    EXPECT_EQ(seen.messages.size(), c.hit < 0 ? 1u : 0u);
    if (c.hit >= 0) {
      EXPECT_EQ(ViewNow(), HitView(0, c.hit, c.hit + 3, FIVE_PAGES.lastPage));
    }
  }
}

// A file of the tests' lines with text planted in each encoding, each written out by hand.
struct Planted {
  std::int64_t offset;
  std::vector<std::uint8_t> bytes;
};
const Planted CAFE_1252{ByteOffset(0, 3), {0x63, 0x61, 0x66, 0xE9}};
const Planted CAFE_UTF_8{ByteOffset(1, 2), {0x63, 0x61, 0x66, 0xC3, 0xA9}};
const Planted CAFE_UTF_16_LE{ByteOffset(2, 4), {0x63, 0, 0x61, 0, 0x66, 0, 0xE9, 0}};
const Planted CAFE_UTF_16_BE{ByteOffset(3, 5), {0, 0x63, 0, 0x61, 0, 0x66, 0, 0xE9}};
const Planted KOSMOS_UTF_8{
    ByteOffset(1, 10), {0xCE, 0xBA, 0xCF, 0x8C, 0xCF, 0x83, 0xCE, 0xBC, 0xCE, 0xBF, 0xCF, 0x82}};
// Not planted: the first bytes of the one above.
const Planted KOSMOS_HEX{KOSMOS_UTF_8.offset, {0xCE, 0xBA, 0xCF, 0x8C}};
const Planted NIHON_UTF_16_LE{ByteOffset(2, 12), {0xE5, 0x65, 0x2C, 0x67}};
const Planted SMILE_UTF_16_BE{ByteOffset(3, 14), {0xD8, 0x3D, 0xDE, 0x00}};
const Planted SMILE_UTF_8{ByteOffset(4, 1), {0xF0, 0x9F, 0x98, 0x80}};

std::string WriteEncodedFile(TempDir& directory) {
  std::string text = LineText(FIVE_PAGES.lines);
  for (const Planted* plant : {&CAFE_1252, &CAFE_UTF_8, &CAFE_UTF_16_LE, &CAFE_UTF_16_BE,
                               &KOSMOS_UTF_8, &NIHON_UTF_16_LE, &SMILE_UTF_16_BE, &SMILE_UTF_8}) {
    std::copy(plant->bytes.begin(), plant->bytes.end(),
              text.begin() + static_cast<std::ptrdiff_t>(plant->offset));
  }
  return directory.WriteText("encoded.bin", text);
}

View PlantedHitView(const Planted& plant) {
  const std::int64_t page = plant.offset / testpage::PAGE_SIZE;
  const std::int64_t first = plant.offset - ByteOffset(page);
  return HitView(page, first, first + static_cast<std::int64_t>(plant.bytes.size()),
                 FIVE_PAGES.lastPage);
}

TEST_F(FindTest, EachEncodingFindsTheBytesOfItsText) {
  const std::string file = WriteEncodedFile(directory_);
  const struct {
    FindChoices choices;
    const Planted* hit;  // null: not found
  } cases[] = {
      {{L"caf\u00E9", false, true, TextEncoding::WINDOWS_1252}, &CAFE_1252},
      {{L"CAF\u00C9", false, false, TextEncoding::UTF_8}, &CAFE_UTF_8},
      {{L"CAF\u00C9", false, true, TextEncoding::UTF_8}, nullptr},
      {{L"caf\u00E9", false, true, TextEncoding::UTF_16_LE}, &CAFE_UTF_16_LE},
      {{L"CAF\u00C9", false, false, TextEncoding::UTF_16_BE}, &CAFE_UTF_16_BE},
      {{L"\u03BA\u03CC\u03C3\u03BC\u03BF\u03C2", false, true, TextEncoding::UTF_8}, &KOSMOS_UTF_8},
      {{L"\u03BA\u03CC\u03C3\u03BC\u03BF\u03C2", false, false, TextEncoding::UTF_16_BE}, nullptr},
      {{L"\u65E5\u672C", false, false, TextEncoding::UTF_16_LE}, &NIHON_UTF_16_LE},
      {{L"\U0001F600", false, false, TextEncoding::UTF_16_BE}, &SMILE_UTF_16_BE},
      {{L"\U0001F600", false, false, TextEncoding::UTF_8}, &SMILE_UTF_8},
      // Hex bytes are bytes, whatever the list says.
      {{L"CE BA CF 8C", true, false, TextEncoding::UTF_16_LE}, &KOSMOS_HEX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(&c - cases));
    ResetProgram();
    ShowFileIfExists(file);
    const View before = ViewNow();
    lastFind = c.choices;
    const FindSeen seen = Answering({}, FindNext);
    if (c.hit == nullptr) {
      EXPECT_EQ(seen.messages,
                std::vector<std::wstring>{L"Can't find \"" + c.choices.text + L"\"."});
      EXPECT_EQ(ViewNow(), before);
    } else {
      EXPECT_TRUE(seen.messages.empty());
      EXPECT_EQ(ViewNow(), PlantedHitView(*c.hit));
    }
  }
}

// The list under the text: four encodings, Windows-1252 first; the text typed as Unicode is
// looked for in the encoding chosen, which the dialog shows again next time; greyed with Hex.
TEST_F(FindTest, TheEncodingListTakesUnicodeTextIsRememberedAndGreyedWithHex) {
  ASSERT_TRUE(ShowFileIfExists(WriteEncodedFile(directory_)));
  const std::wstring kosmos = L"\u03BA\u03CC\u03C3\u03BC\u03BF\u03C2";
  const FindSeen first = Answering({{kosmos, false, false, IDOK, TextEncoding::UTF_8}}, FindNext);
  EXPECT_EQ(first.encodingLabel, L"Encoding:");
  EXPECT_EQ(first.encodings,
            (std::vector<std::wstring>{L"Windows-1252", L"UTF-8", L"UTF-16 LE", L"UTF-16 BE"}));
  EXPECT_EQ(first.firstEncoding, L"Windows-1252");
  EXPECT_TRUE(first.encodingEnabled);
  EXPECT_TRUE(first.editIsWide);
  EXPECT_TRUE(first.dialogFits);
  EXPECT_EQ(ViewNow(), PlantedHitView(KOSMOS_UTF_8));
  const FindSeen again = Answering({{L"CE BA", true}}, Find);
  EXPECT_EQ(again.firstText, kosmos);
  EXPECT_EQ(again.firstEncoding, L"UTF-8");
  EXPECT_TRUE(again.encodingEnabled);
  const FindSeen withHex = Answering({}, Find);
  EXPECT_TRUE(withHex.firstHex);
  EXPECT_FALSE(withHex.encodingEnabled);
  EXPECT_EQ(withHex.firstEncoding, L"UTF-8");
}

TEST_F(FindTest, TextThatCannotBeLookedForKeepsTheDialogOpenWithTheReason) {
  const View before = ViewNow();
  const FindSeen seen = Answering({{L"4D 5", true},
                                   {L"4G", true},
                                   {L"\u0105", false},
                                   {L"", false},
                                   {L"x", false, false, IDCANCEL}},
                                  Find);
  EXPECT_EQ(seen.dialogs, 1);
  EXPECT_EQ(seen.errors,
            (std::vector<std::string>{"Each byte takes two hex digits, as in 4D 5A 90.",
                                      "Hex bytes take only 0-9, A-F and spaces, as in 4D 5A 90.",
                                      "The character pane cannot show a character of this text.",
                                      "Type the text or the hex bytes to find."}));
  EXPECT_TRUE(seen.messages.empty());
  EXPECT_EQ(ViewNow(), before);
  // Cancelled, it looked for nothing: F3 opens the dialog again.
  EXPECT_EQ(Answering({}, FindNext).dialogs, 1);
}

TEST_F(FindTest, TheDialogRemembersItsLastTextAndChoices) {
  // F3 before anything was looked for opens the dialog, empty.
  const FindSeen first = Answering({{L"61 62", true, true}}, FindNext);
  EXPECT_EQ(first.dialogs, 1);
  EXPECT_EQ(first.firstText, L"");
  const FindSeen again = Answering({}, Find);
  EXPECT_EQ(again.firstText, L"61 62");
  EXPECT_TRUE(again.firstHex);
  EXPECT_TRUE(again.firstMatchCase);
  // Cancel kept them, and F3 looks for them without the dialog: the next "ab".
  const FindSeen next = Answering({}, FindNext);
  EXPECT_EQ(next.dialogs, 0);
  EXPECT_EQ(ViewNow(), HitView(0, ByteOffset(0, 1, 5), ByteOffset(0, 1, 7), FIVE_PAGES.lastPage));
}

TEST_F(FindTest, NothingWithoutADocument) {
  ResetProgram();
  const FindSeen seen = Answering({{L"abc"}}, Find);
  EXPECT_EQ(seen.dialogs, 0);
  EXPECT_EQ(Answering({}, FindNext).dialogs, 0);
}

TEST_F(FindTest, HitsPastFourGigabytesAreShownAtTheirExactOffsets) {
  // Two hits past 2^32 in a sparse file; the search goes back from its last page, so that it
  // reads only the few pages between.
  const std::string sparse = directory_.File("sparse.bin");
  const std::int64_t length = TWO_TO_32 + 4000;
  const std::int64_t first = TWO_TO_32 + 5;
  const std::int64_t second = TWO_TO_32 + 1000;
  testfiles::WriteSparsePlanted(sparse, length,
                                {{first, {'h', 'i', 't'}}, {second, {'h', 'i', 't'}}});
  ASSERT_TRUE(ShowFileIfExists(sparse));
  const std::int64_t lastPage = testpage::LastPageOf(length);
  ShowPageNumber(lastPage);
  const auto pageOf = [](std::int64_t offset) { return offset / testpage::PAGE_SIZE; };
  const auto inPage = [&](std::int64_t offset) { return offset - ByteOffset(pageOf(offset)); };
  Answering({{L"hit"}}, FindPrevious);
  EXPECT_EQ(ViewNow(), HitView(pageOf(second), inPage(second), inPage(second) + 3, lastPage));
  FindPrevious();
  EXPECT_EQ(ViewNow(), HitView(pageOf(first), inPage(first), inPage(first) + 3, lastPage));
  FindNext();
  EXPECT_EQ(ViewNow(), HitView(pageOf(second), inPage(second), inPage(second) + 3, lastPage));
}

TEST_F(FindTest, CancelOrEscapeHalfWayThroughALargeFileChangesNothing) {
  ShowLargeFile();
  FocusAndTrack(HexPane);
  const View before = ViewNow();
  for (const ProgressAnswer answer :
       {ProgressAnswer::CANCEL_BUTTON, ProgressAnswer::ESCAPE, ProgressAnswer::INPUT_THEN_CANCEL}) {
    SCOPED_TRACE(static_cast<int>(answer));
    const FindSeen seen = Answering({{L"end"}}, Find, answer);
    ASSERT_FALSE(seen.progress.empty());
    const std::string& shown = seen.progress.back();
    EXPECT_EQ(shown.rfind("Searching the file: ", 0), 0u) << shown;
    EXPECT_NE(shown, "Searching the file: 100 %");
    // The bytes looked at so far, of the file's 64 GiB, in groups of three digits; never fewer
    // than at the look before.
    std::int64_t searchedBefore = 0;
    for (const std::string& bytes : seen.progressBytes) {
      std::smatch parts;
      ASSERT_TRUE(std::regex_match(
          bytes, parts, std::regex(R"(([0-9]{1,3}(,[0-9]{3})*) of 68,719,476,736 bytes)")))
          << bytes;
      std::string digits = parts[1];
      digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
      const std::int64_t searched = std::stoll(digits);
      EXPECT_GE(searched, searchedBefore);
      EXPECT_LE(searched, LARGE_LENGTH);
      searchedBefore = searched;
    }
    EXPECT_GT(searchedBefore, 0);
    EXPECT_TRUE(seen.progressFits);
    EXPECT_TRUE(seen.messages.empty());
    EXPECT_EQ(ViewNow(), before);
    EXPECT_EQ(DialogCaptioned("Searching"), nullptr);
    EXPECT_EQ(GetFocus(), HexPane);
    // Nothing the user did during the search comes after it either.
    HandlePendingEvents();
    EXPECT_EQ(ViewNow(), before);
  }
}

// Find takes the file's length when it starts: a hit in lines appended since the file was shown
// is found and shown on its page, past the old last page; in a file cut short the hit's readout
// names the new last page, and a text that was only in the part cut off is not found. A file
// gone says so and nothing changes.
TEST_F(FindTest, FindSearchesTheFileAsItIsNow) {
  const std::size_t grownLines = 200;
  const std::int64_t grown = static_cast<std::int64_t>(grownLines) * testpage::BYTES_PER_LINE;
  directory_.WriteText("five.txt", LineText(grownLines));
  const std::int64_t hit = ByteOffset(0, 150);  // the line that starts with "00150"
  const std::int64_t page = hit / testpage::PAGE_SIZE;
  ASSERT_GT(page, FIVE_PAGES.lastPage);
  LookFor(L"00150");
  EXPECT_TRUE(Answering({}, FindNext).messages.empty());
  EXPECT_EQ(ViewNow(), HitView(page, hit - ByteOffset(page), hit + 5 - ByteOffset(page),
                               testpage::LastPageOf(grown)));
  EXPECT_EQ(viewerState.fileLength, grown);

  const std::size_t shrunkLines = 50;
  const std::int64_t shrunkLast =
      testpage::LastPageOf(static_cast<std::int64_t>(shrunkLines) * testpage::BYTES_PER_LINE);
  directory_.WriteText("five.txt", LineText(shrunkLines));
  LookFor(L"00040");
  const std::int64_t kept = ByteOffset(0, 40);
  const std::int64_t keptPage = kept / testpage::PAGE_SIZE;
  EXPECT_TRUE(Answering({}, FindPrevious).messages.empty());
  EXPECT_EQ(ViewNow(), HitView(keptPage, kept - ByteOffset(keptPage),
                               kept + 5 - ByteOffset(keptPage), shrunkLast));
  const View before = ViewNow();
  LookFor(L"00150");
  EXPECT_EQ(Answering({}, FindNext).messages, std::vector<std::wstring>{L"Can't find \"00150\"."});
  EXPECT_EQ(ViewNow(), before);

  ASSERT_TRUE(DeleteFileA(file_.c_str()));
  LookFor(L"00040");
  EXPECT_EQ(Answering({}, FindNext).messages,
            std::vector<std::wstring>{L"The file can't be read."});
  EXPECT_EQ(ViewNow(), before);
}

// Where the pointer stands over the character at `position` of `pane`, in its client area.
LPARAM PointOfCharacter(HWND pane, int position) {
  POINTL point{};
  SendMessageA(pane, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), position);
  return MAKELPARAM(point.x + 2, point.y + 3);
}

// A drag under way when F3 is pressed, its button released during the search, which the search
// takes: the drag ends where it stood when the search began, the readout naming it, and once
// the search is over the pointer moves over the pane without selecting anything.
TEST_F(FindTest, ADragUnderWayWhenASearchBeginsEndsWhereItStood) {
  ShowLargeFile();
  FocusAndTrack(HexPane);
  const std::int64_t dragEnd = ByteOffset(0, 2, 4);
  SendMessageA(HexPane, WM_LBUTTONDOWN, MK_LBUTTON, PointOfCharacter(HexPane, 0));
  SendMessageA(HexPane, WM_MOUSEMOVE, MK_LBUTTON,
               PointOfCharacter(HexPane, static_cast<int>(testpage::HexPanePosition(2, 4))));
  ASSERT_EQ(GetCapture(), HexPane);
  LookFor(L"end");
  const FindSeen seen = Answering({}, FindNext, ProgressAnswer::CANCEL_BUTTON);
  ASSERT_FALSE(seen.progress.empty());
  const View dragged = HitView(0, 0, dragEnd, testpage::LastPageOf(LARGE_LENGTH));
  EXPECT_EQ(ViewNow(), dragged);
  EXPECT_EQ(GetCapture(), nullptr);
  SendMessageA(HexPane, WM_MOUSEMOVE, 0,
               PointOfCharacter(HexPane, static_cast<int>(testpage::HexPanePosition(6, 9))));
  EXPECT_EQ(ViewNow(), dragged);
}

// A drop during a search stops it as Cancel does; then the dropped file is shown, as a drop at any
// other time, and its drop is finished.
TEST_F(FindTest, AFileDroppedDuringASearchStopsItAndIsThenShown) {
  const std::string large = ShowLargeFile();
  FocusAndTrack(HexPane);
  const View before = ViewNow();
  const FinishedDrops finished;
  ASSERT_TRUE(finished.Installed());
  HGLOBAL drop = NewDropBlock({file_});
  ASSERT_NE(drop, nullptr);
  const FindSeen seen = Answering(
      {{L"end"}},
      [drop] {
        answerer.drop = drop;
        Find();
      },
      ProgressAnswer::DROP);
  ASSERT_FALSE(seen.progress.empty());
  EXPECT_TRUE(seen.messages.empty());
  EXPECT_EQ(ViewNow(), before);
  EXPECT_EQ(viewerState.loadedPath, large);
  HandlePendingEvents();
  EXPECT_EQ(viewerState.loadedPath, file_);
  EXPECT_EQ(viewerState.currentPage, 0);
  EXPECT_EQ(WindowText(StatusBar), file_);
  EXPECT_EQ(finished.Drops(), std::vector<HDROP>{static_cast<HDROP>(drop)});
}

// A drop that comes while a search runs but before its wait has looked at the messages: the search
// ends at once, without a hit, and a message box would take the drop in its own loop and lose it.
// The search stops as Cancel does, and the file is shown.
TEST_F(FindTest, AFileDroppedBeforeTheSearchLooksAtTheMessagesIsShownAfterIt) {
  const std::string other = directory_.WriteText("other.txt", LineText(3));
  for (const wchar_t* text : {L"zzz", L"abc"}) {
    SCOPED_TRACE(std::string(text, text + 3));
    ShowFileIfExists(file_);
    const View before = ViewNow();
    const FinishedDrops finished;
    ASSERT_TRUE(finished.Installed());
    HGLOBAL drop = NewDropBlock({other});
    ASSERT_NE(drop, nullptr);
    LookFor(text);
    const FindSeen seen = Answering({}, [drop] {
      PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
      FindNext();
    });
    EXPECT_TRUE(seen.messages.empty());
    EXPECT_EQ(ViewNow(), before);
    HandlePendingEvents();
    EXPECT_EQ(viewerState.loadedPath, other);
    EXPECT_EQ(finished.Drops(), std::vector<HDROP>{static_cast<HDROP>(drop)});
  }
}

// The Find dialog and the progress window at the screen's setting of the run (find_screen_at_*
// runs this at each): every control inside its window and apart from the others, every text
// whole, the progress window's lines as long as they can be too.
using FindScreenTest = FindTest;

TEST_F(FindScreenTest, TheDialogAndTheProgressWindowShowTheirTextsWhole) {
  ShowLargeFile();
  const FindSeen seen = Answering({{L"end"}}, Find, ProgressAnswer::CANCEL_BUTTON);
  EXPECT_EQ(seen.dialogs, 1);
  EXPECT_TRUE(seen.dialogFits);
  ASSERT_FALSE(seen.progress.empty());
  EXPECT_TRUE(seen.progressFits);
}

}  // namespace
