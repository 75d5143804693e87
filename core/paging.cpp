// The document's paging: its length and last page, the page step, the read of one page, the reset.
#include "core/paging.h"

#include <bit>
#include <limits>

#include "base/file.h"
#include "base/path_separator.h"

namespace {

// 2 GiB: the supported files are shorter, and for them the last page follows the single-precision
// rule; from here on the length is divided exactly.
constexpr std::int64_t TWO_GIB = std::int64_t{1} << 31;

// length / PAGE_SIZE rounded to the nearest single-precision value (24-bit significand, ties to
// even) and then down to a whole number. Done in integers: the i686 build computes floats on the
// x87, whose registers can keep more bits than a float has.
std::int64_t SinglePrecisionLastPage(std::uint64_t length) {
  const std::uint64_t whole = length / PAGE_SIZE;
  // Below 1 the quotient is at most (PAGE_SIZE - 1) / PAGE_SIZE, and the floats near 1 lie 2^-24
  // apart: it stays below.
  if (whole == 0) return 0;
  // The quotient lies in [2^exponent, 2^(exponent + 1)), where floats lie 2^(exponent - 23) apart.
  const int exponent = static_cast<int>(std::bit_width(whole)) - 1;
  const int fractionBits = 23 - exponent;
  if (fractionBits <= 0) return static_cast<std::int64_t>(whole);  // not reached below 2^31 bytes
  // The significand: length * 2^fractionBits / PAGE_SIZE, rounded to the nearest, ties to even.
  const std::uint64_t scaled = length << fractionBits;
  std::uint64_t significand = scaled / PAGE_SIZE;
  const std::uint64_t remainder = scaled % PAGE_SIZE;
  if (2 * remainder > PAGE_SIZE || (2 * remainder == PAGE_SIZE && (significand & 1) != 0)) {
    ++significand;
  }
  return static_cast<std::int64_t>(significand >> fractionBits);
}

}  // namespace

std::int64_t LastPageForLength(std::int64_t length) {
  if (length <= 0) return 0;
  if (length < TWO_GIB) {
    return SinglePrecisionLastPage(static_cast<std::uint64_t>(length));
  }
  return length / PAGE_SIZE;
}

bool OpenDocument(ViewerState& state, const std::string& path) {
  FileHandle file = OpenFileForReading(path);
  if (!file) return false;
  const std::int64_t length = FileLength(file);
  if (length < 0) return false;
  state.fileLength = length;
  state.currentPage = 0;
  state.lastPage = LastPageForLength(length);
  state.loadedPath = path;
  return true;
}

void StepPage(ViewerState& state, std::int64_t delta) {
  // Unsigned addition wraps where signed addition would overflow; the rules below bring any
  // result back into 0..lastPage.
  state.currentPage = static_cast<std::int64_t>(static_cast<std::uint64_t>(state.currentPage) +
                                                static_cast<std::uint64_t>(delta));
  if (state.currentPage > state.lastPage) state.currentPage = 0;
  if (state.currentPage < 0) state.currentPage = state.lastPage;
}

std::optional<PageBuffer> ReadPage(const ViewerState& state) {
  FileHandle file = OpenFileForReading(state.loadedPath);
  if (!file) return std::nullopt;
  PageBuffer buffer;
  // A page number whose offset does not fit 64 bits lies past the end of any file: nothing to read.
  const bool offsetFits = state.currentPage >= 0 &&
                          state.currentPage <= std::numeric_limits<std::int64_t>::max() / PAGE_SIZE;
  const std::int64_t delivered =
      offsetFits ? ReadFileAt(file, state.currentPage * PAGE_SIZE, buffer.bytes.data(), PAGE_SIZE)
                 : 0;
  // A read error is not a shorter file: no page, so that the panes keep the one they show.
  if (delivered < 0) return std::nullopt;
  buffer.delivered = static_cast<std::int32_t>(delivered);
  return buffer;
}

std::optional<PageBuffer> StepAndReadPage(ViewerState& state, std::int64_t delta) {
  const std::int64_t shownPage = state.currentPage;
  StepPage(state, delta);
  std::optional<PageBuffer> page = ReadPage(state);
  if (!page) state.currentPage = shownPage;
  return page;
}

void ResetDocument(ViewerState& state) {
  state.currentPath = ProgramDirectory();
  state.fileLength = 0;
  state.currentPage = 0;
  state.lastPage = 0;
  state.loadedPath = state.currentPath;
}

bool DocumentLoaded(const ViewerState& state) {
  const std::string& path = state.loadedPath;
  // Read by characters: under a double-byte code page a file's name can end in a byte 5C.
  return !path.empty() && LastSeparatorOf(path, "\\/") != path.size() - 1;
}

std::string DirectoryOfPath(const std::string& path) {
  const std::size_t last = LastSeparatorOf(path, "\\/");
  if (last == std::string::npos) return std::string();
  return path.substr(0, last + 1);
}

std::string ProgramDirectory() { return DirectoryOfPath(ExecutablePath()); }
