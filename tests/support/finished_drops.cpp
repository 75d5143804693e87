// Noting the drops the binary finishes.
#include "tests/support/finished_drops.h"

namespace {

std::vector<HDROP> finished;
FARPROC realDragFinish = nullptr;

void WINAPI NotingDragFinish(HDROP drop) {
  finished.push_back(drop);
  reinterpret_cast<void(WINAPI*)(HDROP)>(reinterpret_cast<void*>(realDragFinish))(drop);
}

}  // namespace

FinishedDrops::FinishedDrops()
    : import_("shell32.dll", "DragFinish", reinterpret_cast<const void*>(NotingDragFinish)) {
  realDragFinish = import_.Original();
  finished.clear();
}

const std::vector<HDROP>& FinishedDrops::Drops() const { return finished; }
