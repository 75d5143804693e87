// The layout worked out from metrics, for metrics the screens of the test runs do not all give: the
// 96-pixels-per-inch metrics give exactly the window the tests state; a readout wider than the
// columns, a label higher than the toolbar's band, a missing toolbar and status bar, wide labels
// and the larger settings each give a layout whose columns hold a page's lines, rows and text,
// whose rows are as far apart as the lines, and whose places stay apart and inside the client
// area.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/window_layout.h"
#include "tests/support/expected_layout.h"
#include "tests/support/page_geometry.h"

namespace {

// What Wine 8 with Tahoma and Fixedsys mapped to DejaVu Sans Mono measures at 96 pixels per inch:
// 15-pixel lines of 8-pixel cells, the widest label (ten digits) 70 wide, the longest readout
// 292 x 13, a toolbar 28 high whose items end at 242, a status bar 20 high.
constexpr LayoutMetrics AT_96 = {96, 15, 8, 70, {292, 13}, 28, 242, 20};

TEST(WindowLayoutTest, TheMetricsOf96PixelsPerInchGiveTheStatedWindow) {
  const WindowLayout layout = LayOut(AT_96);
  EXPECT_EQ(layout.clientWidth, testlayout::CLIENT_WIDTH);
  EXPECT_EQ(layout.clientHeight, testlayout::CLIENT_HEIGHT);
  EXPECT_TRUE(EqualRect(&layout.offsetList, &testlayout::OFFSET_LIST));
  EXPECT_TRUE(EqualRect(&layout.hexPane, &testlayout::HEX_PANE));
  EXPECT_TRUE(EqualRect(&layout.charPane, &testlayout::CHAR_PANE));
  EXPECT_TRUE(EqualRect(&layout.positionLabel, &testlayout::POSITION_LABEL));
  EXPECT_EQ(layout.offsetListRowHeight, testlayout::LINE_HEIGHT);
}

LayoutMetrics With(void (*change)(LayoutMetrics&)) {
  LayoutMetrics metrics = AT_96;
  change(metrics);
  return metrics;
}

struct LayoutCase {
  const char* name;
  LayoutMetrics metrics;
};

const LayoutCase CASES[] = {
    {"at 96", AT_96},
    {"a readout wider than the columns", With([](LayoutMetrics& m) {
       m.readoutText = SIZE{900, 13};
     })},
    {"a label higher than the toolbar's band", With([](LayoutMetrics& m) {
       m.readoutText = SIZE{292, 40};
     })},
    {"no toolbar and no status bar", With([](LayoutMetrics& m) {
       m.toolbarHeight = 0;
       m.toolbarItemsRight = 0;
       m.statusBarHeight = 0;
     })},
    {"labels wider than the lines' cells make them",
     With([](LayoutMetrics& m) { m.listLabelWidth = 150; })},
    // What the same Wine measures at the larger settings the tests run at.
    {"120 pixels per inch", LayoutMetrics{120, 19, 10, 80, SIZE{422, 17}, 28, 254, 24}},
    {"144 pixels per inch", LayoutMetrics{144, 24, 12, 100, SIZE{431, 21}, 28, 254, 29}},
    {"192 pixels per inch", LayoutMetrics{192, 30, 16, 130, SIZE{667, 27}, 28, 254, 38}},
};

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " to " + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

TEST(WindowLayoutTest, EveryLayoutHoldsThePageAndTheReadoutWithItsPlacesApart) {
  for (const LayoutCase& c : CASES) {
    SCOPED_TRACE(c.name);
    const LayoutMetrics& m = c.metrics;
    const WindowLayout layout = LayOut(m);
    const RECT client{0, 0, layout.clientWidth, layout.clientHeight};
    const RECT statusBand{0, layout.clientHeight - m.statusBarHeight, layout.clientWidth,
                          layout.clientHeight};
    const RECT places[] = {layout.offsetList, layout.hexPane, layout.charPane,
                           layout.positionLabel};
    for (std::size_t i = 0; i < std::size(places); ++i) {
      SCOPED_TRACE(Describe(places[i]));
      RECT common{};
      EXPECT_TRUE(IntersectRect(&common, &places[i], &client) && EqualRect(&common, &places[i]))
          << "not inside the client area";
      for (std::size_t j = i + 1; j < std::size(places); ++j) {
        EXPECT_FALSE(IntersectRect(&common, &places[i], &places[j])) << Describe(places[j]);
      }
      EXPECT_FALSE(IntersectRect(&common, &places[i], &statusBand)) << "over the status bar";
    }
    // The columns start below the toolbar and the label; the label ends short of the items.
    EXPECT_GE(layout.offsetList.top, std::max<LONG>(m.toolbarHeight, layout.positionLabel.bottom));
    EXPECT_GE(layout.positionLabel.bottom - layout.positionLabel.top, m.readoutText.cy);
    // The longest readout, widened to the left from the label's right edge, passes no item.
    EXPECT_GE(layout.positionLabel.right - m.readoutText.cx,
              m.toolbarItemsRight + POSITION_LABEL_TOOLBAR_GAP);
    // Every line in both panes and every row, inside their client edges (2 pixels each side).
    const LONG columnInside = layout.hexPane.bottom - layout.hexPane.top - 4;
    EXPECT_GE(columnInside, testpage::LINES_PER_PAGE * m.paneLineHeight + 1);
    // The list's rows as far apart as the panes' lines, all of them inside it.
    EXPECT_EQ(layout.offsetListRowHeight, m.paneLineHeight);
    EXPECT_GE(columnInside, testpage::LINES_PER_PAGE * layout.offsetListRowHeight);
    EXPECT_GE(layout.hexPane.right - layout.hexPane.left - 4,
              3 * testpage::BYTES_PER_LINE * m.paneCellWidth + 1);
    EXPECT_GE(layout.charPane.right - layout.charPane.left - 4,
              testpage::BYTES_PER_LINE * m.paneCellWidth + 1);
    // The widest label whole, from the pixel the list starts its text at.
    EXPECT_GE(layout.offsetList.right - layout.offsetList.left - 4 - 1, m.listLabelWidth);
    // The three columns are one height and line up.
    EXPECT_EQ(layout.offsetList.top, layout.hexPane.top);
    EXPECT_EQ(layout.hexPane.top, layout.charPane.top);
    EXPECT_EQ(layout.offsetList.bottom, layout.charPane.bottom);
  }
}

}  // namespace
