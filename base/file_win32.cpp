// The file layer on Win32: ANSI calls, read access only, others may read but not write.
#include <windows.h>

#include <cctype>
#include <cstring>

#include "base/file.h"

namespace {

HANDLE Native(const FileHandle& file) { return reinterpret_cast<HANDLE>(file.Get()); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool EqualsIgnoringCase(const std::string& text, const char* word) {
  if (text.size() != std::strlen(word)) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != word[i]) return false;
  }
  return true;
}

// The DOS device names stay devices in every directory and with any extension ("C:\x\nul.txt"),
// and Win32 drops trailing dots and spaces before it compares.
bool IsDosDeviceName(const std::string& path) {
  std::size_t begin = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (IsSeparator(path[i]) || (i == 1 && path[i] == ':')) begin = i + 1;
  }
  std::string name = path.substr(begin);
  std::size_t cut = name.find_first_of(".:");
  if (cut != std::string::npos) name.resize(cut);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  static const char* const FIXED_NAMES[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
  for (const char* fixed : FIXED_NAMES) {
    if (EqualsIgnoringCase(name, fixed)) return true;
  }
  if (name.size() == 4 && name[3] >= '1' && name[3] <= '9') {
    std::string stem = name.substr(0, 3);
    if (EqualsIgnoringCase(stem, "COM") || EqualsIgnoringCase(stem, "LPT")) return true;
  }
  return false;
}

// "\\.\" names devices and pipes, "\\?\" hands the name to the object manager unparsed; either can
// reach something that is not a disk file, and opening a pipe to look at it connects to it.
bool IsDeviceNamespace(const std::string& path) {
  if (path.size() < 4 || !IsSeparator(path[0]) || !IsSeparator(path[3])) return false;
  // "\??\" is the object manager's own prefix, which Win32 passes through as it stands.
  const bool objectManager = path[1] == '?' && path[2] == '?';
  return objectManager || (IsSeparator(path[1]) && (path[2] == '.' || path[2] == '?'));
}

bool NamesDevice(const std::string& path) {
  return IsDeviceNamespace(path) || IsDosDeviceName(path);
}

}  // namespace

void CloseNativeFile(NativeFile file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }

FileHandle OpenFileForReading(const std::string& path) {
  if (path.empty() || NamesDevice(path)) return FileHandle();
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &attributes)) return FileHandle();
  if (attributes.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) {
    return FileHandle();
  }
  HANDLE opened = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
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

bool SeekFile(const FileHandle& file, std::int64_t offset) {
  if (!file || offset < 0) return false;
  LONG high = static_cast<LONG>(static_cast<std::uint64_t>(offset) >> 32);
  DWORD low =
      SetFilePointer(Native(file), static_cast<LONG>(offset & 0xFFFFFFFF), &high, FILE_BEGIN);
  // A low half of all ones is also a valid position; only the error code tells them apart.
  return low != INVALID_SET_FILE_POINTER || GetLastError() == NO_ERROR;
}

std::int64_t ReadFromFile(const FileHandle& file, void* destination, std::int64_t count) {
  if (!file || count <= 0) return 0;
  auto* out = static_cast<char*>(destination);
  std::int64_t delivered = 0;
  while (delivered < count) {
    std::int64_t wanted = count - delivered;
    if (wanted > 0x40000000) wanted = 0x40000000;
    DWORD got = 0;
    if (!ReadFile(Native(file), out + delivered, static_cast<DWORD>(wanted), &got, nullptr)) break;
    if (got == 0) break;
    delivered += got;
  }
  return delivered;
}

std::int64_t QueryFileSize(const std::string& path) {
  if (path.empty() || NamesDevice(path)) return -1;
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &attributes)) return -1;
  if (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return -2;
  if (attributes.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return -1;
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(attributes.nFileSizeHigh) << 32) |
                                   attributes.nFileSizeLow);
}

std::string ExecutablePath() {
  char buffer[255];
  DWORD length = GetModuleFileNameA(GetModuleHandleA(nullptr), buffer, 255);
  // A path that does not fit arrives cut, with or without its terminating zero depending on the
  // Windows version; 254 characters is what every version leaves readable.
  if (length > 254) length = 254;
  return std::string(buffer, length);
}
