// Dropped files.
#include "shell/drop.h"

#include "base/ansi_path.h"
#include "base/unique_handle.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"

namespace {

// The drop handle stays valid until DragFinish, which frees it.
using DropHandle = UniqueHandle<HDROP, nullptr, DragFinish>;

}  // namespace

std::string FirstDroppedPath(HDROP drop) {
  // Wide: the ANSI query would hand over the system's best-fit conversion of the name.
  const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
  // std::wstring keeps room for the terminating zero past its size.
  std::wstring path(length, L'\0');
  const UINT copied = DragQueryFileW(drop, 0, path.data(), length + 1);
  path.resize(copied < length ? copied : length);
  return AnsiPathOf(path);
}

void OnDrop(HDROP drop) {
  const DropHandle held(drop);
  viewerState.currentPath = FirstDroppedPath(held.Get());
  ShowFileIfExists(viewerState.currentPath);
}
