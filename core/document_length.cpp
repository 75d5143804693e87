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

namespace {

// The bytes of a file of `length` bytes on `page`: a last page that starts at or past the end of
// the file holds none.
std::int32_t BytesOnPage(std::int64_t length, std::int64_t page) {
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(length - page * PAGE_SIZE, 0, PAGE_SIZE));
}

// After the last of `bytes` bytes' cell, ahead of the line end: the last place a caret has on a
// page that holds them.
std::int32_t PageEnd(std::int32_t bytes, bool inHexPane) {
  const BytesSelection toEnd = SelectionOfBytes(0, bytes);
  return inHexPane ? toEnd.hex.end : toEnd.chars.end;
}

PaneSelection Clamped(PaneSelection selection, std::int32_t end) {
  return PaneSelection{std::min(selection.start, end), std::min(selection.end, end)};
}

}  // namespace

PaneSelection RefreshDocument(ViewerState& state, std::int64_t length, bool inHexPane,
                              PaneSelection selection) {
  const std::int64_t pageBefore = state.currentPage;
  // A caret past the end-of-text mark of a page the file did not fill (a click below its last
  // line) stands after the file's end as it was: kept as it is, once the page holds more its
  // position would name a byte further on. A full page holds no more, whatever the file gains.
  const std::int32_t bytesBefore = BytesOnPage(state.fileLength, pageBefore);
  if (bytesBefore < PAGE_SIZE) selection = Clamped(selection, PageEnd(bytesBefore, inHexPane));
  TakeDocumentLength(state, length);
  const std::int32_t bytesOnPage = BytesOnPage(length, state.currentPage);
  if (state.currentPage == pageBefore && bytesOnPage == PAGE_SIZE) return selection;
  const std::int32_t pageEnd = PageEnd(bytesOnPage, inHexPane);
  if (state.currentPage != pageBefore) return PaneSelection{pageEnd, pageEnd};
  return Clamped(selection, pageEnd);
}
