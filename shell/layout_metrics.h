#pragma once

#include "shell/window_layout.h"

// What MainWindow's layout is made from, measured on its controls once they are made and before
// they are placed: HexPane and OffsetList given a page document's text and labels, PositionLabel
// the longest readout, the toolbar and the status bar as the common controls size them. HexPane
// is left empty. Reads the shell handles; Toolbar and StatusBar may be null.
LayoutMetrics MeasureLayoutMetrics();
