// Noting the drops the binary finishes.
#include "tests/support/finished_drops.h"

namespace {

std::vector<HDROP> finished;
FARPROC realDragFinish = nullptr;

// More than any test drops.
constexpr std::size_t MAX_NOTED = 64;

void WINAPI NotingDragFinish(HDROP drop) {
  if (finished.size() < MAX_NOTED) finished.push_back(drop);
  reinterpret_cast<void(WINAPI*)(HDROP)>(reinterpret_cast<void*>(realDragFinish))(drop);
}

}  // namespace

FinishedDrops::FinishedDrops()
    : import_("shell32.dll", "DragFinish", reinterpret_cast<const void*>(NotingDragFinish)) {
  realDragFinish = import_.Original();
  finished.clear();
  // Room made beforehand: a drop may be finished while allocations fail.
  finished.reserve(MAX_NOTED);
}

const std::vector<HDROP>& FinishedDrops::Drops() const { return finished; }
