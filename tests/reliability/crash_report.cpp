// Ending the process on an unhandled fault, with the activity noted last.
#include "tests/reliability/crash_report.h"

#include <windows.h>

#include <cstdio>

namespace {

const char* volatile noted = "";

LONG WINAPI ReportAndExit(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD* record = exception->ExceptionRecord;
  std::fprintf(stderr, "\nfault %08lX at %p while: %s\n", record->ExceptionCode,
               record->ExceptionAddress, noted);
  std::fflush(stderr);
  TerminateProcess(GetCurrentProcess(), 3);
  return EXCEPTION_EXECUTE_HANDLER;
}

}  // namespace

void FailFastOnCrash() {
  // No error box and no debugger: under Wine either would wait for someone who never comes.
  SetErrorMode(GetErrorMode() | SEM_NOGPFAULTERRORBOX | SEM_FAILCRITICALERRORS);
  SetUnhandledExceptionFilter(ReportAndExit);
}

void NoteActivity(const char* activity) { noted = activity; }
