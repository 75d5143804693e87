// Dropped files.
#include "shell/drop.h"

#include "base/unique_handle.h"
#include "shell/shell_state.h"
#include "shell/show_file.h"

namespace {

// The drop handle stays valid until DragFinish, which frees it.
using DropHandle = UniqueHandle<HDROP, nullptr, DragFinish>;

}  // namespace

std::string FirstDroppedPath(HDROP drop) {
  const UINT length = DragQueryFileA(drop, 0, nullptr, 0);
  // std::string keeps room for the terminating zero past its size.
  std::string path(length, '\0');
  const UINT copied = DragQueryFileA(drop, 0, path.data(), length + 1);
  path.resize(copied < length ? copied : length);
  return path;
}

void OnDrop(HDROP drop) {
  const DropHandle held(drop);
  viewerState.currentPath = FirstDroppedPath(held.Get());
  ShowFileIfExists(viewerState.currentPath);
}
