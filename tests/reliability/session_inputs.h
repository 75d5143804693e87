#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "tests/reliability/hostile_files.h"
#include "tests/reliability/session_model.h"
#include "tests/support/find_dialog_answerer.h"

// What the long session types into Go to and Find, drawn from its random source.

// A text Go to refuses in a file of `length` bytes: past its end, negative, too large or no
// number at all.
std::string RefusedOffset(std::mt19937_64& random, std::int64_t length);
// `offset` as a user types it: in decimal, in hex with "0x" or "h", with spaces around or not.
std::string OffsetAsTyped(std::mt19937_64& random, std::int64_t offset);

// A step the Find dialog refuses and stays open for.
FindDialogStep RefusedFindStep(std::mt19937_64& random);
// Something to look for in `content`: nine times in ten bytes it holds (as text, in either case,
// when they are printable letters and signs, else as hex bytes in one of the forms a user types),
// sometimes bytes drawn at random. Never only zeros, which the session's large file is made of.
SearchChoice RandomSearch(std::mt19937_64& random, const FileContent& content);
// A text as the event's description shows it: each character that is not ASCII as '?'.
std::string Narrow(const std::wstring& text);
// The choice as the event's description shows it.
std::string Describe(const SearchChoice& choice);
