#pragma once

#include <functional>
#include <optional>
#include <string>

// A modal dialog that asks for one line of text, owned by the framework's window: a prompt, one
// edit box, a line that says what is wrong with the text, OK and Cancel.

// What OK does with the text typed: "" accepts it and the dialog closes; any other text is one
// line telling the user what is wrong, which then shows under the box while the dialog stays open
// with the text selected.
using LineCheck = std::function<std::string(const std::string& typed)>;

// The dialog captioned `title`, with `prompt` above the edit box, which has the focus; OK is the
// default button (Enter), Cancel closes it as Esc and the close box do. Returns the text that OK
// accepted, or nullopt after a cancel or when the dialog cannot be shown.
std::optional<std::string> ShowLineDialog(const std::string& title, const std::string& prompt,
                                          const LineCheck& check);
