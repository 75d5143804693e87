// UniqueHandle: one close per handle, whoever owns it last, with the interface's own close
// function.
#include "base/unique_handle.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// A handle type of its own, whose Close records what it closed.
std::vector<int> closedHandles;
void RecordClose(int handle) { closedHandles.push_back(handle); }
using RecordedHandle = UniqueHandle<int, -1, RecordClose>;

TEST(UniqueHandleTest, ClosesEachHandleOnceWhenItsLastOwnerLetsGo) {
  closedHandles.clear();
  {
    RecordedHandle first(3);
    RecordedHandle none;
    EXPECT_FALSE(none.IsValid());
    RecordedHandle moved(std::move(first));
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(moved.Get(), 3);
    RecordedHandle target(4);
    target = std::move(moved);  // closes 4, takes 3
    EXPECT_EQ(closedHandles, std::vector<int>{4});
    RecordedHandle released(5);
    EXPECT_EQ(released.Release(), 5);  // no longer owned: never closed here
    RecordedHandle reset(6);
    reset.Reset();
    reset.Reset();
    EXPECT_EQ(closedHandles, (std::vector<int>{4, 6}));
  }
  EXPECT_EQ(closedHandles, (std::vector<int>{4, 6, 3}));
}

#ifdef _WIN32

// The system's close functions are __stdcall on i686 and return a result: they plug in as they are.
std::vector<HANDLE> closedByStdcall;
BOOL WINAPI RecordStdcallClose(HANDLE handle) {
  closedByStdcall.push_back(handle);
  return TRUE;
}

TEST(UniqueHandleTest, TakesAStdcallCloseFunctionThatReturnsAResult) {
  closedByStdcall.clear();
  HANDLE const marker = reinterpret_cast<HANDLE>(0x1234);
  { UniqueHandle<HANDLE, nullptr, RecordStdcallClose> held(marker); }
  EXPECT_EQ(closedByStdcall, std::vector<HANDLE>{marker});
}

TEST(UniqueHandleTest, ClosesAKernelHandleThroughCloseHandle) {
  HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(event, nullptr);
  DWORD flags = 0;
  {
    UniqueHandle<HANDLE, nullptr, CloseHandle> held(event);
    EXPECT_TRUE(GetHandleInformation(event, &flags));
  }
  // Closed: the handle no longer names anything.
  EXPECT_FALSE(GetHandleInformation(event, &flags));
}

#endif

}  // namespace
