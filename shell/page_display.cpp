// Putting a page into the three columns: clearing them, streaming the RTF documents, the page step.
#include "shell/page_display.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/unique_handle.h"
#include "core/page_renderer.h"
#include "core/paging.h"
#include "framework/controls.h"
#include "framework/system_callback.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/worked_pane.h"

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

namespace {

// The transfer block of one RTF document: a copy of its text that the control reads through
// RtfReadCallback.
struct TransferBlock {
  GlobalBlock block;
  std::size_t size = 0;
};

// Null block when it cannot be allocated.
TransferBlock MakeTransferBlock(const std::string& rtf) {
  TransferBlock transfer{GlobalBlock(GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, rtf.size())),
                         rtf.size()};
  if (transfer.block) std::memcpy(transfer.block.Get(), rtf.data(), rtf.size());
  return transfer;
}

void StreamBlock(HWND pane, const TransferBlock& transfer) {
  auto* text = static_cast<const unsigned char*>(transfer.block.Get());
  streamCursor = text;
  streamEnd = text + transfer.size;
  EDITSTREAM stream{};
  stream.dwCookie = 0;
  stream.dwError = 0;
  stream.pfnCallback = RtfReadCallback;
  SendMessageA(pane, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  // The control has called RtfReadCallback for the last time before EM_STREAMIN returned.
  streamCursor = nullptr;
  streamEnd = nullptr;
}

// Everything a page needs on the screen, made before any of it goes there: once this exists,
// putting it into the columns allocates nothing of the program's and throws nothing, so that the
// state and the columns change together. (The controls keep their own memory; a control that runs
// out shows less, as it would for any program.)
struct ReadyPage {
  std::vector<std::string> offsetLabels;
  TransferBlock hex;
  TransferBlock chars;
};

// The page `state` names, rendered from `buffer`, with both transfer blocks; nullopt when a block
// cannot be allocated. Throws what the renderer throws (memory).
std::optional<ReadyPage> MakeReadyPage(const PageBuffer& buffer, const ViewerState& state) {
  PageDocument document = RenderPage(buffer, state.currentPage, state.fileLength, state.paneColors);
  ReadyPage ready{std::move(document.offsetLabels), MakeTransferBlock(document.hexRtf),
                  MakeTransferBlock(document.charRtf)};
  if (!ready.hex.block || !ready.chars.block) return std::nullopt;
  return ready;
}

void ShowReadyPage(const ReadyPage& page) {
  DrawingHeldOff held{OffsetList, HexPane, CharPane};
  ClearPanes();
  for (const std::string& label : page.offsetLabels) {
    AddListItem(OffsetList, -1, label.c_str());
  }
  StreamBlock(HexPane, page.hex);
  StreamBlock(CharPane, page.chars);
}

// The state built aside goes in whole, and moving strings cannot fail.
static_assert(std::is_nothrow_move_assignable_v<ViewerState>);

}  // namespace

void StreamRtf(HWND pane, const std::string& rtf) {
  const TransferBlock transfer = MakeTransferBlock(rtf);
  // Without a block there is nothing to hand over: the pane keeps what it shows.
  if (!transfer.block) return;
  StreamBlock(pane, transfer);
}

namespace {

// Makes `shown`, the state of a page read aside into `buffer`, the viewer's state and puts the page
// into the columns: the two change together, only once the read, the rendering and the transfer
// blocks all exist. A page that cannot be read, or memory that runs out on the way, leaves both
// on the page the columns show.
int ShowReadPage(ViewerState& shown, const std::optional<PageBuffer>& buffer) {
  if (!buffer) return 0;
  const std::optional<ReadyPage> page = MakeReadyPage(*buffer, shown);
  if (!page) return 0;
  viewerState = std::move(shown);
  shownPage = *buffer;
  ShowReadyPage(*page);
  return 1;
}

}  // namespace

int ShowPage(std::int32_t delta) {
  ViewerState stepped = viewerState;
  const std::optional<PageBuffer> buffer = StepAndReadPage(stepped, delta);
  return ShowReadPage(stepped, buffer);
}

int ShowPageNumber(std::int64_t page) {
  ViewerState target = viewerState;
  target.currentPage = page;
  return ShowDocumentPage(std::move(target));
}

int ShowDocumentPage(ViewerState target) {
  if (target.currentPage < 0 || target.currentPage > target.lastPage) return 0;
  const std::optional<PageBuffer> buffer = ReadPage(target);
  return ShowReadPage(target, buffer);
}

int LoadFile(const std::string& path) {
  // As for a page step: the new document and its first page are made aside, and nothing on the
  // screen or in the state changes unless both could be made. A file that opens but whose first
  // page cannot be read (a read error, or the file gone between the open and the read) is a file
  // that cannot be read: the document before stays shown under its own path.
  ViewerState opened = viewerState;
  if (!OpenDocument(opened, path)) return 0;
  const std::optional<PageBuffer> buffer = ReadPage(opened);
  if (!buffer) return 0;
  const std::optional<ReadyPage> page = MakeReadyPage(*buffer, opened);
  if (!page) return 0;
  viewerState = std::move(opened);
  shownPage = *buffer;
  ShowReadyPage(*page);
  // The label names the new document as a sync from the panes' selection would: the stream leaves
  // their carets at the start, on the page's first byte.
  ShowSyncedPosition(WorkedPane());
  return 1;
}
