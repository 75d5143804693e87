#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/file.h"
#include "core/find_pattern.h"
#include "core/vector_scan.h"

// Looking for bytes in a file block by block, so that the caller can do other work (handle the
// window's messages) between two blocks. One block and the pattern are all it holds, whatever the
// file's length; a hit that spans two blocks is found, and offsets are exact to 2^63.

// Bytes read a block: large enough that the work between blocks costs nothing beside the scan.
constexpr std::int64_t SEARCH_BLOCK_SIZE = 256 * 1024;

enum class SearchStatus { SEARCHING, FOUND, NOT_FOUND, READ_FAILED };

// How a block is scanned: a plain loop (Horspool's rule over the pattern's byte places), or the
// SSE2 filter (core/vector_scan.h). Both find the same hits.
enum class ScanLoop { PLAIN, SSE2 };

// SSE2 where the processor has it, the plain loop elsewhere.
ScanLoop FastestScanLoop();

// One search under way. Made by StartFileSearch; its fields are the search's own.
struct FileSearch {
  Pattern pattern;
  // The bytes a match may hold at its first and its last place.
  std::array<bool, 256> firstPlace{};
  std::array<bool, 256> lastPlace{};
  // How far the pattern may move on, by the byte under its last place (forwards) or its first
  // place (backwards) that did not match: Horspool's rule, over every byte a place may hold.
  std::array<std::int64_t, 256> skip{};
  ScanLoop loop = ScanLoop::PLAIN;
  VectorFilter filter;
  bool backward = false;
  std::int64_t blockSize = SEARCH_BLOCK_SIZE;
  // Places where a hit can start: 0 to candidates - 1, every one whose bytes lie in the length.
  std::int64_t candidates = 0;
  // The file's bytes as far as the search knows: the length, until a read comes back short at
  // the file's end; from then on no place whose bytes run past that end is a hit, whichever run.
  std::int64_t end = 0;
  // The places in the order they are gone through: two runs, from where the search began to the
  // end of the file (its start, backwards) and then from the other end round to where it began.
  std::int64_t runFrom[2] = {0, 0};
  std::int64_t runTo[2] = {0, 0};
  int run = 0;
  // Forwards the lowest place of the current run not yet looked at, backwards one past the
  // highest.
  std::int64_t next = 0;
  // One block, the pattern's length less one and the filter's VECTOR_READ_PAST: the carried
  // bytes are those of the block before (after, backwards) that a hit starting in this one may
  // still need: forwards window[0 .. carried) holds the file's bytes from `next`, backwards too.
  std::vector<std::uint8_t> window;
  std::int64_t carried = 0;
  std::int64_t examined = 0;
  std::int64_t hit = -1;
};

// A search for `pattern` (no error) among the first `length` bytes of a file, by its match rule.
// Forwards it looks at the places `origin`, origin + 1, ... to the end, then from 0 on up to
// origin - 1; backwards at origin - 1 down to 0, then from the end down to origin. An origin
// outside the file counts from 0. `loop` SSE2 only where the processor has it.
FileSearch StartFileSearch(const Pattern& pattern, bool backward, std::int64_t length,
                           std::int64_t origin, std::int64_t blockSize = SEARCH_BLOCK_SIZE,
                           ScanLoop loop = FastestScanLoop());

// Reads and scans the next block of `file`. FOUND sets `search.hit` to the offset of the hit's
// first byte; NOT_FOUND once every place was looked at; READ_FAILED when the system's read fails.
// A read that meets the file's end before `length` ends the bytes searched there, in both
// directions and in both runs: no hit reaches past that end, and none before it is missed.
SearchStatus SearchNextBlock(FileSearch& search, const FileHandle& file);

// How far the search has come: 0 to 100.
int SearchPercent(const FileSearch& search);

// StartFileSearch's search run to its end at once.
SearchStatus SearchWholeFile(FileSearch& search, const FileHandle& file);
