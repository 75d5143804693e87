#pragma once

#include <cstdint>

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

// Runs `search` over `file` to its end. While it runs the window takes no keys, clicks or wheel
// turns of its own (they are dropped), but it repaints; from PROGRESS_DELAY_MS on a small window
// owned by MainWindow shows the per cent done with a Cancel button. Esc anywhere in the program's
// windows and Cancel stop it: CANCELLED. The close box, Alt+F4 and Close on the system menu end
// the program through Shutdown, as they always do.
PumpResult RunSearchPump(FileSearch& search, const FileHandle& file);
