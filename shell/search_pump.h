#pragma once

#include <cstdint>
#include <string>

#include "base/file.h"
#include "core/file_search.h"

// Running a search of the core through a file on the window's one thread: a block at a time, the
// thread's messages handled between two blocks, so that the window repaints and answers.

enum class PumpOutcome { FOUND, NOT_FOUND, READ_FAILED, CANCELLED };

struct PumpResult {
  PumpOutcome outcome = PumpOutcome::NOT_FOUND;
  std::int64_t hit = -1;  // the hit's first byte, for FOUND
};

// How long a search runs before it shows how far it has come.
constexpr unsigned PROGRESS_DELAY_MS = 500;

// Runs `search` over `file` to its end, with the thread's messages handled between its blocks by
// HandleMessagesWhileBusy: the program's windows take no keys, clicks or wheel turns, but they
// repaint; from PROGRESS_DELAY_MS on a small window owned by MainWindow shows how far it has come,
// the per cent and SearchedBytesText of the bytes looked at, with a Cancel button. Esc, Cancel and
// files dropped on the window stop it, up to its last block: CANCELLED; the drop is then the next
// event MainLoop takes.
// The close box, Alt+F4 and Close on the system menu end the program through Shutdown, as they
// always do.
PumpResult RunSearchPump(FileSearch& search, const FileHandle& file);

// The progress window's count of bytes: "1,048,576 of 68,719,476,736 bytes", for numbers from 0
// to INT64_MAX.
std::string SearchedBytesText(std::int64_t searched, std::int64_t total);
