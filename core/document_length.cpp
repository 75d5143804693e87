// Measuring the document again and keeping the page and the selection inside its new length.
#include "core/document_length.h"

#include <algorithm>

#include "base/file.h"
#include "core/byte_selection.h"
#include "core/paging.h"

std::optional<std::int64_t> MeasureDocument(const ViewerState& state) {
  const FileHandle file = OpenFileForReading(state.loadedPath);
  if (!file) return std::nullopt;
  const std::int64_t length = FileLength(file);
  if (length < 0) return std::nullopt;
  return length;
}

void TakeDocumentLength(ViewerState& state, std::int64_t length) {
  state.fileLength = length;
  state.lastPage = LastPageForLength(length);
  state.currentPage = std::min(state.currentPage, state.lastPage);
}

PaneSelection RefreshDocument(ViewerState& state, std::int64_t length, bool inHexPane,
                              PaneSelection selection) {
  const std::int64_t pageBefore = state.currentPage;
  TakeDocumentLength(state, length);
  // The bytes of the file on the page shown now: a last page that starts at or past the end of the
  // file holds none.
  const std::int64_t pageStart = state.currentPage * PAGE_SIZE;
  const auto bytesOnPage =
      static_cast<std::int32_t>(std::clamp<std::int64_t>(length - pageStart, 0, PAGE_SIZE));
  if (state.currentPage == pageBefore && bytesOnPage == PAGE_SIZE) return selection;
  // After the last byte's cell, ahead of the line end: the last place a caret has on that page.
  const BytesSelection toEnd = SelectionOfBytes(0, bytesOnPage);
  const std::int32_t pageEnd = inHexPane ? toEnd.hex.end : toEnd.chars.end;
  if (state.currentPage != pageBefore) return PaneSelection{pageEnd, pageEnd};
  return PaneSelection{std::min(selection.start, pageEnd), std::min(selection.end, pageEnd)};
}
