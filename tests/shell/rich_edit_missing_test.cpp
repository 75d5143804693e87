// Start-up without "RICHED20.DLL": this binary runs with riched20 disabled for its process.
#include <gtest/gtest.h>

#include "framework/framework.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"

namespace {

TEST(RichEditMissingTest, LoadRichEditLibraryReportsFalseAndHoldsNoModule) {
  ASSERT_TRUE(InitFramework());
  EXPECT_FALSE(LoadRichEditLibrary());
  EXPECT_EQ(richEditLibrary, nullptr);
  EXPECT_EQ(GetModuleHandleA("RICHED20.DLL"), nullptr);
  // Without the library there is no window class for the panes.
  WNDCLASSA paneClass{};
  EXPECT_FALSE(GetClassInfoA(nullptr, "RichEdit20A", &paneClass));
  EXPECT_EQ(MainWindow, nullptr);
  ReleaseFramework();
}

}  // namespace
