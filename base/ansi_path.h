#pragma once

#include <string>

// Names as the system hands them over (wide) and the ANSI paths the viewer opens. The system's own
// conversion, behind every ANSI call that returns a name, replaces what the code page lacks with
// look-alikes ("ａ.bin" becomes "a.bin", another file) or with '?': names that come in are taken
// wide and converted here, once per name, so that a path the viewer opens always names the file
// that the user named. Win32 only (ansi_path_win32.cpp).

// The process's own ANSI code page (CP_ACP).
constexpr unsigned PROCESS_CODE_PAGE = 0;

// The ANSI path that names the same file as `wide`: its exact form when the process's code page
// holds every character of it (no look-alike, checked by converting back); otherwise the file's
// short (8.3) path when the volume has one and that converts exactly, and the name is no device
// (NamesDeviceOrPipe); otherwise "", which names nothing, so that such a name is handled as a
// missing file is.
std::string AnsiPathOf(const std::wstring& wide);

// `ansi` read in `codePage`; a byte that is no character there reads as the code page's default.
std::wstring WideOf(const std::string& ansi, unsigned codePage);
