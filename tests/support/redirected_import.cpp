// Redirecting one slot of the binary's import address table.
#include "tests/support/redirected_import.h"

namespace {

// The slot of this binary's import address table that holds `function` of `library`, or null.
void** ImportSlot(const char* library, FARPROC function) {
  // The module handle of the program is the address it is loaded at, and the offsets in its
  // headers count from there.
  auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& imports =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  for (auto* entry = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       entry->Name != 0; ++entry) {
    // The search goes on after a library without a match, as one library may have several
    // descriptors.
    if (lstrcmpiA(reinterpret_cast<const char*>(base + entry->Name), library) != 0) continue;
    for (auto* slot = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
         slot->u1.Function != 0; ++slot) {
      // The loader has filled these slots with addresses, so the function is found by its address
      // and not by its name.
      if (slot->u1.Function == reinterpret_cast<ULONG_PTR>(function)) {
        return reinterpret_cast<void**>(&slot->u1.Function);
      }
    }
  }
  return nullptr;
}

void PointSlot(void** slot, const void* function) {
  DWORD protection = 0;
  // The table may lie in read-only memory, where a plain write would fault. The old protection is
  // put back afterwards.
  VirtualProtect(slot, sizeof(*slot), PAGE_READWRITE, &protection);
  *slot = const_cast<void*>(function);
  VirtualProtect(slot, sizeof(*slot), protection, &protection);
}

}  // namespace

RedirectedImport::RedirectedImport(const char* library, const char* function,
                                   const void* replacement) {
  original_ = GetProcAddress(GetModuleHandleA(library), function);
  // Without an address there is nothing to look for, so the slot stays null and the destructor
  // leaves the table alone.
  if (original_ == nullptr) return;
  slot_ = ImportSlot(library, original_);
  if (slot_ != nullptr) PointSlot(slot_, replacement);
}

RedirectedImport::~RedirectedImport() {
  // Restores the system's address, not whatever the slot held last.
  if (slot_ != nullptr) PointSlot(slot_, reinterpret_cast<const void*>(original_));
}
