// ReleaseFramework frees what the framework holds: its window with the controls in it, the fonts,
// the window class, the libraries. A binary of its own, since nothing of the framework is left
// afterwards.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "framework/controls.h"
#include "framework/font.h"
#include "framework/framework.h"
#include "framework/library.h"
#include "framework/status_bar.h"
#include "framework/toolbar.h"
#include "framework/window.h"

namespace {

TEST(FrameworkReleaseTest, FreesTheWindowItsControlsFontsClassAndLibraries) {
  ASSERT_TRUE(InitFramework());
  HWND window = OpenWindow(0, 0, 300, 200, "release", WINDOW_STYLE_FIXED);
  ASSERT_NE(window, nullptr);
  HWND list = MakeListControl(window, 5, 30, 75, 100, LBS_NOTIFY, 1);
  HWND label = MakeTextControl(window, 100, 10, 100, 14, "label", 4);
  HWND toolbar = MakeToolbar(window);
  HWND statusBar = MakeStatusBar(window, 18);
  HFONT font = LoadFont("Fixedsys", 8);
  ASSERT_NE(font, nullptr);
  SetControlFont(list, font);
  HMODULE held = OpenLibrary("RICHED20.DLL");
  ASSERT_NE(held, nullptr);
  // Loaded and freed again at once: the framework no longer holds this one.
  HMODULE closed = OpenLibrary("msftedit.dll");
  if (closed != nullptr) CloseLibrary(closed);

  ReleaseFramework();

  for (HWND gone : {window, list, label, toolbar, statusBar}) EXPECT_FALSE(IsWindow(gone));
  EXPECT_EQ(GetObjectType(font), 0u);
  WNDCLASSA windowClass{};
  EXPECT_FALSE(GetClassInfoA(GetModuleHandleA(nullptr), "WindowClass_0", &windowClass));
  EXPECT_EQ(GetModuleHandleA("RICHED20.DLL"), nullptr);

  // A second release finds nothing left and does nothing.
  ReleaseFramework();
}

TEST(FrameworkReleaseTest, TheFrameworkCanBeSetUpAgainAfterARelease) {
  ASSERT_TRUE(InitFramework());
  HWND window = OpenWindow(0, 0, 200, 100, "again", WINDOW_STYLE_FIXED);
  ASSERT_NE(window, nullptr);
  RECT client{};
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 100);
  ReleaseFramework();
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
