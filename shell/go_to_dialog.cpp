// The "Go to" dialog: the framework's one-line dialog with the offset's reading as its check.
#include "shell/go_to_dialog.h"

#include <string>

#include "core/offset_input.h"
#include "framework/line_dialog.h"

std::optional<std::int64_t> ShowGoToDialog(std::int64_t fileLength) {
  const auto check = [fileLength](const std::string& typed) {
    const OffsetInput input = ParseOffset(typed, fileLength);
    return OffsetProblemText(input.problem, fileLength);
  };
  const std::optional<std::string> typed =
      ShowLineDialog("Go to", "Offset (decimal, or hex as 0x1C0 or 1C0h):", check);
  if (!typed) return std::nullopt;
  // The text was accepted, so it reads as an offset inside the document.
  return ParseOffset(*typed, fileLength).offset;
}
