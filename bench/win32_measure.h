#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// What the Win32 benchmarks measure about themselves, the same way in the floor programs and in
// the benchmarks of the real window, so that their figures can be set side by side.

// QueryPerformanceCounter ticks, and milliseconds between two readings.
std::int64_t TicksNow();
double MillisecondsBetween(std::int64_t from, std::int64_t to);

struct MemoryFigures {
  std::size_t workingSet = 0;      // bytes
  std::size_t peakWorkingSet = 0;  // bytes
};
MemoryFigures ProcessMemory();

struct GuiObjects {
  DWORD user = 0;  // GetGuiResources(GR_USEROBJECTS); Wine's is a stub that gives 0
  DWORD gdi = 0;   // GetGuiResources(GR_GDIOBJECTS); the same
  // Counted directly, for where GetGuiResources gives nothing: the thread's top-level windows and
  // all their children, and the used entries of the process's GDI handle table (-1 when that
  // table cannot be read, see GdiTableCountWorks).
  int windows = 0;
  int gdiTableEntries = -1;
};
GuiObjects ProcessGuiObjects();

// Whether the GDI handle table that the PEB points at can be counted: true when making 16 brushes
// raises the count by exactly 16 and deleting them brings it back.
bool GdiTableCountWorks();

// What a loop of page steps prints, one "name value" line each, the same for the floor and for
// the real window: milliseconds per step, the working set before and after the loop, the peak
// working set, and the GUI object figures before and after.
struct StepFigures {
  double millisecondsPerStep = 0;
  MemoryFigures memoryBefore;
  MemoryFigures memoryAfter;
  GuiObjects objectsBefore;
  GuiObjects objectsAfter;
  // The working set after each tenth of the loop, to tell a steady rise from a level one.
  std::size_t workingSetSamples[10] = {};
};
void PrintStepFigures(const StepFigures& figures);
// Takes the sample of StepFigures::workingSetSamples that falls after step `done` of `steps`.
void SampleWorkingSet(StepFigures& figures, int done, int steps);
void PrintFigure(const char* name, double value);

// Dispatches every message already waiting for the thread, as an event loop would between two
// commands; returns without waiting for more.
void DispatchPendingMessages();
