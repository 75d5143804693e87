// Reading back what the screen shows; no test framework, so that a program of its own can use it.
#include "tests/support/screen_pixels.h"

std::uint32_t PixelOfColor(COLORREF color) {
  return (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

ScreenArea PixelsOf(HWND window, const RECT& rect, bool fromScreen) {
  ScreenArea area{window, rect, {}};
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return area;
  POINT origin{rect.left, rect.top};
  if (fromScreen) ClientToScreen(window, &origin);
  HWND source = fromScreen ? nullptr : window;
  HDC sourceDc = GetDC(source);
  HDC copyDc = CreateCompatibleDC(sourceDc);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP copy = CreateDIBSection(copyDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (copy != nullptr) {
    HGDIOBJ previous = SelectObject(copyDc, copy);
    BitBlt(copyDc, 0, 0, width, height, sourceDc, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    area.pixels.assign(first,
                       first + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::uint32_t& pixel : area.pixels) pixel &= 0x00FFFFFF;
    SelectObject(copyDc, previous);
    DeleteObject(copy);
  }
  DeleteDC(copyDc);
  ReleaseDC(source, sourceDc);
  return area;
}

ScreenArea ScreenOnceCaughtUp(HWND window, const RECT& rect) {
  for (int tries = 0; tries < 250; ++tries) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ScreenArea screen = PixelsOf(window, rect, true);
    if (!screen.pixels.empty() && screen.pixels == PixelsOf(window, rect, false).pixels) {
      return screen;
    }
    // A wait as the message loop waits, for nothing but the time: Wine puts what a window painted
    // on the screen when its thread waits so, which a test that only paints and reads may not do
    // for a long while. Nothing is taken from the queue.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, 0);
  }
  return ScreenArea{window, rect, {}};
}

std::vector<InkBand> InkBands(const ScreenArea& shown) {
  std::vector<InkBand> bands;
  if (shown.pixels.empty()) return bands;
  bool inBand = false;
  for (LONG y = shown.rect.top; y < shown.rect.bottom; ++y) {
    const std::uint32_t background = shown.At(shown.rect.right - 1, y);
    bool inked = false;
    for (LONG x = shown.rect.left; x < shown.rect.right && !inked; ++x) {
      inked = shown.At(x, y) != background;
    }
    if (inked && !inBand) bands.push_back(InkBand{y, y + 1});
    if (inked) bands.back().bottom = y + 1;
    inBand = inked;
  }
  return bands;
}
