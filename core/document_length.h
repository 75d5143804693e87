#pragma once

#include <cstdint>
#include <optional>

#include "core/selection_mapping.h"
#include "core/viewer_state.h"

// The document's length as it is now. The length is taken when a file is shown and again only when
// the user asks for the file as it is now (F5) or starts a command that must see all of it (Go to,
// Find); the page steps go round with the length last taken.

// Opens loadedPath anew and takes its length; nullopt when it can no longer be opened or measured.
std::optional<std::int64_t> MeasureDocument(const ViewerState& state);

// Takes `length` as the document's length: fileLength and lastPage follow it, and the page shown
// stays unless the file no longer reaches it, which makes the new last page the page shown.
void TakeDocumentLength(ViewerState& state, std::int64_t length);

// F5's arithmetic: TakeDocumentLength, and `selection`, in HexPane's positions when `inHexPane`
// and else in CharPane's, on the page shown before, as it stands on the page shown after: as it
// was while the page still holds every byte it covers, each end no further than the end of the
// page's last byte where the file now ends on that page, and both at that end of the new last page
// when the file no longer reaches the page it was on.
PaneSelection RefreshDocument(ViewerState& state, std::int64_t length, bool inHexPane,
                              PaneSelection selection);
