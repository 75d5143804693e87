#pragma once

#include <string>

// The load that start-up, Open and a drop share: when `path` names an existing file (of any size,
// 0 included) that can be opened, it becomes the document, its first page fills the columns and
// its path goes into the status bar. Anything else (nothing, a directory, a drive, "", a file that
// cannot be opened) changes nothing on screen. True when the path passed the existence test,
// whether or not the file could then be read.
bool ShowFileIfExists(const std::string& path);
