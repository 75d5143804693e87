// Loading a font sized for the screen.
#include "framework/font.h"

#include "base/unique_handle.h"
#include "framework/framework_objects.h"

namespace {

using ScreenDC = UniqueHandle<HDC, nullptr, DeleteDC>;

}  // namespace

int FontHeightForPoints(int points, int pixelsPerInch) {
  // MulDiv rounds to the nearest whole pixel: 10 points at 96 pixels per inch is 13.33, so the
  // result is -13.
  return -MulDiv(points, pixelsPerInch, 72);
}

int ScreenPixelsPerInch() {
  ScreenDC screen(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
  return screen ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : 0;
}

HFONT LoadFont(const char* face, int points) {
  ScreenDC screen(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
  if (!screen) return nullptr;
  // The device context only supplies the resolution; the font outlives it.
  const int height = FontHeightForPoints(points, GetDeviceCaps(screen.Get(), LOGPIXELSY));
  // A face that is not installed still gives a font, the mapper's closest match, so non-null does
  // not prove `face` was found.
  HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 0, face);
  if (font == nullptr) return nullptr;
  if (!HoldOrRelease(HeldObjects().fonts, font, [font] { DeleteObject(font); })) return nullptr;
  return font;
}
