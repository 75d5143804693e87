// A command line given to the product's own reading of it.
#include "tests/support/given_command_line.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "base/command_line.h"
#include "tests/support/redirected_import.h"

namespace {

// Holds the line that GivenCommandLine hands out in place of the real one while FirstArgument
// runs. It is static because the pointer handed out must stay valid after the function returns.
std::wstring givenLine;
LPWSTR WINAPI GivenCommandLine() { return givenLine.data(); }

}  // namespace

std::string FirstArgumentOfLine(const std::wstring& line) {
  const RedirectedImport redirect("kernel32.dll", "GetCommandLineW",
                                  reinterpret_cast<const void*>(GivenCommandLine));
  EXPECT_TRUE(redirect.Installed()) << "GetCommandLineW is not imported from kernel32";
  // EXPECT_TRUE notes the failure but goes on, so the return is needed.
  if (!redirect.Installed()) return "(no redirect)";
  givenLine = line;
  return FirstArgument();
}
