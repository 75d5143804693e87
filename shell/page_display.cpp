// Putting a page into the three columns: clearing them, streaming the RTF documents, the page step.
#include "shell/page_display.h"

#include <algorithm>
#include <cstring>

#include "base/unique_handle.h"
#include "core/page_renderer.h"
#include "core/paging.h"
#include "framework/controls.h"
#include "framework/system_callback.h"
#include "shell/shell_state.h"

namespace {

using GlobalBlock = UniqueHandle<HGLOBAL, nullptr, GlobalFree>;

// Keeps the visible controls from drawing while a page goes in; each repaints once at the end.
// Every insert into the list would otherwise repaint it at once. A hidden control is left alone:
// WM_SETREDRAW TRUE would make it visible.
class DrawingHeldOff {
 public:
  explicit DrawingHeldOff(std::initializer_list<HWND> controls) {
    for (HWND control : controls) {
      if (count_ < MAX_CONTROLS && control != nullptr && IsWindowVisible(control)) {
        SendMessageA(control, WM_SETREDRAW, FALSE, 0);
        held_[count_++] = control;
      }
    }
  }
  ~DrawingHeldOff() {
    for (int i = 0; i < count_; ++i) {
      SendMessageA(held_[i], WM_SETREDRAW, TRUE, 0);
      InvalidateRect(held_[i], nullptr, TRUE);
    }
  }
  DrawingHeldOff(const DrawingHeldOff&) = delete;
  DrawingHeldOff& operator=(const DrawingHeldOff&) = delete;

 private:
  static constexpr int MAX_CONTROLS = 3;
  HWND held_[MAX_CONTROLS] = {};
  int count_ = 0;
};

}  // namespace

void ClearPanes() {
  SendMessageA(HexPane, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  SendMessageA(CharPane, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  ClearListItems(OffsetList);
}

DWORD CALLBACK RtfReadCallback(DWORD_PTR /*dwCookie*/, LPBYTE buffer, LONG wanted,
                               LONG* delivered) {
  // A nonzero result ends the transfer, should the hand-over ever fail.
  return ContainExceptions<DWORD>(1, [&] {
    LONG count = 0;
    if (streamCursor != nullptr && streamCursor < streamEnd && wanted > 0) {
      count = static_cast<LONG>(std::min<std::ptrdiff_t>(wanted, streamEnd - streamCursor));
      std::memcpy(buffer, streamCursor, static_cast<std::size_t>(count));
      streamCursor += count;
    }
    if (delivered != nullptr) *delivered = count;
    return DWORD{0};
  });
}

void StreamRtf(HWND pane, const std::string& rtf) {
  GlobalBlock block(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, rtf.size()));
  // Without a block there is nothing to hand over: the pane keeps what it shows.
  if (!block) return;
  auto* text = static_cast<unsigned char*>(block.Get());
  std::memcpy(text, rtf.data(), rtf.size());
  streamCursor = text;
  streamEnd = text + rtf.size();

  EDITSTREAM stream{};
  stream.dwCookie = 0;
  stream.dwError = 0;
  stream.pfnCallback = RtfReadCallback;
  SendMessageA(pane, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  // The control has called RtfReadCallback for the last time before EM_STREAMIN returned.
  streamCursor = nullptr;
  streamEnd = nullptr;
}

int ShowPage(std::int32_t delta) {
  // A page that cannot be read leaves currentPage on the page the columns still show.
  std::optional<PageBuffer> page = StepAndReadPage(viewerState, delta);
  if (!page) return 0;
  const PageDocument document =
      RenderPage(*page, viewerState.currentPage, viewerState.fileLength, viewerState.paneColors);
  DrawingHeldOff held{OffsetList, HexPane, CharPane};
  ClearPanes();
  for (const std::string& label : document.offsetLabels) {
    AddListItem(OffsetList, -1, label.c_str());
  }
  StreamRtf(HexPane, document.hexRtf);
  StreamRtf(CharPane, document.charRtf);
  return 1;
}

int LoadFile(const std::string& path) {
  if (!OpenDocument(viewerState, path)) return 0;
  // The file went between the open and the read: what the columns show belongs to the document
  // before, so they are emptied rather than left under the new path.
  if (ShowPage(0) == 0) ClearPanes();
  return 1;
}
