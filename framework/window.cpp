// Opening a framework window: its class, its outer size for the client area asked for, centring.
#include "framework/window.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "framework/framework_objects.h"
#include "framework/key_table.h"
#include "framework/window_procedure.h"

// A window opens in two steps: it is first made hidden under a window class of its own and
// recorded in HeldObjects(), then given its final outer size, centred and shown. OpenWindow runs
// both steps, while a caller of OpenHiddenWindow runs the second itself once it knows the client
// size. Sizes are asked for as client areas and converted to outer sizes by OuterSize. Centring
// halves the space left over: 600 on a screen of 800 gives 100, while 1000 is cut to 800 and gives
// 0.
POINT CentredOrigin(int width, int height, int screenWidth, int screenHeight) {
  return POINT{(screenWidth - std::min(width, screenWidth)) / 2,
               (screenHeight - std::min(height, screenHeight)) / 2};
}

namespace {

void Centre(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  const POINT origin = CentredOrigin(outer.right - outer.left, outer.bottom - outer.top,
                                     GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

namespace {

SIZE OuterSize(int innerWidth, int innerHeight, DWORD style) {
  RECT outer{0, 0, innerWidth, innerHeight};
  // The rectangle grows outwards from 0, 0, so left and top can turn negative; the size is
  // therefore taken as a difference.
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace

HWND OpenHiddenWindow(int innerWidth, int innerHeight, const char* caption, DWORD style) {
  FrameworkObjects& objects = HeldObjects();
  char className[32];
  // The number rises only after success, so a failed opening leaves it for the next one; the
  // failure paths below unregister the class to free the name.
  std::snprintf(className, sizeof(className), "WindowClass_%d", objects.windowsOpened);
  HINSTANCE instance = GetModuleHandleA(nullptr);

  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = FrameworkWindowProc;
  windowClass.hInstance = instance;
  // The program has no icon resource 1, so the system's default application icon shows.
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = className;
  if (RegisterClassA(&windowClass) == 0) return nullptr;

  const SIZE outer = OuterSize(innerWidth, innerHeight, style);
  HWND window = CreateWindowExA(0, className, caption, style, 0, 0, outer.cx, outer.cy, nullptr,
                                nullptr, instance, nullptr);
  if (window == nullptr) {
    UnregisterClassA(className, instance);
    return nullptr;
  }
  try {
    objects.windows.push_back(FrameworkWindow{window, className, nullptr});
  } catch (const std::bad_alloc&) {
    // The window goes first, because a class cannot be unregistered while a window of it exists.
    DestroyWindow(window);
    UnregisterClassA(className, instance);
    return nullptr;
  }
  ++objects.windowsOpened;
  MakeKeyTable();
  return window;
}

void ShowWindowSized(HWND window, int innerWidth, int innerHeight) {
  const SIZE outer =
      OuterSize(innerWidth, innerHeight, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)));
  SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Centre measures the window's current outer size, so it must follow the resize.
  Centre(window);
  ShowWindow(window, SW_SHOWNORMAL);
}

HWND OpenWindow(int x, int y, int innerWidth, int innerHeight, const char* caption, DWORD style) {
  HWND window = OpenHiddenWindow(innerWidth, innerHeight, caption, style);
  if (window == nullptr) return nullptr;
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindowSized(window, innerWidth, innerHeight);
  return window;
}
