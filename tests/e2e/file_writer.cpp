// Another program that writes a file the viewer shows, as loggers do: it opens the file for
// writing, shares it for reading only, and lets nobody else write or delete it.
//
//   file_writer hold FILE STOP     holds FILE open for writing until the file STOP exists;
//                                  prints "held" once it holds it
//   file_writer append FILE STOP   opens FILE, appends one line and closes it, again and again,
//                                  until the file STOP exists; prints "appending" before the first
//                                  open, then "opens=N failed=F appended=A bytes=B first_error=E":
//                                  A lines of B bytes in all
//
// Exit code 0 when it ran to its end (failed opens are counted, not fatal), 1 when FILE could not
// be held, 2 on a usage error.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// A line as a logger would write it.
constexpr char LINE[] = "appended line\r\n";
constexpr DWORD LINE_LENGTH = sizeof(LINE) - 1;

HANDLE OpenAsLogger(const char* path, DWORD access) {
  return CreateFileA(path, access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
}

bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

int Hold(const char* path, const char* stop) {
  HANDLE file = OpenAsLogger(path, GENERIC_WRITE);
  if (file == INVALID_HANDLE_VALUE) {
    std::printf("cannot hold: error %lu\n", GetLastError());
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  while (!Exists(stop)) Sleep(20);
  CloseHandle(file);
  return 0;
}

int Append(const char* path, const char* stop) {
  std::puts("appending");
  std::fflush(stdout);
  long opens = 0;
  long failed = 0;
  long appended = 0;
  DWORD firstError = 0;
  while (!Exists(stop)) {
    ++opens;
    HANDLE file = OpenAsLogger(path, FILE_APPEND_DATA);
    if (file == INVALID_HANDLE_VALUE) {
      if (failed++ == 0) firstError = GetLastError();
      continue;
    }
    DWORD written = 0;
    if (WriteFile(file, LINE, LINE_LENGTH, &written, nullptr) && written == LINE_LENGTH) {
      ++appended;
    }
    CloseHandle(file);
  }
  std::printf("opens=%ld failed=%ld appended=%ld bytes=%ld first_error=%lu\n", opens, failed,
              appended, appended * static_cast<long>(LINE_LENGTH), firstError);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc == 4 ? argv[1] : "";
  if (command == "hold") return Hold(argv[2], argv[3]);
  if (command == "append") return Append(argv[2], argv[3]);
  std::fprintf(stderr, "usage: file_writer hold|append FILE STOP\n");
  return 2;
}
