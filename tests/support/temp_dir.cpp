// The tests' temporary directories: made under a name no other run uses, removed whole.
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#endif

namespace {

#ifdef _WIN32

constexpr char SEPARATOR = '\\';

// The system's answer ends in a backslash, which is taken off because the constructor adds a
// separator of its own.
std::string TempRoot() {
  char temp[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, temp);
  std::string root = temp;
  if (!root.empty() && root.back() == SEPARATOR) root.pop_back();
  return root;
}

unsigned long ProcessId() { return GetCurrentProcessId(); }

// False when the name is taken; any other failure shows when the first file cannot be written.
bool MadeNew(const std::string& path) {
  return CreateDirectoryW(ExtendedPath(path).c_str(), nullptr) ||
         GetLastError() != ERROR_ALREADY_EXISTS;
}

// Closes the search when it leaves its scope. It cannot be copied, as two owners would close one
// handle twice.
class FindHandle {
 public:
  explicit FindHandle(HANDLE search) : search_(search) {}
  ~FindHandle() {
    if (search_ != INVALID_HANDLE_VALUE) FindClose(search_);
  }
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;
  HANDLE Get() const { return search_; }

 private:
  HANDLE search_;
};

// Read-only files too: a test may have made one so.
void RemoveTree(const std::wstring& directory) {
  WIN32_FIND_DATAW found;
  {
    // The inner block closes the search before RemoveDirectoryW below, because an open search
    // handle keeps the directory in use.
    const FindHandle search(FindFirstFileW((directory + L"\\*").c_str(), &found));
    if (search.Get() != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        // These two entries stand for the directory itself and its parent, not for anything inside
        // it.
        if (name == L"." || name == L"..") continue;
        const std::wstring path = directory + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          RemoveTree(path);
        } else {
          // DeleteFileW refuses a read-only file, so the attribute is cleared first.
          SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
          DeleteFileW(path.c_str());
        }
      } while (FindNextFileW(search.Get(), &found));
    }
  }
  // Works only on an empty directory, so it has to come after everything inside is gone.
  RemoveDirectoryW(directory.c_str());
}

void RemoveWhole(const std::string& path) { RemoveTree(ExtendedPath(path)); }

#else

constexpr char SEPARATOR = '/';

std::string TempRoot() { return std::filesystem::temp_directory_path().string(); }

unsigned long ProcessId() { return static_cast<unsigned long>(getpid()); }

// Only a taken name gives false. If other failures did too, say a temporary folder that cannot be
// written, the constructor would try new numbers forever.
bool MadeNew(const std::string& path) { return mkdir(path.c_str(), 0700) == 0 || errno != EEXIST; }

void RemoveWhole(const std::string& path) {
  // The form that takes an error code reports failure without throwing, which matters because the
  // destructor calls this.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

#endif

}  // namespace

#ifdef _WIN32
// The first call counts the characters with the closing null, the second converts, and the resize
// drops that null. For C:\t the count is 5 and 4 characters stay behind the prefix. A failed
// conversion leaves the prefix alone. The path must be absolute and use backslashes, since Windows
// does not resolve this form.
std::wstring ExtendedPath(const std::string& ansi) {
  const int length = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length > 1 ? length : 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, wide.data(), length);
  wide.resize(wide.size() - 1);
  return L"\\\\?\\" + wide;
}
#endif

TempDir::TempDir() {
  // Shared by all the directories of the process, so two alive at once differ: process 812 gets
  // names ending in 812-0, then 812-1.
  static int counter = 0;
  const std::string prefix = TempRoot() + SEPARATOR + "orvane-test-" + std::to_string(ProcessId());
  // A directory that a crashed run left under a reused process id is passed over: its files are
  // not this run's.
  do {
    // The counter moves on with every try, so a taken name is not tried again.
    path_ = prefix + "-" + std::to_string(counter++);
  } while (!MadeNew(path_));
}

TempDir::~TempDir() { RemoveWhole(path_); }

std::string TempDir::File(const std::string& name) const { return path_ + SEPARATOR + name; }

std::string TempDir::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
  return WriteText(name, std::string(bytes.begin(), bytes.end()));
}

std::string TempDir::WriteText(const std::string& name, const std::string& text) const {
  const std::string path = File(name);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closed before the check, so that an error in writing out the buffered bytes is seen as well.
  out.close();
  if (!out) ADD_FAILURE() << "cannot write " << path;
  return path;
}

// Makes one level only: the parent must exist, and a directory that is already there counts as a
// failure.
std::string TempDir::MakeDirectory(const std::string& name) const {
  const std::string path = File(name);
#ifdef _WIN32
  const bool made = CreateDirectoryW(ExtendedPath(path).c_str(), nullptr) != FALSE;
#else
  const bool made = mkdir(path.c_str(), 0700) == 0;
#endif
  if (!made) ADD_FAILURE() << "cannot make " << path;
  return path;
}
