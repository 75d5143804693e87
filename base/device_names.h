#pragma once

#include <string>

// True for a path that Win32 resolves to something other than a disk file whatever is on disk:
// the DOS device names (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM and LPT with a digit 1 to 9 or a
// superscript one to three) in any directory and with any extension, the device and
// object-manager namespaces ("\\.\", "\\?\", "\??\"), and the pipe and mailslot shares of any
// server ("\\server\pipe\name", "\\server\mailslot\name"). Such a path is refused before any
// open: opening a device or a pipe can block, or connect to whatever serves it. Portable text
// rules, so that the host build tests them too.
bool NamesDeviceOrPipe(const std::string& path);
