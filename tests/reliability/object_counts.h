#pragma once

#include <windows.h>

#include <string>

// Counts of the objects the process holds, to tell a leak over a long session.
//
// GetGuiResources and GetProcessHandleCount are the system's answers; Wine's are stubs that
// report 0. Where a count comes back 0, the nearest thing that does move stands in:
// - USER: the windows of the calling thread, top-level and child;
// - GDI: the live entries of the process's GDI handle table (the PEB's GdiSharedHandleTable,
//   which Wine keeps as Windows did);
// - kernel: the value of a handle made now, since handles are handed out lowest free slot first,
//   so every handle still held pushes it up.
struct ObjectCounts {
  DWORD user = 0;
  DWORD gdi = 0;
  DWORD kernel = 0;
};
ObjectCounts CountObjects();
std::string DescribeCounts(const ObjectCounts& counts);

// The direct counts behind the stand-ins, also used by the benchmarks: the calling thread's
// windows, top-level and child; the live entries of the GDI handle table, -1 when it cannot be
// read.
int ThreadWindowCount();
int GdiHandleTableEntries();
