#pragma once

#include <string>

// The load that start-up, Open and a drop share: when `path` names an existing file (of any size,
// 0 included) the columns are emptied, the file becomes the document and its path goes into the
// status bar. Anything else (nothing, a directory, a drive, "") changes nothing. True when the
// path passed the existence test, whether or not the file could then be read.
bool ShowFileIfExists(const std::string& path);
