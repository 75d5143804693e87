#pragma once

#include <utility>

// Owns one handle of a C interface and closes it when it goes out of scope.
// Close is a plain function, Invalid the value that means "no handle".
template <typename Handle, Handle Invalid, void (*Close)(Handle)>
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
    if (handle_ != Invalid) Close(std::exchange(handle_, Invalid));
  }

 private:
  Handle handle_ = Invalid;
};
