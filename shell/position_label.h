#pragma once

#include <windows.h>

// Where PositionLabel stands to show a text `textWidth` pixels wide: its own place in the window's
// layout (mainWindowLayout) while the text fits there; for a longer text (large files' page and
// position numbers) it reaches further left over the empty band beside the toolbar, never over an
// item of `toolbar` (null: no toolbar), its right edge, top and height unchanged.
RECT PositionLabelPlaceFor(int textWidth, HWND toolbar);

// Sets PositionLabel's text, placed so that all of it shows.
void ShowPositionText(const char* text);
