#pragma once

#include <cstdint>
#include <optional>

// F5, the file as it is now, and the length that Go to and Find take when they start.

// Measures the document again and shows the page that holds the caret, or the file's last page
// when it no longer reaches that one, with the selection of the pane the user worked in where it
// was, kept within the file's new end; the other pane, OffsetList and PositionLabel follow it.
// A file that can no longer be read is said so in a message, and nothing changes. Nothing without
// a document.
void OnRefresh();

// The document's length as it is now, for a command that starts (its title `caption`): when the
// file can no longer be read a message under that title says so, and nullopt.
std::optional<std::int64_t> MeasureDocumentOrSay(const char* caption);
