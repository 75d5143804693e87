// Start-up without "RICHED20.DLL": this binary runs with riched20 disabled for its process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/framework.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "tests/support/dialog_answerer.h"

namespace {

TEST(RichEditMissingTest, LoadRichEditLibraryReportsFalseAndHoldsNoModule) {
  ASSERT_TRUE(InitFramework());
  EXPECT_FALSE(LoadRichEditLibrary());
  EXPECT_EQ(richEditLibrary, nullptr);
  EXPECT_EQ(GetModuleHandleA("RICHED20.DLL"), nullptr);
  // Without the library there is no window class for the panes.
  WNDCLASSA paneClass{};
  EXPECT_FALSE(GetClassInfoA(nullptr, "RichEdit20A", &paneClass));
  ReleaseFramework();
}

TEST(RichEditMissingTest, StartUpShowsTheErrorBoxBeforeAnyWindowAndGivesUp) {
  bool started = true;
  const DialogSeen seen = AnswerDialog("Error", "", false, [&] { started = StartUp(""); });
  EXPECT_FALSE(started);
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.text, "Couldn't load RICHED20.DLL");
  EXPECT_NE(seen.icon, nullptr);
  // While the box was up no window of the program existed: the box had no owner and stood alone.
  EXPECT_EQ(seen.owner, nullptr);
  EXPECT_EQ(seen.otherWindows, std::vector<std::string>{});
  EXPECT_EQ(MainWindow, nullptr);
}

}  // namespace
