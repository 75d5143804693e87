#pragma once

#include <windows.h>
#include <richedit.h>

#include <cstdint>
#include <string>

#include "core/viewer_state.h"

// Putting a page of the loaded file into OffsetList, HexPane and CharPane.

// Empties HexPane, then CharPane, then OffsetList.
void ClearPanes();

// Replaces the whole content of `pane` with the RTF document `rtf` (EM_STREAMIN). When the transfer
// block cannot be allocated nothing is sent and the pane is left as it is.
void StreamRtf(HWND pane, const std::string& rtf);

// The EDITSTREAMCALLBACK of StreamRtf's transfer: hands out the rest of the block, at most
// `wanted` bytes a call, and 0 once it is used up. Always returns 0.
DWORD CALLBACK RtfReadCallback(DWORD_PTR dwCookie, LPBYTE buffer, LONG wanted, LONG* delivered);

// Steps the page by `delta` (-1, 0, +1) and shows it; 1 when shown, 0 when the page cannot be
// read or a transfer block cannot be allocated: then currentPage stays on the page shown and the
// controls keep what they show. Memory that runs out throws, with the state and the controls as
// they were. Leaves PositionLabel to the sync that follows.
int ShowPage(std::int32_t delta);

// Shows page `page` of the document (0 to lastPage) as a step to it would: one page read, the
// controls filled; 1 when shown, 0 as for ShowPage, with the page and the controls left as they
// were. Leaves PositionLabel to the sync that follows.
int ShowPageNumber(std::int64_t page);

// Shows the page `target` names (viewerState with its length and its page changed: a length taken
// anew, the page to show) as a step to it would, and makes `target` the viewer's state once it is
// shown; 1 then, 0 as for ShowPage, with the state and the controls as they were. Leaves
// PositionLabel to the sync that follows.
int ShowDocumentPage(ViewerState target);

// Makes `path` the document and shows its first page, with PositionLabel naming that page's first
// byte, where the panes' carets then stand; 1 when it became the document, 0 when it cannot be
// opened, its first page cannot be read or a transfer block cannot be allocated (the document and
// every control stay as they were, as they do when memory runs out and this throws).
int LoadFile(const std::string& path);
