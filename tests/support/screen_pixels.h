#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// What the screen shows of a window's client area, read back as pixels.

// A rectangle of pixels in the client coordinates of `window`, row by row, each as 0x00RRGGBB.
struct ScreenArea {
  HWND window = nullptr;
  RECT rect{};
  std::vector<std::uint32_t> pixels;
  bool Holds(int x, int y) const {
    return !pixels.empty() && x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
  }
  // Only for a point it holds.
  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y - rect.top) *
                      static_cast<std::size_t>(rect.right - rect.left) +
                  static_cast<std::size_t>(x - rect.left)];
  }
};

// A COLORREF (0x00BBGGRR) as a pixel of a ScreenArea.
std::uint32_t PixelOfColor(COLORREF color);

// The pixels of `rect` (client coordinates of `window`) copied from the screen's own device
// context or, with `fromScreen` false, from the window's, which reads what the window painted
// before it reaches the screen; no pixels when the copy cannot be made.
ScreenArea PixelsOf(HWND window, const RECT& rect, bool fromScreen);

// The bands of pixel rows of `shown` that hold ink, top to bottom, each as its first row and the
// row after its last, in `shown`'s coordinates: a pixel row holds ink where a pixel differs from
// the row's rightmost one, which lies past the text on the background its line is drawn on (a
// marked row's own). A line of text is one band.
struct InkBand {
  LONG top;
  LONG bottom;
};
std::vector<InkBand> InkBands(const ScreenArea& shown);

// `rect` of `window` as the screen shows it once the screen has caught up with what the window
// painted: the system puts a window's drawing on the screen a little later. Paints what is
// waiting to be painted first, waits between tries as a message loop waits (which Wine needs to
// put the drawing on the screen at all) without taking a message from the queue, and invalidates
// nothing. No pixels when the
// two copies never agree within seconds.
ScreenArea ScreenOnceCaughtUp(HWND window, const RECT& rect);
