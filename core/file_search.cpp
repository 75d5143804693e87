// The block-by-block search: two runs of places, a block at a time, each block overlapping the
// one before by the pattern's length less one byte.
#include "core/file_search.h"

#include <algorithm>
#include <cstring>

#include "core/code_page_1252.h"

namespace {

std::int64_t PatternLength(const FileSearch& search) {
  return static_cast<std::int64_t>(search.pattern.size());
}

bool MatchesAt(const FileSearch& search, const std::uint8_t* at) {
  for (std::size_t j = 0; j < search.pattern.size(); ++j) {
    if (search.fold[at[j]] != search.pattern[j]) return false;
  }
  return true;
}

// The first place of window[0 .. count) where the pattern starts, or -1.
std::int64_t FirstMatch(const FileSearch& search, std::int64_t count) {
  const std::int64_t last = PatternLength(search) - 1;
  const std::uint8_t* bytes = search.window.data();
  const std::uint8_t lastOfPattern = search.pattern.back();
  for (std::int64_t i = 0; i < count;) {
    const std::uint8_t under = bytes[i + last];
    if (search.fold[under] == lastOfPattern && MatchesAt(search, bytes + i)) return i;
    i += search.skip[under];
  }
  return -1;
}

// The last place of window[0 .. count) where the pattern starts, or -1.
std::int64_t LastMatch(const FileSearch& search, std::int64_t count) {
  const std::uint8_t* bytes = search.window.data();
  const std::uint8_t firstOfPattern = search.pattern.front();
  for (std::int64_t i = count - 1; i >= 0;) {
    const std::uint8_t under = bytes[i];
    if (search.fold[under] == firstOfPattern && MatchesAt(search, bytes + i)) return i;
    i -= search.skip[under];
  }
  return -1;
}

void EndRun(FileSearch& search) {
  ++search.run;
  search.carried = 0;
  if (search.run < 2) {
    search.next = search.backward ? search.runTo[search.run] : search.runFrom[search.run];
  }
}

// One block of a forward run: the places next .. next + blockSize - 1, from bytes that start
// with the ones carried over from the block before.
SearchStatus ForwardBlock(FileSearch& search, const FileHandle& file) {
  const std::int64_t overlap = PatternLength(search) - 1;
  const std::int64_t to = search.runTo[search.run];
  const std::int64_t readAt = search.next + search.carried;
  const std::int64_t wanted =
      std::min(search.blockSize + overlap - search.carried, to + overlap - readAt);
  const std::int64_t got = ReadFileAt(file, readAt, search.window.data() + search.carried, wanted);
  if (got < 0) return SearchStatus::READ_FAILED;
  const std::int64_t available = search.carried + got;
  const std::int64_t count =
      std::max<std::int64_t>(0, std::min(available - overlap, to - search.next));
  const std::int64_t found = FirstMatch(search, count);
  if (found >= 0) {
    search.hit = search.next + found;
    return SearchStatus::FOUND;
  }
  if (got < wanted) {
    // The file ends before the length it was searched to: no place after this one can hold a hit.
    search.examined += to - search.next;
    EndRun(search);
    return SearchStatus::SEARCHING;
  }
  search.examined += count;
  search.next += count;
  search.carried = available - count;
  std::memmove(search.window.data(), search.window.data() + count,
               static_cast<std::size_t>(search.carried));
  if (search.next >= to) EndRun(search);
  return SearchStatus::SEARCHING;
}

// One block of a backward run: the places next - blockSize .. next - 1, from bytes that end with
// the ones carried over from the block after.
SearchStatus BackwardBlock(FileSearch& search, const FileHandle& file) {
  const std::int64_t overlap = PatternLength(search) - 1;
  const std::int64_t from = search.runFrom[search.run];
  const std::int64_t low = std::max(from, search.next - search.blockSize);
  // The block's own bytes, and on a run's first block the pattern's length less one after them.
  const std::int64_t fresh = search.next + overlap - search.carried - low;
  std::memmove(search.window.data() + fresh, search.window.data(),
               static_cast<std::size_t>(search.carried));
  const std::int64_t got = ReadFileAt(file, low, search.window.data(), fresh);
  if (got < 0) return SearchStatus::READ_FAILED;
  // A file that ends early ends the bytes there, the carried ones above included.
  const std::int64_t available = got < fresh ? got : fresh + search.carried;
  const std::int64_t count =
      std::max<std::int64_t>(0, std::min(available - overlap, search.next - low));
  const std::int64_t found = LastMatch(search, count);
  if (found >= 0) {
    search.hit = low + found;
    return SearchStatus::FOUND;
  }
  search.examined += search.next - low;
  search.next = low;
  search.carried = std::min(overlap, available);
  if (search.next <= from) EndRun(search);
  return SearchStatus::SEARCHING;
}

}  // namespace

FileSearch StartFileSearch(const std::vector<std::uint8_t>& pattern, bool matchCase, bool backward,
                           std::int64_t length, std::int64_t origin, std::int64_t blockSize) {
  FileSearch search;
  for (int byte = 0; byte < 256; ++byte) {
    const auto value = static_cast<std::uint8_t>(byte);
    search.fold[value] = matchCase ? value : FoldCase1252(value);
  }
  for (const std::uint8_t byte : pattern) search.pattern.push_back(search.fold[byte]);
  search.backward = backward;
  search.blockSize = std::max<std::int64_t>(1, blockSize);
  const auto patternLength = static_cast<std::int64_t>(search.pattern.size());
  search.candidates =
      patternLength == 0 ? 0 : std::max<std::int64_t>(0, length - patternLength + 1);
  if (search.candidates == 0) {
    search.run = 2;
    return search;
  }

  // Horspool's shifts on the folded pattern, then spread to every byte that folds alike.
  std::array<std::int64_t, 256> shiftOfFolded;
  shiftOfFolded.fill(patternLength);
  if (backward) {
    for (std::int64_t j = patternLength - 1; j >= 1; --j) {
      shiftOfFolded[search.pattern[static_cast<std::size_t>(j)]] = j;
    }
  } else {
    for (std::int64_t j = 0; j + 1 < patternLength; ++j) {
      shiftOfFolded[search.pattern[static_cast<std::size_t>(j)]] = patternLength - 1 - j;
    }
  }
  for (int byte = 0; byte < 256; ++byte) search.skip[byte] = shiftOfFolded[search.fold[byte]];

  const std::int64_t start = origin < 0 || origin > search.candidates ? 0 : origin;
  if (backward) {
    search.runFrom[0] = 0;
    search.runTo[0] = start;
    search.runFrom[1] = start;
    search.runTo[1] = search.candidates;
  } else {
    search.runFrom[0] = start;
    search.runTo[0] = search.candidates;
    search.runFrom[1] = 0;
    search.runTo[1] = start;
  }
  search.run = 0;
  search.next = backward ? search.runTo[0] : search.runFrom[0];
  // A run that holds no place (a search from the very start) is passed over at once.
  if (search.runFrom[0] >= search.runTo[0]) EndRun(search);
  search.window.resize(static_cast<std::size_t>(search.blockSize + patternLength - 1));
  return search;
}

SearchStatus SearchNextBlock(FileSearch& search, const FileHandle& file) {
  if (search.run < 2 && search.runFrom[search.run] >= search.runTo[search.run]) EndRun(search);
  if (search.run >= 2) return SearchStatus::NOT_FOUND;
  return search.backward ? BackwardBlock(search, file) : ForwardBlock(search, file);
}

int SearchPercent(const FileSearch& search) {
  if (search.candidates == 0) return 100;
  // In floating point: examined * 100 could pass 2^63 for the longest files.
  return static_cast<int>(100.0 * static_cast<double>(search.examined) /
                          static_cast<double>(search.candidates));
}

SearchStatus SearchWholeFile(FileSearch& search, const FileHandle& file) {
  for (;;) {
    const SearchStatus status = SearchNextBlock(search, file);
    if (status != SearchStatus::SEARCHING) return status;
  }
}
