#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The bytes that the process's ANSI code page writes the character `codePoint` as, for a text an
// ANSI control shows; nullopt where the code page has no such character (and for a surrogate or a
// value above U+10FFFF). The Windows build asks the system for its code page exactly, without
// look-alikes (ansi_character_win32.cpp); the host build, which shows nothing, answers for code
// page 1252, the one the Windows tests run under (ansi_character_posix.cpp).
std::optional<std::string> AnsiCharacter(std::uint32_t codePoint);
