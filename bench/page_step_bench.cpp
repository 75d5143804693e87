// A page step in the real window: the program's StartUp makes MainWindow and loads FILE as the
// program does, then every step is ShowPage(DELTA) followed by UpdateWindow(MainWindow).
//
//   page_step_bench FILE STEPS DELTA   prints the same figures as floor_page_step, and the page
//                                      reached, so that a run can be checked to have moved
//
// Nothing is added to the product: this links the shell's own library.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "bench/bench_viewer.h"
#include "bench/win32_measure.h"
#include "shell/main_window.h"
#include "shell/page_display.h"
#include "shell/shell_state.h"

namespace {

void Step(std::int32_t delta) {
  ShowPage(delta);
  UpdateWindow(MainWindow);
  DispatchPendingMessages();
}

}  // namespace

int main(int argc, char** argv) {
  const int steps = argc == 4 ? std::atoi(argv[2]) : 0;
  const int delta = argc == 4 ? std::atoi(argv[3]) : 0;
  if (steps <= 0 || (delta != 1 && delta != -1)) {
    std::fprintf(stderr, "usage: page_step_bench FILE STEPS 1|-1\n");
    return 2;
  }
  // The program's own start-up, up to the event loop, with FILE as the first argument.
  if (!StartViewerWith("page_step_bench", argv[1])) return 1;

  // As many warm-up steps as the floor takes.
  for (int step = 0; step < 16; ++step) Step(static_cast<std::int32_t>(delta));
  // The GUI objects are counted before the working set is read: the count reads the whole GDI
  // handle table, whose pages then stay in the working set of both readings.
  StepFigures figures;
  figures.objectsBefore = ProcessGuiObjects();
  figures.memoryBefore = ProcessMemory();
  const std::int64_t start = TicksNow();
  for (int step = 0; step < steps; ++step) {
    Step(static_cast<std::int32_t>(delta));
    SampleWorkingSet(figures, step + 1, steps);
  }
  figures.millisecondsPerStep = MillisecondsBetween(start, TicksNow()) / steps;
  figures.memoryAfter = ProcessMemory();
  figures.objectsAfter = ProcessGuiObjects();
  PrintStepFigures(figures);
  PrintFigure("current_page", static_cast<double>(viewerState.currentPage));
  PrintFigure("last_page", static_cast<double>(viewerState.lastPage));
  PrintFigure("list_rows", static_cast<double>(SendMessageA(OffsetList, LB_GETCOUNT, 0, 0)));
  std::fflush(stdout);

  EndViewer();
  return 0;
}
