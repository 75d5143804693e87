// Find: where a search starts, the search itself through the pump, and the hit on the screen.
#include "shell/find_command.h"

#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "base/file.h"
#include "core/byte_selection.h"
#include "core/document_length.h"
#include "core/file_search.h"
#include "core/paging.h"
#include "framework/dialogs.h"
#include "shell/find_dialog.h"
#include "shell/page_display.h"
#include "shell/search_pump.h"
#include "shell/selection_sync.h"
#include "shell/shell_state.h"
#include "shell/worked_pane.h"

namespace {

// Where the search begins (see StartFileSearch), in the pane the user worked in, whose caret the
// readout names: the caret's byte; with a selection, the byte after its first one forwards, so
// that a hit found before is passed over, and its first byte backwards.
std::int64_t SearchOrigin(bool backward) {
  const PaneBytes selected = SelectedBytesOf(WorkedPane());
  return selected.selected && !backward ? selected.first + 1 : selected.first;
}

// The page that holds the hit's first byte, its bytes selected in both panes up to the page's
// end, OffsetList and PositionLabel as a selection made there would leave them.
// `fileLength` is the length the search took, which the page shown takes as well.
void ShowHit(std::int64_t hit, std::int64_t length, std::int64_t fileLength) {
  const std::int64_t page = hit / PAGE_SIZE;
  ViewerState target = viewerState;
  TakeDocumentLength(target, fileLength);
  target.currentPage = page;
  if (ShowDocumentPage(std::move(target)) == 0) return;
  const auto first = static_cast<std::int32_t>(hit - page * PAGE_SIZE);
  const auto end = static_cast<std::int32_t>(std::min<std::int64_t>(first + length, PAGE_SIZE));
  const BytesSelection selection = SelectionOfBytes(first, end);
  HWND lead = WorkedPane();
  const PaneSelection& own = lead == HexPane ? selection.hex : selection.chars;
  // The hit's pane takes the focus: Copy then copies the hit, and the next search starts there.
  SetFocus(lead);
  SendMessageA(lead, EM_SETSEL, static_cast<WPARAM>(own.start), own.end);
  SyncSelection(lead);
}

std::wstring HexText(const std::vector<std::uint8_t>& bytes) {
  static constexpr wchar_t DIGITS[] = L"0123456789ABCDEF";
  std::wstring text;
  for (const std::uint8_t byte : bytes) {
    if (!text.empty()) text += L' ';
    text += DIGITS[byte >> 4];
    text += DIGITS[byte & 0xF];
  }
  return text;
}

void SayNotFound(const FindChoices& choices, const Pattern& pattern) {
  const std::wstring what =
      choices.hex ? L"the bytes " + HexText(pattern.bytes) : L"\"" + choices.text + L"\"";
  ShowWideMessageBox(L"Find", L"Can't find " + what + L".", MB_ICONINFORMATION);
}

void Search(const FindChoices& choices, bool backward) {
  const Pattern pattern = PatternOf(choices);
  if (pattern.error != PatternError::NONE) return;
  const FileHandle file = OpenFileForReading(viewerState.loadedPath);
  // The file as it is now: bytes appended since it was shown are searched, none past a new end.
  const std::int64_t length = file ? FileLength(file) : -1;
  PumpResult result{PumpOutcome::READ_FAILED, -1};
  if (length >= 0) {
    FileSearch search = StartFileSearch(pattern, backward, length, SearchOrigin(backward));
    result = RunSearchPump(search, file);
  }
  switch (result.outcome) {
    case PumpOutcome::FOUND:
      ShowHit(result.hit, static_cast<std::int64_t>(pattern.bytes.size()), length);
      break;
    case PumpOutcome::NOT_FOUND:
      SayNotFound(choices, pattern);
      break;
    case PumpOutcome::READ_FAILED:
      ShowWideMessageBox(L"Find", L"The file can't be read.", MB_ICONERROR);
      break;
    case PumpOutcome::CANCELLED:
      break;
  }
}

}  // namespace

void OnFind() {
  if (!DocumentLoaded(viewerState)) return;
  // A drag begun before the key would outlast the dialog and the search, whose waits take its
  // button's release: it ends now, and the readout names the selection the search starts from.
  EndPaneDrag();
  const std::optional<FindChoices> choices =
      ShowFindDialog(MainWindow, lastFind.value_or(FindChoices{}));
  if (!choices) return;
  lastFind = *choices;
  Search(*lastFind, false);
}

void OnFindNext(bool backward) {
  if (!DocumentLoaded(viewerState)) return;
  EndPaneDrag();
  if (!lastFind) {
    const std::optional<FindChoices> choices = ShowFindDialog(MainWindow, FindChoices{});
    if (!choices) return;
    lastFind = *choices;
  }
  Search(*lastFind, backward);
}
