// Shutdown after a real start-up, with drops still pending: a process of its own, since Shutdown
// releases everything the program made. Its ExitProcess goes to the test, which ends the call
// there instead of the process.
#include "shell/shutdown.h"

#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/shell_state.h"
#include "shell/startup.h"
#include "tests/support/drop_files.h"
#include "tests/support/finished_drops.h"
#include "tests/support/redirected_import.h"

namespace {

// What the redirected ExitProcess throws, with the exit code it was given, so that Shutdown ends
// at its last call and the test goes on.
struct ProcessExit {
  UINT code;
};

void WINAPI ThrowingExitProcess(UINT code) { throw ProcessExit{code}; }

TEST(ShutdownTest, DropsThatShutdownsDrainDispatchesAreFinished) {
  ASSERT_TRUE(StartUp(""));
  const std::vector<std::string> paths[] = {{"C:\\first.bin"}, {"C:\\second.bin", "C:\\third.bin"}};
  std::vector<HDROP> drops;
  for (const std::vector<std::string>& path : paths) {
    HGLOBAL block = NewDropBlock(path);
    ASSERT_NE(block, nullptr);
    drops.push_back(static_cast<HDROP>(block));
    PostMessageA(MainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(block), 0);
  }
  const FinishedDrops finished;
  ASSERT_TRUE(finished.Installed());
  const RedirectedImport exit("kernel32.dll", "ExitProcess",
                              reinterpret_cast<const void*>(ThrowingExitProcess));
  ASSERT_TRUE(exit.Installed());
  UINT exitCode = ~0u;
  try {
    Shutdown();
  } catch (const ProcessExit& exited) {
    exitCode = exited.code;
  }
  EXPECT_EQ(exitCode, 0u) << "no exit";
  EXPECT_EQ(finished.Drops(), drops);
  EXPECT_FALSE(IsWindow(MainWindow));
  EXPECT_EQ(GetModuleHandleA("RICHED20.DLL"), nullptr);
}

}  // namespace
