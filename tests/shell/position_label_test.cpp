// PositionLabel shows its whole text for every file below 2^40 bytes: a text too long for the
// label's own place widens it to the left over the free band beside the toolbar, never over a
// button; the text itself, the style, the font, the top edge and the height never change.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/paging.h"
#include "shell/position_label.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/expected_layout.h"
#include "tests/support/expected_readout.h"
#include "tests/support/gui_support.h"
#include "tests/support/page_geometry.h"
#include "tests/support/screen_pixels.h"

namespace {

class PositionLabelTest : public testing::Test {
 protected:
  void SetUp() override { ResetShell(); }
  void TearDown() override { ResetShell(); }
};

constexpr RECT OWN_PLACE = testlayout::POSITION_LABEL;

constexpr std::int64_t LARGEST_LENGTH = std::int64_t{1} << 40;

// The longest text of each size class: for every count of digits of the page numbers, the last
// page of the largest file whose last page has that many digits (files up to 2^40 bytes), and the
// last position in that file.
std::vector<std::string> LongestTexts() {
  std::vector<std::string> texts;
  std::int64_t limit = 10;
  for (int digits = 1; digits <= 10; ++digits, limit *= 10) {
    const std::int64_t lastPage = std::min(limit - 1, testpage::LastPageOf(LARGEST_LENGTH));
    const std::int64_t length = std::min(testpage::ByteOffset(lastPage + 1) - 1, LARGEST_LENGTH);
    texts.push_back(ExpectedReadout(lastPage, lastPage, length - 1));
  }
  return texts;
}

// Width and height of `text` as the label draws it: its own font, tabs expanded, broken into
// words within `width` when that is given.
SIZE DrawnSize(const std::string& text, int width) {
  HDC dc = GetDC(PositionLabel);
  HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(PositionLabel, WM_GETFONT, 0, 0)));
  RECT bounds{0, 0, width, 0};
  const UINT format =
      DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX | (width > 0 ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextA(dc, text.c_str(), -1, &bounds, format);
  SelectObject(dc, previous);
  ReleaseDC(PositionLabel, dc);
  return SIZE{bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// The right edge of the toolbar's rightmost button, in MainWindow's client area.
LONG RightmostButtonEdge() {
  LONG right = 0;
  const auto count = static_cast<int>(SendMessageA(Toolbar, TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    RECT item{};
    SendMessageA(Toolbar, TB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    MapWindowPoints(Toolbar, MainWindow, reinterpret_cast<POINT*>(&item), 2);
    right = std::max(right, item.right);
  }
  return right;
}

// The rightmost column of the label's client area where something other than its background was
// drawn, as the screen shows it; -1 when nothing is.
int RightmostInk() {
  UpdateWindow(MainWindow);
  UpdateWindow(PositionLabel);
  RECT client{};
  GetClientRect(PositionLabel, &client);
  HDC dc = GetDC(PositionLabel);
  const COLORREF background = GetPixel(dc, client.right - 1, client.bottom - 1);
  int rightmost = -1;
  for (int x = 0; x < client.right; ++x) {
    for (int y = 0; y < client.bottom; ++y) {
      if (GetPixel(dc, x, y) != background) {
        rightmost = x;
        break;
      }
    }
  }
  ReleaseDC(PositionLabel, dc);
  return rightmost;
}

// The pixels of the label's place as the screen shows them once the screen has caught up with
// what the window painted.
std::vector<std::uint32_t> LabelPlaceOnScreen() {
  PumpMessages();
  const ScreenArea screen = ScreenOnceCaughtUp(MainWindow, RectInParent(PositionLabel));
  if (screen.pixels.empty()) ADD_FAILURE() << "the screen never showed what the window painted";
  return screen.pixels;
}

// Pixels of the label's dark text colour: its ink. The band around it is the face colour.
int InkPixels(const std::vector<std::uint32_t>& pixels) {
  int ink = 0;
  for (std::uint32_t pixel : pixels) {
    const std::uint32_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF,
                        blue = pixel & 0xFF;
    if (red < 0x60 && green < 0x60 && blue < 0x60) ++ink;
  }
  return ink;
}

void PaintTheWholeWindowAnew() {
  RedrawWindow(MainWindow, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void MinimiseAndRestore() {
  ShowWindow(MainWindow, SW_MINIMIZE);
  PumpMessages();
  ShowWindow(MainWindow, SW_RESTORE);
  PumpMessages();
  UpdateWindow(MainWindow);
}

// The toolbar's band holds the label; whatever repaints the window, the readout stays on the
// screen, not only right after the label itself painted.
TEST_F(PositionLabelTest, TheReadoutStaysOnTheScreenWhenTheWholeWindowPaintsAnew) {
  const struct {
    const char* what;
    void (*repaint)();
  } repaints[] = {
      {"the whole window painted anew", PaintTheWholeWindowAnew},
      {"minimised and restored", MinimiseAndRestore},
      {"painted anew after a restore", PaintTheWholeWindowAnew},
  };
  ShowPositionText(ExpectedReadout(3, 10, 1378).c_str());
  UpdateWindow(PositionLabel);
  // What the label draws of this text by itself: the ink to be found after every repaint.
  const int drawn = InkPixels(LabelPlaceOnScreen());
  ASSERT_GT(drawn, 40) << "no ink of the label's own painting on the screen";
  for (const auto& r : repaints) {
    SCOPED_TRACE(r.what);
    r.repaint();
    EXPECT_EQ(InkPixels(LabelPlaceOnScreen()), drawn);
  }
}

// The label lies above the toolbar among MainWindow's children: the toolbar, which clips its
// drawing to where no sibling lies above it, leaves the label's place to the label.
TEST_F(PositionLabelTest, TheToolbarLeavesTheLabelsPlaceToTheLabel) {
  ASSERT_NE(Toolbar, nullptr);
  EXPECT_NE(GetWindowLongA(Toolbar, GWL_STYLE) & WS_CLIPSIBLINGS, 0);
  bool toolbarBelow = false;
  for (HWND below = GetWindow(PositionLabel, GW_HWNDNEXT); below != nullptr;
       below = GetWindow(below, GW_HWNDNEXT)) {
    if (below == Toolbar) toolbarBelow = true;
  }
  EXPECT_TRUE(toolbarBelow);
}

TEST_F(PositionLabelTest, TheLongestTextOfEverySizeClassShowsWhole) {
  const LONG style = GetWindowLongA(PositionLabel, GWL_STYLE);
  const auto font = SendMessageA(PositionLabel, WM_GETFONT, 0, 0);
  const LONG buttonsEnd = RightmostButtonEdge();
  ASSERT_GT(buttonsEnd, 0);
  for (const std::string& text : LongestTexts()) {
    SCOPED_TRACE(text);
    ShowPositionText(text.c_str());
    EXPECT_EQ(WindowText(PositionLabel), text);
    const RECT place = RectInParent(PositionLabel);
    RECT client{};
    GetClientRect(PositionLabel, &client);
    const SIZE line = DrawnSize(text, 0);
    EXPECT_LE(line.cx, client.right) << "drawn past the label's right edge";
    // Laid out as the static control lays it out: still one line within its width.
    EXPECT_EQ(DrawnSize(text, client.right).cy, line.cy) << "broken onto a second line";
    EXPECT_EQ(place.top, OWN_PLACE.top);
    EXPECT_EQ(place.bottom, OWN_PLACE.bottom);
    EXPECT_EQ(place.right, OWN_PLACE.right);
    EXPECT_GE(place.left, buttonsEnd) << "over a toolbar button";
    if (line.cx <= OWN_PLACE.right - OWN_PLACE.left) {
      EXPECT_EQ(place.left, OWN_PLACE.left) << "a text that fits moved the label";
    }
    EXPECT_EQ(GetWindowLongA(PositionLabel, GWL_STYLE), style);
    EXPECT_EQ(SendMessageA(PositionLabel, WM_GETFONT, 0, 0), font);
    // On the screen the last digit is drawn: ink stands past where the text before it ends.
    EXPECT_GT(RightmostInk(), DrawnSize(text.substr(0, text.size() - 1), 0).cx);
  }
  // A short text again: the label is back in its own place.
  ShowPositionText(StartUpReadout().c_str());
  const RECT place = RectInParent(PositionLabel);
  EXPECT_EQ(place.left, OWN_PLACE.left);
  EXPECT_EQ(place.right, OWN_PLACE.right);
}

// The largest file's last page read through the sync itself, as Back and Forward show it.
TEST_F(PositionLabelTest, TheSyncWidensTheLabelForTheLargestFile) {
  viewerState.lastPage = LastPageForLength(LARGEST_LENGTH);
  viewerState.currentPage = viewerState.lastPage;
  SyncSelection(OffsetList);
  const std::string text = ExpectedReadout(viewerState.lastPage, viewerState.lastPage,
                                           testpage::ByteOffset(viewerState.lastPage));
  EXPECT_EQ(WindowText(PositionLabel), text);
  const RECT place = RectInParent(PositionLabel);
  EXPECT_LT(place.left, OWN_PLACE.left);
  RECT client{};
  GetClientRect(PositionLabel, &client);
  EXPECT_LE(DrawnSize(text, 0).cx, client.right);
}

// Each text as it reached the label's window procedure, and the width of the label's client area
// at that moment; noted in fixed storage, so that nothing allocates inside the window procedure.
struct ArrivedText {
  char text[64];
  LONG clientWidth;
};
constexpr int MAX_ARRIVALS = 32;
ArrivedText arrivals[MAX_ARRIVALS];
int arrivalCount = 0;
WNDPROC labelOwnProc = nullptr;

LRESULT CALLBACK NoteArrivingText(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT && lParam != 0 && arrivalCount < MAX_ARRIVALS) {
    ArrivedText& arrived = arrivals[arrivalCount++];
    lstrcpynA(arrived.text, reinterpret_cast<const char*>(lParam), sizeof(arrived.text));
    RECT client{};
    GetClientRect(window, &client);
    arrived.clientWidth = client.right;
  }
  return CallWindowProcA(labelOwnProc, window, message, wParam, lParam);
}

// A text is never drawn cut, not even once: the label already stands wide enough when the text
// arrives, whether it grows step by step, jumps from the shortest to the longest or shrinks.
TEST_F(PositionLabelTest, TheLabelIsWideEnoughBeforeItsNewTextArrives) {
  std::vector<std::string> texts{StartUpReadout()};
  const std::vector<std::string> longest = LongestTexts();
  texts.insert(texts.end(), longest.begin(), longest.end());
  texts.push_back(StartUpReadout());
  texts.push_back(longest.back());
  texts.insert(texts.end(), longest.rbegin(), longest.rend());
  ASSERT_LE(texts.size(), static_cast<std::size_t>(MAX_ARRIVALS));

  arrivalCount = 0;
  labelOwnProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      PositionLabel, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NoteArrivingText)));
  ASSERT_NE(labelOwnProc, nullptr);
  for (const std::string& text : texts) ShowPositionText(text.c_str());
  SetWindowLongPtrA(PositionLabel, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(labelOwnProc));

  ASSERT_EQ(arrivalCount, static_cast<int>(texts.size())) << "each text reaches the label once";
  bool widened = false;
  for (int i = 0; i < arrivalCount; ++i) {
    SCOPED_TRACE(texts[static_cast<std::size_t>(i)]);
    EXPECT_EQ(arrivals[i].text, texts[static_cast<std::size_t>(i)]);
    const LONG width = DrawnSize(arrivals[i].text, 0).cx;
    EXPECT_LE(width, arrivals[i].clientWidth) << "the text arrived before the label was widened";
    if (width > OWN_PLACE.right - OWN_PLACE.left) widened = true;
  }
  // The case that matters happened: some text needed more than the label's own place.
  EXPECT_TRUE(widened);
}

// Where the label may reach, for widths the page numbers cannot produce: never over the toolbar's
// items, and back in its own place for a text that fits.
TEST_F(PositionLabelTest, ThePlaceForAWidthStopsBesideTheToolbar) {
  const LONG buttonsEnd = RightmostButtonEdge();
  const struct {
    int width;
    LONG left;
  } cases[] = {
      {-1, OWN_PLACE.left},
      {0, OWN_PLACE.left},
      {OWN_PLACE.right - OWN_PLACE.left, OWN_PLACE.left},
      {OWN_PLACE.right - OWN_PLACE.left + 1, OWN_PLACE.left - 1},
      {300, OWN_PLACE.right - 300},
      {OWN_PLACE.right - buttonsEnd - 4, buttonsEnd + 4},
      {1000, buttonsEnd + 4},
  };
  for (const auto& c : cases) {
    const RECT place = PositionLabelPlaceFor(c.width, Toolbar);
    EXPECT_EQ(place.left, c.left) << c.width;
    EXPECT_EQ(place.top, OWN_PLACE.top) << c.width;
    EXPECT_EQ(place.right, OWN_PLACE.right) << c.width;
    EXPECT_EQ(place.bottom, OWN_PLACE.bottom) << c.width;
  }
  // Without a toolbar the label may reach as far as the client area's margin.
  EXPECT_EQ(PositionLabelPlaceFor(1000, nullptr).left, 4);
}

}  // namespace
