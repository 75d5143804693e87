// Timing, memory and GUI object figures of the running process.
#include "bench/win32_measure.h"

#include <psapi.h>

#include <cstdio>

#include "tests/reliability/object_counts.h"

std::int64_t TicksNow() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

double MillisecondsBetween(std::int64_t from, std::int64_t to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  // Multiplying by 1000.0 before the division keeps the arithmetic in floating point, so fractions
  // of a millisecond survive: 25,000 ticks at 10,000,000 a second give 2.5.
  return static_cast<double>(to - from) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

MemoryFigures ProcessMemory() {
  PROCESS_MEMORY_COUNTERS counters{};
  // The call reads the structure's size from cb, so it is set first. If the call fails, both
  // figures stay 0.
  counters.cb = sizeof(counters);
  MemoryFigures figures;
  if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters))) {
    figures.workingSet = counters.WorkingSetSize;
    figures.peakWorkingSet = counters.PeakWorkingSetSize;
  }
  return figures;
}

GuiObjects ProcessGuiObjects() {
  GuiObjects objects;
  objects.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  objects.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  objects.gdiTableEntries = GdiHandleTableEntries();
  objects.windows = ThreadWindowCount();
  return objects;
}

void DispatchPendingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

bool GdiTableCountWorks() {
  constexpr int BRUSHES = 16;
  const int before = GdiHandleTableEntries();
  if (before < 0) return false;
  HBRUSH brushes[BRUSHES];
  // All the brushes must exist together at the second count: from 40 entries it has to read 56,
  // then 40 again once they are deleted. A brush that could not be made leaves the count short,
  // and the answer is false.
  for (HBRUSH& brush : brushes) brush = CreateSolidBrush(RGB(1, 2, 3));
  const int withBrushes = GdiHandleTableEntries();
  for (HBRUSH brush : brushes) DeleteObject(brush);
  const int after = GdiHandleTableEntries();
  return withBrushes == before + BRUSHES && after == before;
}

void PrintFigure(const char* name, double value) { std::printf("%s %.4f\n", name, value); }

void PrintStepFigures(const StepFigures& figures) {
  PrintFigure("step_ms", figures.millisecondsPerStep);
  PrintFigure("working_set_before_kib", figures.memoryBefore.workingSet / 1024.0);
  PrintFigure("working_set_after_kib", figures.memoryAfter.workingSet / 1024.0);
  PrintFigure("peak_working_set_kib", figures.memoryAfter.peakWorkingSet / 1024.0);
  PrintFigure("user_objects_before", figures.objectsBefore.user);
  PrintFigure("user_objects_after", figures.objectsAfter.user);
  PrintFigure("gdi_objects_before", figures.objectsBefore.gdi);
  PrintFigure("gdi_objects_after", figures.objectsAfter.gdi);
  PrintFigure("windows_before", figures.objectsBefore.windows);
  PrintFigure("windows_after", figures.objectsAfter.windows);
  PrintFigure("gdi_table_before", figures.objectsBefore.gdiTableEntries);
  PrintFigure("gdi_table_after", figures.objectsAfter.gdiTableEntries);
  // Its brushes come and go after both sets of object figures were taken, so they do not show in
  // them.
  PrintFigure("gdi_table_count_works", GdiTableCountWorks() ? 1 : 0);
  for (int tenth = 0; tenth < 10; ++tenth) {
    std::printf("working_set_tenth_%d_kib %.4f\n", tenth + 1,
                figures.workingSetSamples[tenth] / 1024.0);
  }
  std::fflush(stdout);
}

void SampleWorkingSet(StepFigures& figures, int done, int steps) {
  // Fewer than ten steps would make steps / 10 zero and the remainder a division by zero; the
  // samples then stay 0.
  if (steps < 10 || done % (steps / 10) != 0) return;
  // With 1000 steps a sample falls every 100, and step 300 fills index 2.
  const int tenth = done / (steps / 10) - 1;
  // The bounds matter when steps is no multiple of ten: 25 steps sample every 2, so step 20 fills
  // the last index and steps 22 and 24 would run past the array. Step 0 gives -1.
  if (tenth >= 0 && tenth < 10) figures.workingSetSamples[tenth] = ProcessMemory().workingSet;
}
