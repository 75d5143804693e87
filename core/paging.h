#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/viewer_state.h"

// One page of the file and how many of its bytes the read delivered; the bytes past those stay 0.
// A file that has become shorter since it was opened delivers fewer than its old length promises,
// and only the delivered bytes are its content. A buffer filled by hand holds a whole page.
struct PageBuffer {
  std::array<std::uint8_t, PAGE_SIZE> bytes{};
  std::int32_t delivered = PAGE_SIZE;
};

// Number of the last page for a file of `length` bytes: below 2^31 bytes, length / PAGE_SIZE
// rounded to the nearest single-precision value (ties to even) and then down, so that a length a
// few bytes short of a multiple of a page can get one page more; from 2^31 bytes on, length /
// PAGE_SIZE exactly. The page count of the supported files is defined by that rounding, as a
// quotient computed in a float gives it, and not by the exact quotient: the last page the label
// names and Back from page 0 reaches must be that one for every such length, the extra empty page
// included. Files of 2^31 bytes and more lie beyond that definition and take the exact quotient.
std::int64_t LastPageForLength(std::int64_t length);

bool OpenDocument(ViewerState& state, const std::string& path);
void StepPage(ViewerState& state, std::int64_t delta);
// Opens loadedPath anew, reads page currentPage and closes it; nullopt when it cannot be opened or
// the read fails. Only the end of the file ends a page early.
std::optional<PageBuffer> ReadPage(const ViewerState& state);
// StepPage and ReadPage as one page step: when the stepped page cannot be read, currentPage goes
// back to the page it stepped from, which is the one still on screen.
std::optional<PageBuffer> StepAndReadPage(ViewerState& state, std::int64_t delta);
void ResetDocument(ViewerState& state);
// Whether a document is loaded: loadedPath names the file a successful OpenDocument took. Before
// any, it is empty; after ResetDocument it names the program's directory, with its trailing
// separator (read by the code page's characters, LastSeparatorOf), which no file's path has.
bool DocumentLoaded(const ViewerState& state);

// The text of `path` up to and including its last '\' or '/', read by the code page's characters
// (LastSeparatorOf); "" when it has neither.
std::string DirectoryOfPath(const std::string& path);
// The directory of the running executable, with its trailing separator; "" when its path is
// unknown (ExecutablePath).
std::string ProgramDirectory();
