#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/reliability/hostile_files.h"
#include "tests/support/expected_readout.h"
#include "tests/support/gui_support.h"

// The long session's own account of what the viewer should show, kept beside the viewer's and
// worked out from the rules as the user sees them: pages round the ends, the readout, the mirror
// and the marked row after a sync, where Go to and Find put the caret and the hit, and which hit a
// search must give.

// A file the session drops, with the last page it must have.
struct SessionFile {
  FileContent content;
  std::string path;
  std::int64_t lastPage;
};

// What the user asked Find for, as typed, and the bytes that stand for it in the file.
struct SearchChoice {
  std::wstring text;
  bool hex = false;
  bool matchCase = false;
  // The item of the Find dialog's encoding list, in its order: Windows-1252, UTF-8, UTF-16 LE,
  // UTF-16 BE. The session types text of ASCII characters only, whose bytes are the same in the
  // first two.
  int encoding = 0;
  std::vector<std::uint8_t> bytes;
};

struct Model {
  int shown = -1;  // the file shown; -1 before the first drop and after New
  std::int64_t page = 0;
  std::int64_t lastPage = 0;
  // The control whose selection the last sync read; null while the columns hold what a load or
  // New put there, before any sync.
  HWND leading = nullptr;
  std::string position = StartUpReadout();  // the readout while `leading` is null
  bool rowFollowsCaret = true;  // false once the list's own keys moved its row, until a sync
  bool pageChanged = true;      // the panes' text is to be checked
  bool caretsAtStart = false;   // both carets are to be at the page's start
  int wheelDelta = 0;           // the part of a notch the wheel has turned
  std::optional<SearchChoice> lastFind;
  bool afterSearch = false;  // the event was a search
  bool inspectorOpen = false;

  void Synced(HWND control) {
    leading = control;
    rowFollowsCaret = true;
  }
};

// "hex", "char", "list", "window" or "nothing", for the event's description.
const char* PaneName(HWND control);

// Everything on the screen that a command may change, and the pane the user worked in.
struct View {
  std::int64_t page;
  std::vector<std::string> rows;
  int row;
  PaneRange hex;
  PaneRange chars;
  std::string readout;
  HWND focus;
  HWND worked;  // focusedPane
  bool operator==(const View&) const = default;
};
View ViewNow();
// For a failure's message: the view's fields, the rows only by their count and first label.
void PrintTo(const View& view, std::ostream* out);

// The pane the user worked in, which Go to puts its caret into, Find starts from and selects a hit
// in, F5 keeps the selection of and the Inspector reads: CharPane when the user worked there last,
// HexPane otherwise.
HWND CommandPane(HWND worked);
HWND CommandPaneNow();

// The position in `pane` in front of the byte `inPage` of the page.
std::int64_t PanePosition(HWND pane, std::int64_t inPage);
// The selection of the bytes `first` to `end` - 1 of the page in `pane`: a selection that ends on
// a line's last byte ends at that line's end, not at the next line's start.
PaneRange HitRange(HWND pane, std::int64_t first, std::int64_t end);

// What the label shows after a sync of `leading` with the viewer on the model's page.
std::string ReadoutAfterSync(const Model& model, HWND leading);
// The other pane's selection is the mapping of the leading one's, end by end.
void ExpectMirrored(HWND leading);
// The line of the caret of `leading`, whose row a sync marks: for OffsetList, which answers no
// selection message, line 0.
int CaretLine(HWND leading);

// The bytes a pane's selection covers, `first` to `end` - 1, as offsets in the file.
struct BytesSelected {
  std::int64_t first;
  std::int64_t end;
  bool operator==(const BytesSelected&) const = default;
};
BytesSelected BytesSelectedIn(HWND pane);
void PrintTo(const BytesSelected& selected, std::ostream* out);
// The Inspector's first three lines for the selection of `pane`, without the last line's end: its
// first byte's offset, its last byte's ("none, no selection" for a caret) and its length, each in
// hex and in decimal.
std::string ExpectedInspectorHead(HWND pane);

// What a search is to give: the hit's offset, or -1 when the file holds no hit.
struct SearchExpectation {
  SearchChoice choice;
  bool backward = false;
  std::int64_t origin = 0;
  std::int64_t hit = -1;
};
// Where Find next (or previous, `backward`) starts in the view as it is now: in the pane the user
// worked in (HexPane before either pane has had the focus), the caret's byte; with a selection the
// byte after its first forwards, its first byte backwards.
std::int64_t SearchOriginNow(bool backward);
// The first place round the file from `origin` whose bytes match: forwards origin, origin + 1, ...
// to the end and on from 0; backwards origin - 1 down to 0 and on from the end. An origin outside
// the file counts from 0. Without Match case letters A to Z match either case (the session looks
// for no other letters as text).
std::int64_t ExpectedHit(const FileContent& content, const SearchChoice& choice, bool backward,
                         std::int64_t origin);
// The message a search that finds nothing shows.
std::string NotFoundText(const SearchChoice& choice);
