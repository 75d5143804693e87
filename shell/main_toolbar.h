#pragma once

// The toolbar of MainWindow: thirteen items, ten standard buttons and three separators. Sets
// Toolbar, null when the control cannot be made (then no item is added).
void CreateMainToolbar();
