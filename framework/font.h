#pragma once

#include <windows.h>

// A GDI font of `points` at the screen's vertical resolution (height -MulDiv(points, LOGPIXELSY,
// 72)), normal weight, no italic, underline or strike-out. Held by the framework until
// ReleaseFramework. Null when the screen's device context or the font cannot be made.
HFONT LoadFont(const char* face, int points);

// The height LoadFont asks for: negative, so that it names the character height.
int FontHeightForPoints(int points, int pixelsPerInch);

// The screen's vertical pixels per inch (LOGPIXELSY), which the fonts are sized by; 0 when the
// screen's device context cannot be made.
int ScreenPixelsPerInch();
