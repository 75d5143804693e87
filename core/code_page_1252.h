#pragma once

#include <cstdint>
#include <optional>

// Code page 1252, the one the panes' RTF declares: what CharPane shows for each byte.

// The byte that code page 1252 writes `character` (a UTF-16 or UTF-32 unit) as; nullopt for a
// character it has no byte for (and for the five bytes 81, 8D, 8F, 90 and 9D, which it leaves
// undefined).
std::optional<std::uint8_t> ByteOf1252(std::uint32_t character);

// The byte of the lower-case form of the letter `byte` is in code page 1252, or the byte itself
// when it is no capital letter there (A to Z, the accented capitals C0 to DE but the sign D7, and
// the four of 8A, 8C, 8E and 9F). Both cases of a letter give one value, so two bytes match either
// case when their folds are equal.
std::uint8_t FoldCase1252(std::uint8_t byte);
