// The block-by-block search: two runs of places, a block at a time, each block overlapping the
// one before by the pattern's length less one byte.
#include "core/file_search.h"

#include <algorithm>
#include <bitset>
#include <cstring>

namespace {

std::int64_t PatternLength(const FileSearch& search) {
  return static_cast<std::int64_t>(search.pattern.bytes.size());
}

bool MatchesAt(const FileSearch& search, const std::uint8_t* at) {
  return PatternMatchesAt(search.pattern, at);
}

// The first place of bytes[0 .. count) where the pattern starts, or -1.
std::int64_t FirstPlainMatch(const FileSearch& search, const std::uint8_t* bytes,
                             std::int64_t count) {
  const std::int64_t last = PatternLength(search) - 1;
  for (std::int64_t i = 0; i < count;) {
    const std::uint8_t under = bytes[i + last];
    if (search.lastPlace[under] && MatchesAt(search, bytes + i)) return i;
    i += search.skip[under];
  }
  return -1;
}

// The last place of bytes[0 .. count) where the pattern starts, or -1.
std::int64_t LastPlainMatch(const FileSearch& search, const std::uint8_t* bytes,
                            std::int64_t count) {
  for (std::int64_t i = count - 1; i >= 0;) {
    const std::uint8_t under = bytes[i];
    if (search.firstPlace[under] && MatchesAt(search, bytes + i)) return i;
    i -= search.skip[under];
  }
  return -1;
}

std::int64_t FirstVectorMatch(const FileSearch& search, const std::uint8_t* bytes,
                              std::int64_t count) {
  for (std::int64_t from = 0;;) {
    const std::int64_t candidate = FirstVectorCandidate(bytes, from, count, search.filter);
    if (candidate < 0 || MatchesAt(search, bytes + candidate)) return candidate;
    from = candidate + 1;
  }
}

std::int64_t LastVectorMatch(const FileSearch& search, const std::uint8_t* bytes,
                             std::int64_t count) {
  for (std::int64_t to = count;;) {
    const std::int64_t candidate = LastVectorCandidate(bytes, 0, to, search.filter);
    if (candidate < 0 || MatchesAt(search, bytes + candidate)) return candidate;
    to = candidate;
  }
}

std::int64_t FirstMatch(const FileSearch& search, std::int64_t count) {
  const std::uint8_t* bytes = search.window.data();
  return search.loop == ScanLoop::SSE2 ? FirstVectorMatch(search, bytes, count)
                                       : FirstPlainMatch(search, bytes, count);
}

std::int64_t LastMatch(const FileSearch& search, std::int64_t count) {
  const std::uint8_t* bytes = search.window.data();
  return search.loop == ScanLoop::SSE2 ? LastVectorMatch(search, bytes, count)
                                       : LastPlainMatch(search, bytes, count);
}

// The run's places not yet looked at count as looked at, and the next run begins.
void EndRun(FileSearch& search) {
  search.examined += search.backward ? search.next - search.runFrom[search.run]
                                     : search.runTo[search.run] - search.next;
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
  // Past the file's end as far as it is known no place can hold a hit.
  const std::int64_t to = std::min(search.runTo[search.run], search.end - overlap);
  if (search.next >= to) {
    EndRun(search);
    return SearchStatus::SEARCHING;
  }
  const std::int64_t readAt = search.next + search.carried;
  const std::int64_t wanted =
      std::min(search.blockSize + overlap - search.carried, to + overlap - readAt);
  const std::int64_t got = ReadFileAt(file, readAt, search.window.data() + search.carried, wanted);
  if (got < 0) return SearchStatus::READ_FAILED;
  if (got < wanted) search.end = readAt + got;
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
    EndRun(search);
    return SearchStatus::SEARCHING;
  }
  search.examined += count;
  search.next += count;
  search.carried = available - count;
  std::memmove(search.window.data(), search.window.data() + count,
               static_cast<std::size_t>(search.carried));
  if (search.next >= search.runTo[search.run]) EndRun(search);
  return SearchStatus::SEARCHING;
}

// One block of a backward run: the places next - blockSize .. next - 1, from bytes that end with
// the ones carried over from the block after (none on a run's first block).
SearchStatus BackwardBlock(FileSearch& search, const FileHandle& file) {
  const std::int64_t overlap = PatternLength(search) - 1;
  const std::int64_t from = search.runFrom[search.run];
  // Past the file's end as far as it is known no place can hold a hit; the bytes carried from
  // above it are not the file's.
  const std::int64_t top = std::min(search.next, search.end - overlap);
  if (top <= from) {
    EndRun(search);
    return SearchStatus::SEARCHING;
  }
  if (top < search.next) {
    search.examined += search.next - top;
    search.next = top;
    search.carried = 0;
  }
  const std::int64_t low = std::max(from, search.next - search.blockSize);
  // The carried bytes are the file's from `next`, the pattern's length less one of them, or none.
  const std::int64_t own = search.next - low;
  const std::int64_t fresh = own + overlap - search.carried;
  std::memmove(search.window.data() + own, search.window.data(),
               static_cast<std::size_t>(search.carried));
  const std::int64_t got = ReadFileAt(file, low, search.window.data(), fresh);
  if (got < 0) return SearchStatus::READ_FAILED;
  // A file that ends early ends the bytes there, the carried ones above included.
  if (got < fresh) search.end = std::min(search.end, low + got);
  const std::int64_t available = got < fresh ? got : fresh + search.carried;
  const std::int64_t count = std::max<std::int64_t>(0, std::min(available - overlap, own));
  const std::int64_t found = LastMatch(search, count);
  if (found >= 0) {
    search.hit = low + found;
    return SearchStatus::FOUND;
  }
  search.examined += own;
  search.next = low;
  search.carried = available >= overlap ? overlap : 0;
  if (search.next <= from) EndRun(search);
  return SearchStatus::SEARCHING;
}

// How often a byte turns up in the files people search, roughly: the filter looks at the places
// whose bytes are the rarest, so that it stops at few places that are no hit.
int Commonness(std::uint8_t byte) {
  if (byte == 0x00 || byte == 0x20 || byte == 0xFF) return 8;
  if (byte >= 'a' && byte <= 'z') return 6;
  if (byte == '\r' || byte == '\n' || byte == '\t') return 5;
  if (byte >= '0' && byte <= '9') return 4;
  if (byte >= 'A' && byte <= 'Z') return 3;
  return 2;
}

// The filter on the two places whose tests pass the rarest bytes. A place's test passes every
// byte a match may hold there: its value is their OR, its mask the bits where any of them differs
// from it, so that it passes those bytes and the ones between them (for 9F and FF, Ÿ and ÿ in
// code page 1252, BF and DF too).
void ChooseFilter(const std::vector<std::bitset<256>>& sets, VectorFilter& filter) {
  struct Choice {
    int score = 0;
    std::int64_t place = 0;
    std::uint8_t mask = 0;
    std::uint8_t value = 0;
  };
  std::vector<Choice> choices;
  for (std::size_t place = 0; place < sets.size(); ++place) {
    Choice choice;
    choice.place = static_cast<std::int64_t>(place);
    for (std::size_t byte = 0; byte < 256; ++byte) {
      if (sets[place].test(byte)) choice.value |= static_cast<std::uint8_t>(byte);
    }
    for (std::size_t byte = 0; byte < 256; ++byte) {
      if (sets[place].test(byte)) choice.mask |= choice.value & ~static_cast<std::uint8_t>(byte);
    }
    for (int byte = 0; byte < 256; ++byte) {
      if ((byte | choice.mask) == choice.value) {
        choice.score += Commonness(static_cast<std::uint8_t>(byte));
      }
    }
    choices.push_back(choice);
  }
  std::stable_sort(choices.begin(), choices.end(),
                   [](const Choice& a, const Choice& b) { return a.score < b.score; });
  for (std::size_t k = 0; k < 2; ++k) {
    const Choice& choice = choices[std::min(k, choices.size() - 1)];
    filter.place[k] = choice.place;
    filter.mask[k] = choice.mask;
    filter.value[k] = choice.value;
  }
}

}  // namespace

ScanLoop FastestScanLoop() { return ProcessorHasSse2() ? ScanLoop::SSE2 : ScanLoop::PLAIN; }

FileSearch StartFileSearch(const Pattern& pattern, bool backward, std::int64_t length,
                           std::int64_t origin, std::int64_t blockSize, ScanLoop loop) {
  FileSearch search;
  search.pattern = pattern;
  search.backward = backward;
  search.blockSize = std::max<std::int64_t>(1, blockSize);
  search.end = length;
  const std::int64_t patternLength = PatternLength(search);
  search.candidates = patternLength == 0 || pattern.error != PatternError::NONE
                          ? 0
                          : std::max<std::int64_t>(0, length - patternLength + 1);
  if (search.candidates == 0) {
    search.run = 2;
    return search;
  }

  const std::vector<std::bitset<256>> sets = PlaceByteSets(pattern);
  for (int byte = 0; byte < 256; ++byte) {
    const auto index = static_cast<std::size_t>(byte);
    search.firstPlace[index] = sets.front().test(index);
    search.lastPlace[index] = sets.back().test(index);
  }
  // Horspool's shifts: the nearest place, other than the one looked at, that may hold the byte.
  search.skip.fill(patternLength);
  const auto shiftTo = [&](std::size_t place, std::int64_t shift) {
    for (std::size_t byte = 0; byte < 256; ++byte) {
      if (sets[place].test(byte)) search.skip[byte] = shift;
    }
  };
  if (backward) {
    for (std::int64_t j = patternLength - 1; j >= 1; --j) shiftTo(static_cast<std::size_t>(j), j);
  } else {
    for (std::int64_t j = 0; j + 1 < patternLength; ++j) {
      shiftTo(static_cast<std::size_t>(j), patternLength - 1 - j);
    }
  }
  search.loop = loop;
  if (loop == ScanLoop::SSE2) ChooseFilter(sets, search.filter);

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
  search.window.resize(
      static_cast<std::size_t>(search.blockSize + patternLength - 1 + VECTOR_READ_PAST));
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
