#pragma once

#include <string>

// True for a path that Win32 resolves to something other than a disk file whatever is on disk:
// the DOS device names (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM and LPT with a digit 1 to 9 or a
// superscript one to three, U+00B9, U+00B2, U+00B3) in any directory and with any extension, the
// device and object-manager namespaces ("\\.\", "\\?\", "\??\"), and the pipe and mailslot shares
// of any server ("\\server\pipe\name", "\\server\mailslot\name"). Such a path is refused before any
// open: opening a device or a pipe can block, or connect to whatever serves it. The rules look at
// characters, not at the bytes of a code page: the superscripts are B9, B2, B3 in code page 1252
// only, and letters in others ("COM\xB9" is "COMą" in 1250), so an ANSI path is read in its code
// page first. Portable text rules, so that the host build tests them too.
bool NamesDeviceOrPipe(const std::wstring& path);
