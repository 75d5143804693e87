#pragma once

#include <cstdint>

#include "core/inspector_text.h"
#include "core/paging.h"
#include "core/viewer_state.h"

// Where the Inspector's bytes come from: the page on the screen while it holds them, the file
// only for a value that reaches past it.

// The most bytes a value of the Inspector reads.
constexpr int INSPECTED_BYTES_MOST = static_cast<int>(sizeof(InspectedBytes::bytes));

// The selection from `first` of `length` bytes (0: a caret) of the document `state` names, whose
// page currentPage the screen shows with the bytes `shown`, and as many of the document's bytes
// from `first` on as the values need (at most INSPECTED_BYTES_MOST, fewer at its end). Taken from
// `shown` when it holds all of them, without a read; otherwise read from loadedPath in one read,
// the file opened and closed around it, so that the bytes past the page are the file's and never
// the page's. A read that fails leaves what `shown` holds from `first` on, and says the rest could
// not be read.
InspectedBytes InspectBytes(const ViewerState& state, const PageBuffer& shown, std::int64_t first,
                            std::int64_t length);
