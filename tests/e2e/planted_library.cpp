// A library that a web page or another program might drop beside a download: built as
// riched20.dll, it leaves a mark when any process loads it, the file "planted-library-loaded"
// in its own folder, and provides nothing else. The viewer must never load it.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(library, path, MAX_PATH);
  while (length > 0 && path[length - 1] != '\\') --length;
  constexpr char MARK[] = "planted-library-loaded";
  if (length == 0 || length + sizeof(MARK) > MAX_PATH) return TRUE;
  lstrcpyA(path + length, MARK);
  HANDLE mark =
      CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
  return TRUE;
}
