#pragma once

#include <cstdint>
#include <optional>

// Code page 1252, the one the panes' RTF declares: what CharPane shows for each byte.

// The byte that code page 1252 writes `character` (a UTF-16 or UTF-32 unit) as; nullopt for a
// character it has no byte for (and for the five bytes 81, 8D, 8F, 90 and 9D, which it leaves
// undefined).
std::optional<std::uint8_t> ByteOf1252(std::uint32_t character);

// The other case of a letter that code page 1252 holds in both cases: A to Z, the accented
// letters of U+00C0 to U+00FE but the signs U+00D7 and U+00F7 (and U+00DF, which has no capital
// there), and Š, Œ, Ž and Ÿ with their small forms. nullopt for every other character.
std::optional<std::uint32_t> OtherCaseOf(std::uint32_t character);
