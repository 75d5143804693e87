// The leak counts of the long session can see a leak: each one moves with objects held and comes
// back when they go.
#include "tests/reliability/object_counts.h"

#include <windows.h>
#include <gtest/gtest.h>

#include <vector>

#include "shell/shell_state.h"

namespace {

void DestroyGdiObject(HGDIOBJ object) { DeleteObject(object); }

TEST(ObjectCountsTest, EachCountMovesWithHeldObjectsAndComesBack) {
  constexpr DWORD HELD = 25;
  // Baseline taken before anything is created; both later snapshots are judged against it, so
  // objects the process already holds don't matter.
  const ObjectCounts before = CountObjects();
  std::vector<HWND> windows;
  std::vector<HGDIOBJ> brushes;
  std::vector<HANDLE> events;
  for (DWORD i = 0; i < HELD; ++i) {
    windows.push_back(CreateWindowExA(0, "Static", "", WS_CHILD, 0, 0, 1, 1, MainWindow, nullptr,
                                      GetModuleHandleA(nullptr), nullptr));
    brushes.push_back(CreateSolidBrush(RGB(i, 2 * i, 3 * i)));
    events.push_back(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  }
  // Must come before the release loops, while all 25 of each kind are still held.
  const ObjectCounts held = CountObjects();
  for (HWND window : windows) DestroyWindow(window);
  for (HGDIOBJ brush : brushes) DestroyGdiObject(brush);
  for (HANDLE event : events) CloseHandle(event);
  const ObjectCounts after = CountObjects();

  EXPECT_GE(held.user, before.user + HELD)
      << DescribeCounts(before) << " / " << DescribeCounts(held);
  EXPECT_GE(held.gdi, before.gdi + HELD) << DescribeCounts(before) << " / " << DescribeCounts(held);
  EXPECT_GE(held.kernel, before.kernel + HELD)
      << DescribeCounts(before) << " / " << DescribeCounts(held);
  // At most, not equal: a count may also drop below the baseline, and only growth means a leak.
  EXPECT_LE(after.user, before.user) << DescribeCounts(after);
  EXPECT_LE(after.gdi, before.gdi) << DescribeCounts(after);
  EXPECT_LE(after.kernel, before.kernel) << DescribeCounts(after);
}

}  // namespace
