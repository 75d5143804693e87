// The long session's model of the viewer.
#include "tests/reliability/session_model.h"

#include <gtest/gtest.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>

#include "shell/shell_state.h"
#include "tests/support/page_geometry.h"

namespace {

// The selection of a pane with the lines of its two ends.
struct Selection {
  LONG start = 0;
  LONG end = 0;
  LONG lineOfStart = 0;
  LONG lineOfEnd = 0;
};

// The lines come from the control itself, because the arithmetic on positions needs to know how
// many paragraph ends lie in front of each end.
Selection SelectionOf(HWND pane) {
  const PaneRange range = SelectedRange(pane);
  Selection selection{range.start, range.end};
  selection.lineOfStart = static_cast<LONG>(SendMessageA(pane, EM_EXLINEFROMCHAR, 0, range.start));
  selection.lineOfEnd = static_cast<LONG>(SendMessageA(pane, EM_EXLINEFROMCHAR, 0, range.end));
  return selection;
}

// The byte of the page in front of `position` on `line` of `pane`: a line's paragraph end is one
// position, the hex pane's bytes three each.
std::int64_t ByteInPage(HWND pane, LONG position, LONG line) {
  const std::int64_t column = position - line;
  return pane == HexPane ? column / 3 : column;
}

bool IsPane(HWND control) { return control == HexPane || control == CharPane; }

// How far a pane's positions reach: its characters with each paragraph end as one.
LONG PositionsIn(HWND pane) {
  // Without GTL_USECRLF a paragraph end counts as one character, which is how selection positions
  // count it.
  GETTEXTLENGTHEX how{GTL_NUMCHARS | GTL_PRECISE, CP_ACP};
  return static_cast<LONG>(
      SendMessageA(pane, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&how), 0));
}

// A mapped end past the other pane's text is the control's to place: at its end, or past its
// end-of-text mark when the selection takes that in. (A click below the last line can leave the
// caret past the mark, on a line of its own.)
void ExpectEndMirrored(const char* which, LONG actual, LONG mapped, LONG reach) {
  // Up to the end of the text the match must be exact. Past it a range is accepted: with a reach
  // of 100 and a mapped end of 103, anything from 100 to 103 passes.
  if (mapped <= reach) {
    EXPECT_EQ(actual, mapped) << which;
  } else {
    EXPECT_GE(actual, reach) << which << ", mapped past the end to " << mapped;
    EXPECT_LE(actual, mapped) << which << ", mapped past the end to " << mapped;
  }
}

// Folds ASCII letters only; other bytes, accented letters among them, compare as they are.
std::uint8_t FoldedLetter(std::uint8_t value) {
  return value >= 'A' && value <= 'Z' ? static_cast<std::uint8_t>(value - 'A' + 'a') : value;
}

// The caller must make sure that all the choice's bytes fit between `place` and the end of the
// file; ExpectedHit does so before it calls.
bool MatchesAt(const FileContent& content, const SearchChoice& choice, std::int64_t place) {
  const bool caseMatters = choice.hex || choice.matchCase;
  for (std::size_t i = 0; i < choice.bytes.size(); ++i) {
    const std::uint8_t inFile = content.ByteAt(place + static_cast<std::int64_t>(i));
    const std::uint8_t wanted = choice.bytes[i];
    if (caseMatters ? inFile != wanted : FoldedLetter(inFile) != FoldedLetter(wanted)) {
      return false;
    }
  }
  return true;
}

}  // namespace

const char* PaneName(HWND control) {
  if (control == HexPane) return "hex";
  if (control == CharPane) return "char";
  if (control == OffsetList) return "list";
  if (control == MainWindow) return "window";
  return "nothing";
}

// The values must stand in the order of View's fields. GetFocus answers for the calling thread
// only, so this has to run on the thread that owns the windows. The focus and the pane worked in
// are kept apart because they can differ.
View ViewNow() {
  return View{viewerState.currentPage,
              ListRows(OffsetList),
              SelectedRow(OffsetList),
              SelectedRange(HexPane),
              SelectedRange(CharPane),
              WindowText(PositionLabel),
              GetFocus(),
              static_cast<HWND>(viewerState.focusedPane)};
}

// GoogleTest finds this overload by its name and prints a View with it when a comparison fails.
void PrintTo(const View& view, std::ostream* out) {
  *out << "page " << view.page << ", " << view.rows.size() << " rows from "
       << (view.rows.empty() ? "-" : view.rows.front()) << ", row " << view.row << ", hex "
       << view.hex.start << "-" << view.hex.end << ", char " << view.chars.start << "-"
       << view.chars.end << ", '" << view.readout << "', focus in " << PaneName(view.focus)
       << ", worked in " << PaneName(view.worked);
}

// Everything but the char pane, the offset list and no window at all included, falls to the hex
// pane.
HWND CommandPane(HWND worked) { return worked == CharPane ? CharPane : HexPane; }
HWND CommandPaneNow() { return CommandPane(static_cast<HWND>(viewerState.focusedPane)); }

std::int64_t PanePosition(HWND pane, std::int64_t inPage) {
  const std::int64_t line = inPage / testpage::BYTES_PER_LINE;
  const std::int64_t column = inPage % testpage::BYTES_PER_LINE;
  return pane == HexPane ? testpage::HexPanePosition(line, column)
                         : testpage::CharPanePosition(line, column);
}

PaneRange HitRange(HWND pane, std::int64_t first, std::int64_t end) {
  const std::int64_t endLine = end % testpage::BYTES_PER_LINE == 0
                                   ? end / testpage::BYTES_PER_LINE - 1
                                   : end / testpage::BYTES_PER_LINE;
  const std::int64_t endColumn = end - endLine * testpage::BYTES_PER_LINE;
  const std::int64_t endPosition = pane == HexPane ? testpage::HexPanePosition(endLine, endColumn)
                                                   : testpage::CharPanePosition(endLine, endColumn);
  return {static_cast<LONG>(PanePosition(pane, first)), static_cast<LONG>(endPosition)};
}

// The page comes from the model, the caret from the pane itself, taken as the selection's end.
// When no pane leads, the readout is for the page's first byte.
std::string ReadoutAfterSync(const Model& model, HWND leading) {
  std::int64_t inPage = 0;
  if (IsPane(leading)) {
    const Selection selection = SelectionOf(leading);
    inPage = ByteInPage(leading, selection.end, selection.lineOfEnd);
  }
  return ExpectedReadout(model.page, model.lastPage, testpage::ByteOffset(model.page) + inPage);
}

void ExpectMirrored(HWND leading) {
  if (IsPane(leading)) {
    const bool fromHex = leading == HexPane;
    HWND other = fromHex ? CharPane : HexPane;
    const Selection from = SelectionOf(leading);
    const auto map = [fromHex](LONG position, LONG line) {
      return fromHex ? (position - line) / 3 + line : (position - line) * 3 + line;
    };
    const LONG reach = PositionsIn(other);
    const PaneRange actual = SelectedRange(other);
    SCOPED_TRACE(std::string(fromHex ? "hex " : "char ") + std::to_string(from.start) + "-" +
                 std::to_string(from.end) + " on lines " + std::to_string(from.lineOfStart) + "-" +
                 std::to_string(from.lineOfEnd));
    ExpectEndMirrored("start", actual.start, map(from.start, from.lineOfStart), reach);
    ExpectEndMirrored("end", actual.end, map(from.end, from.lineOfEnd), reach);
  } else if (leading == OffsetList) {
    // OffsetList has no selection of its own: the hex caret goes to the start.
    EXPECT_EQ(SelectedRange(HexPane), (PaneRange{0, 0}));
  }
}

int CaretLine(HWND leading) { return IsPane(leading) ? SelectionOf(leading).lineOfEnd : 0; }

// Gives file offsets, with the end exclusive. Both ends round down to a byte, so hex positions 0
// to 4 give one byte: the second, only partly selected, is left out.
BytesSelected BytesSelectedIn(HWND pane) {
  const Selection selection = SelectionOf(pane);
  const std::int64_t pageStart = testpage::ByteOffset(viewerState.currentPage);
  return {pageStart + ByteInPage(pane, selection.start, selection.lineOfStart),
          pageStart + ByteInPage(pane, selection.end, selection.lineOfEnd)};
}

void PrintTo(const BytesSelected& selected, std::ostream* out) {
  *out << "bytes " << selected.first << " to " << selected.end;
}

std::string ExpectedInspectorHead(HWND pane) {
  const BytesSelected selected = BytesSelectedIn(pane);
  const auto offset = [](std::int64_t value) {
    char text[48];
    std::snprintf(text, sizeof(text), "0x%llX (%lld)", static_cast<unsigned long long>(value),
                  static_cast<long long>(value));
    return std::string(text);
  };
  // Can be 0 even with characters selected, when both ends lie within one byte of the hex pane;
  // the last byte then reads as none.
  const std::int64_t length = std::max<std::int64_t>(selected.end - selected.first, 0);
  return "First byte: " + offset(selected.first) + "\r\nLast byte: " +
         (length > 0 ? offset(selected.first + length - 1) : "none, no selection") +
         "\r\nLength: " + offset(length);
}

std::int64_t SearchOriginNow(bool backward) {
  HWND worked = CommandPaneNow();
  const Selection selection = SelectionOf(worked);
  const std::int64_t first = testpage::ByteOffset(viewerState.currentPage) +
                             ByteInPage(worked, selection.start, selection.lineOfStart);
  // Searching forward from a selection starts one byte on, so that a hit just selected isn't found
  // again but one overlapping it still is. Backward needs no shift, as ExpectedHit starts in front
  // of the origin: with bytes 100 to 104 selected, forward tries 101 first and backward 99.
  return selection.end > selection.start && !backward ? first + 1 : first;
}

// Tries each offset of the file once in the direction of the search, wrapping round at the end,
// and returns the first match or -1.
std::int64_t ExpectedHit(const FileContent& content, const SearchChoice& choice, bool backward,
                         std::int64_t origin) {
  const std::int64_t length = content.length;
  // The starts from which all the bytes still fit: 3 bytes in a 10-byte file leave 8, from 0 to 7.
  const std::int64_t places = length - static_cast<std::int64_t>(choice.bytes.size()) + 1;
  if (places <= 0) return -1;
  const std::int64_t from = origin >= 0 && origin < length ? origin : 0;
  for (std::int64_t k = 0; k < length; ++k) {
    // The remainder of a negative number is negative or 0 in C++, hence the added length: backward
    // from 0 in a 10-byte file, -1 becomes 9.
    const std::int64_t place =
        backward ? ((from - 1 - k) % length + length) % length : (from + k) % length;
    // The bound is tested first, so MatchesAt never reads past the end and no match runs from the
    // file's end into its start.
    if (place < places && MatchesAt(content, choice, place)) return place;
  }
  return -1;
}

// A text is quoted as typed, but bytes are written in one form whatever the typing was: "4d5a" is
// reported as 4D 5A.
std::string NotFoundText(const SearchChoice& choice) {
  if (!choice.hex)
    return "Can't find \"" + std::string(choice.text.begin(), choice.text.end()) + "\".";
  static const char DIGITS[] = "0123456789ABCDEF";
  std::string bytes;
  for (const std::uint8_t value : choice.bytes) {
    if (!bytes.empty()) bytes += ' ';
    bytes += DIGITS[value >> 4];
    bytes += DIGITS[value & 0xF];
  }
  return "Can't find the bytes " + bytes + ".";
}
