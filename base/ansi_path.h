#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Names as the system hands them over (wide) and the ANSI paths the viewer opens. The system's own
// conversion, behind every ANSI call that returns a name, replaces what the code page lacks with
// look-alikes ("ａ.bin" becomes "a.bin", another file) or with '?': names that come in are taken
// wide and converted here, once per name, so that a path the viewer opens always names the file
// that the user named. Win32 only (ansi_path_win32.cpp).

// The process's own ANSI code page (CP_ACP).
constexpr unsigned PROCESS_CODE_PAGE = 0;

// `wide` in the process's code page, only when every character converts to itself: no best-fit
// look-alike, no default character, and converting back gives `wide` again. nullopt otherwise,
// and for a text with a zero inside, which would cut it short as a C string.
std::optional<std::string> ExactAnsi(const std::wstring& wide);

// The ANSI path that names the same file as `wide`: its exact form when the process's code page
// holds every character of it (no look-alike, checked by converting back) and Win32 opens that
// form as it stands; otherwise the file's short (8.3) path, asked for on the path's "\\?\" form,
// when the volume has one, it converts exactly and Win32 opens it as it stands, and the name is
// no device (NamesDeviceOrPipe); otherwise "", which names nothing, so that such a name is handled
// as a missing file is. Win32 does not open a plain path as it stands when a part of it ends in a
// dot or a space, which it drops ("a.bin." would open "a.bin"), or when it has MAX_PATH characters
// or more, which the ANSI calls refuse.
std::string AnsiPathOf(const std::wstring& wide);
// AnsiPathOf where the path must also take no more than `longest` bytes: the exact form when it
// fits, else the short form when that fits, else "".
std::string AnsiPathWithin(const std::wstring& wide, std::size_t longest);

// `ansi` read in `codePage`; a byte that is no character there reads as the code page's default.
std::wstring WideOf(const std::string& ansi, unsigned codePage);
