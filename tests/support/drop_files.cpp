// Drop blocks made by hand, as the system makes them for a drop of files from another program.
#include "tests/support/drop_files.h"

#include <shlobj.h>

// Both functions add up the size first, take one zero-filled global block, then lock it, write the
// header and lay the names end to end right behind it. They differ in fWide and in the width of a
// character. The block is handed back unlocked and belongs to the caller.
HGLOBAL NewDropBlock(const std::vector<std::string>& paths) {
  // The 1 is the zero that closes the list: "a" and "bc" take 2 + 3 bytes after the header, and
  // one more ends them.
  std::size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& path : paths) size += path.size() + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (block == nullptr) return nullptr;
  auto* header = static_cast<DROPFILES*>(GlobalLock(block));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = FALSE;
  char* names = reinterpret_cast<char*>(header) + sizeof(DROPFILES);
  // The zero after each name is there already.
  for (const std::string& path : paths) {
    path.copy(names, path.size());
    names += path.size() + 1;
  }
  GlobalUnlock(block);
  return block;
}

HGLOBAL NewWideDropBlock(const std::vector<std::wstring>& paths) {
  std::size_t size = sizeof(DROPFILES) + sizeof(wchar_t);
  // Sizes count bytes while names steps in characters: L"ab" adds 6 here but moves names on by 3.
  for (const std::wstring& path : paths) size += (path.size() + 1) * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  if (block == nullptr) return nullptr;
  auto* header = static_cast<DROPFILES*>(GlobalLock(block));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  auto* names = reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(header) + sizeof(DROPFILES));
  for (const std::wstring& path : paths) {
    path.copy(names, path.size());
    names += path.size() + 1;
  }
  GlobalUnlock(block);
  return block;
}
