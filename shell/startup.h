#pragma once

#include <string>

// From the entry to the first wait for an event: the framework, the pane colours, the Rich Edit
// library, MainWindow with its controls, the hooks on both panes, the first focus, the file named
// by `firstArgument`, and dropped files accepted. False when the program cannot run: an error box
// has been shown and the framework released, and the caller only has to exit (with code 0).
bool StartUp(const std::string& firstArgument);

// Start-up's load of the first argument: it becomes currentPath and is shown when it names an
// existing file; otherwise currentPath becomes the program's directory and the status bar stays
// as it is.
void ShowFirstArgument(const std::string& firstArgument);
