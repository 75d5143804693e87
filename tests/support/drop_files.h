#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The block a drop of files hands over: a DROPFILES header, then the ANSI paths, each ending in a
// zero, and one more zero at the end. Moveable global memory, as a drop handle is; null when it
// cannot be had. Whoever receives it as a drop finishes it with DragFinish, which frees it.
HGLOBAL NewDropBlock(const std::vector<std::string>& paths);

// The same block with the paths wide (fWide), as the shell hands over a drop of files from
// Explorer or another Unicode program: names the code page may not hold.
HGLOBAL NewWideDropBlock(const std::vector<std::wstring>& paths);
