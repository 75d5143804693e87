// The file layer on Win32: ANSI calls, read access only, shared every way.
#include <windows.h>

#include "base/ansi_path.h"
#include "base/device_names.h"
#include "base/file.h"
#include "base/file_backend.h"

namespace {

// The name rule reads the path's characters in the code page the system opens it with.
bool AnsiNamesDeviceOrPipe(const std::string& path) {
  return NamesDeviceOrPipe(WideOf(path, PROCESS_CODE_PAGE));
}

HANDLE Native(const FileHandle& file) { return reinterpret_cast<HANDLE>(file.Get()); }

}  // namespace

void CloseNativeFile(NativeFile file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }

FileHandle OpenFileForReading(const std::string& path) {
  if (path.empty() || AnsiNamesDeviceOrPipe(path)) return FileHandle();
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &attributes)) return FileHandle();
  if (attributes.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
    return FileHandle();
  }
  // A viewer must never stand in another program's way: a logger that holds the file for writing
  // (sharing it for reading) still lets it be read, and while a page is read another program may
  // open the file to write, rename or delete it. An open that shares only reading is refused while
  // such a writer holds the file, and refuses that writer for as long as the page read lasts.
  HANDLE opened = CreateFileA(path.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  FileHandle file(reinterpret_cast<NativeFile>(opened));
  if (!file) return FileHandle();
  // Second line behind the name checks: whatever slipped through must be a disk file.
  if (GetFileType(Native(file)) != FILE_TYPE_DISK) return FileHandle();
  return file;
}

std::int64_t FileLength(const FileHandle& file) {
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(Native(file), &size)) return -1;
  return size.QuadPart;
}

std::int64_t ReadOnceAt(const FileHandle& file, std::int64_t offset, void* destination,
                        std::int64_t count) {
  // On a handle opened without FILE_FLAG_OVERLAPPED the offset in OVERLAPPED positions this one
  // read and the call still completes before it returns: no SetFilePointer beside it.
  const auto at = static_cast<std::uint64_t>(offset);
  OVERLAPPED position{};
  position.Offset = static_cast<DWORD>(at & 0xFFFFFFFF);
  position.OffsetHigh = static_cast<DWORD>(at >> 32);
  const auto wanted = static_cast<DWORD>(count > 0x40000000 ? 0x40000000 : count);
  DWORD got = 0;
  if (ReadFile(Native(file), destination, wanted, &got, &position)) return got;
  // At or past the end the read fails with ERROR_HANDLE_EOF, which is the end of what there is to
  // read. Every other failure (a range locked with LockFileEx, a drive that is not ready, a
  // network error, a bad sector) says nothing about where the file ends.
  return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

std::int64_t QueryFileSize(const std::string& path) {
  if (path.empty() || AnsiNamesDeviceOrPipe(path)) return -1;
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &attributes)) return -1;
  if (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -2;
  if (attributes.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return -1;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(attributes.nFileSizeHigh) << 32) |
                                   attributes.nFileSizeLow);
}

std::string ExecutablePath() {
  // Wide and whole: a buffer of MAX_PATH would cut a deeper path, and the cut path names nothing.
  std::wstring wide(32768, L'\0');
  const DWORD length =
      GetModuleFileNameW(GetModuleHandleA(nullptr), wide.data(), static_cast<DWORD>(wide.size()));
  wide.resize(length < wide.size() ? length : 0);
  // What every Windows leaves readable of the ANSI call's 255-character buffer, with or without its
  // terminating zero. A path cut there would name another folder (or end in half a character of a
  // double-byte code page): the short form takes the place of a longer one, and without one that
  // fits the path is unknown.
  return AnsiPathWithin(wide, PROGRAM_PATH_LONGEST);
}
