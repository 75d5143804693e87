// Counting USER, GDI and kernel objects, with stand-ins where the system's own counts are stubs.
#include "tests/reliability/object_counts.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

BOOL CALLBACK CountChild(HWND, LPARAM counter) {
  ++*reinterpret_cast<DWORD*>(counter);
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM counter) {
  ++*reinterpret_cast<DWORD*>(counter);
  EnumChildWindows(window, CountChild, counter);
  return TRUE;
}

// One entry of the GDI handle table as the PEB shares it with the process: the kernel object's
// address (64 bits on every architecture), the owner, the reuse count, then the object's type,
// which is 0 for a free entry.
struct GdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);
constexpr DWORD GDI_HANDLE_COUNT = 0x10000;

const GdiHandleEntry* GdiHandleTable() {
  // GdiSharedHandleTable: the PEB field after the process heaps' block, offset 0x94 in a 32-bit
  // process; mingw's PEB leaves it among its reserved fields.
  const unsigned char* peb = nullptr;
#if defined(__i386__)
  // The thread's TEB holds the PEB's address at fs:[0x30].
  asm("movl %%fs:0x30, %0" : "=r"(peb));
#endif
  if (peb == nullptr) return nullptr;
  const GdiHandleEntry* table = nullptr;
  std::memcpy(&table, peb + 0x94, sizeof(table));
  return table;
}

DWORD LowestFreeHandleSlot() {
  HANDLE probe = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (probe == nullptr) return 0;
  const DWORD slot = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(probe) / 4);
  CloseHandle(probe);
  return slot;
}

}  // namespace

int ThreadWindowCount() {
  DWORD count = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&count));
  return static_cast<int>(count);
}

int GdiHandleTableEntries() {
  const GdiHandleEntry* entries = GdiHandleTable();
  if (entries == nullptr) return -1;
  int live = 0;
  for (DWORD i = 0; i < GDI_HANDLE_COUNT; ++i) live += entries[i].type != 0 ? 1 : 0;
  return live;
}

ObjectCounts CountObjects() {
  ObjectCounts counts;
  counts.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
  if (counts.user == 0) counts.user = static_cast<DWORD>(ThreadWindowCount());
  counts.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  if (counts.gdi == 0) counts.gdi = static_cast<DWORD>(std::max(GdiHandleTableEntries(), 0));
  if (!GetProcessHandleCount(GetCurrentProcess(), &counts.kernel) || counts.kernel == 0) {
    counts.kernel = LowestFreeHandleSlot();
  }
  return counts;
}

std::string DescribeCounts(const ObjectCounts& counts) {
  char text[96];
  std::snprintf(text, sizeof(text), "USER %lu, GDI %lu, kernel %lu", counts.user, counts.gdi,
                counts.kernel);
  return text;
}
