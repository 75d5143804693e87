#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

// The "Go to" dialog: modal, owned by `owner`, one edit box for an offset. OK takes an offset
// inside a document of `fileLength` bytes; for any other text the dialog says in one line what is
// wrong and stays open. Returns the offset, or nullopt after Cancel or Esc.
std::optional<std::int64_t> ShowGoToDialog(HWND owner, std::int64_t fileLength);
