// The Inspector's bytes: from the page shown, or in one read from the file.
#include "core/inspected_bytes.h"

#include <algorithm>
#include <cstring>

#include "base/file.h"

namespace {

// How many of the page's bytes from `first` on `shown` holds, up to `wanted`: 0 when `first`
// lies outside it.
int HeldByPage(const ViewerState& state, const PageBuffer& shown, std::int64_t first, int wanted) {
  const std::int64_t pageStart = state.currentPage * PAGE_SIZE;
  if (first < pageStart || first >= pageStart + shown.delivered) return 0;
  const std::int64_t left = pageStart + shown.delivered - first;
  return static_cast<int>(std::min<std::int64_t>(wanted, left));
}

}  // namespace

InspectedBytes InspectBytes(const ViewerState& state, const PageBuffer& shown, std::int64_t first,
                            std::int64_t length) {
  InspectedBytes inspected;
  inspected.first = first;
  inspected.length = length;
  if (first < 0 || first >= state.fileLength) return inspected;
  const int wanted =
      static_cast<int>(std::min<std::int64_t>(INSPECTED_BYTES_MOST, state.fileLength - first));
  const int held = HeldByPage(state, shown, first, wanted);
  const std::size_t inPage = static_cast<std::size_t>(first - state.currentPage * PAGE_SIZE);
  if (held == wanted) {
    std::memcpy(inspected.bytes, shown.bytes.data() + inPage, static_cast<std::size_t>(held));
    inspected.available = held;
    return inspected;
  }
  const FileHandle file = OpenFileForReading(state.loadedPath);
  const std::int64_t read = ReadFileAt(file, first, inspected.bytes, wanted);
  if (read >= 0) {
    inspected.available = static_cast<int>(read);
    return inspected;
  }
  // Nothing that came from the failed read counts; the page's own bytes still do.
  std::memset(inspected.bytes, 0, sizeof(inspected.bytes));
  if (held > 0) {
    std::memcpy(inspected.bytes, shown.bytes.data() + inPage, static_cast<std::size_t>(held));
  }
  inspected.available = held;
  inspected.restUnreadable = true;
  return inspected;
}
