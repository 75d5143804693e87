#pragma once

#include <utility>

// Owns one handle of a C interface and closes it when it goes out of scope.
// Close is the interface's own close function, whatever it returns and whatever its calling
// convention (GlobalFree, DeleteDC, DragFinish, CloseHandle are __stdcall on i686); Invalid is the
// value that means "no handle".
template <typename Handle, Handle Invalid, auto Close>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(Handle handle) : handle_(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : handle_(std::exchange(other.handle_, Invalid)) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, Invalid);
    }
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { Reset(); }

  Handle Get() const { return handle_; }
  bool IsValid() const { return handle_ != Invalid; }
  explicit operator bool() const { return IsValid(); }
  Handle Release() { return std::exchange(handle_, Invalid); }
  void Reset() {
    // A failed close leaves the owner nothing to do: its result is not looked at.
    if (handle_ != Invalid) static_cast<void>(Close(std::exchange(handle_, Invalid)));
  }

 private:
  Handle handle_ = Invalid;
};
