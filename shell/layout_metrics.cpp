// Measuring the controls for MainWindow's layout.
#include "shell/layout_metrics.h"

#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/page_renderer.h"
#include "core/paging.h"
#include "core/readout_text.h"
#include "framework/controls.h"
#include "framework/font.h"
#include "framework/toolbar.h"
#include "shell/page_display.h"
#include "shell/shell_state.h"

namespace {

// The largest file whose readout the window shows whole: its page numbers and its last byte's
// position have the most digits of any readout.
constexpr std::int64_t LARGEST_FILE_LENGTH = std::int64_t{1} << 40;

POINT PositionOf(HWND pane, LONG at) {
  POINTL point{};
  SendMessageA(pane, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), at);
  return POINT{point.x, point.y};
}

int HeightOf(HWND control) {
  RECT rect{};
  if (control == nullptr || !GetWindowRect(control, &rect)) return 0;
  return rect.bottom - rect.top;
}

// The widest label of a file up to LARGEST_FILE_LENGTH bytes in OffsetList's font: as many digits
// as its last page's labels have, each the widest of the sixteen, whatever the font makes of them.
int WidestLabelWidth(std::int64_t lastPage) {
  const PageBuffer lastBytes{};
  const std::size_t digits =
      RenderPage(lastBytes, lastPage, LARGEST_FILE_LENGTH, viewerState.paneColors)
          .offsetLabels.back()
          .size();
  int widest = 0;
  for (const char digit : std::string_view("0123456789ABCDEF")) {
    widest = std::max(widest, DrawnTextWidth(OffsetList, std::string(digits, digit).c_str()));
  }
  return widest;
}

}  // namespace

LayoutMetrics MeasureLayoutMetrics() {
  LayoutMetrics metrics;
  metrics.pixelsPerInch = ScreenPixelsPerInch();

  // The pane's metrics are the ones its own document gives it: the Rich Edit control turns the
  // document's point size into pixels by rounding of its own, which a font made here need not
  // match. A page of two lines, the second starting where the first ends.
  const PageBuffer twoLines{};
  const PageDocument document = RenderPage(twoLines, 0, 2 * BYTES_PER_LINE, viewerState.paneColors);
  StreamRtf(HexPane, document.hexRtf);
  const POINT first = PositionOf(HexPane, 0);
  const auto secondLine = static_cast<LONG>(SendMessageA(HexPane, EM_LINEINDEX, 1, 0));
  metrics.paneLineHeight = PositionOf(HexPane, secondLine).y - first.y;
  metrics.paneCellWidth = PositionOf(HexPane, 1).x - first.x;
  SetWindowTextA(HexPane, "");

  const std::int64_t lastPage = LastPageForLength(LARGEST_FILE_LENGTH);
  metrics.listLabelWidth = WidestLabelWidth(lastPage);

  metrics.readoutText = DrawnTextSize(
      PositionLabel, PositionText(lastPage, lastPage, LARGEST_FILE_LENGTH - 1).c_str());

  metrics.toolbarHeight = HeightOf(Toolbar);
  metrics.toolbarItemsRight = Toolbar != nullptr ? std::max(RightEdgeOfLastItem(Toolbar), 0) : 0;
  metrics.statusBarHeight = HeightOf(StatusBar);
  return metrics;
}
