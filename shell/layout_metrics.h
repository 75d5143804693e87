#pragma once

#include "shell/window_layout.h"

// What MainWindow's layout is made from, measured on its controls once they are made and before
// they are placed: HexPane a page document's text, OffsetList the widest label, PositionLabel the
// longest readout, the toolbar and the status bar as the common controls size them. HexPane
// is left empty. Reads the shell handles; Toolbar and StatusBar may be null.
LayoutMetrics MeasureLayoutMetrics();
