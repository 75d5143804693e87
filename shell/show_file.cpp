// Showing a path when it names an existing file.
#include "shell/show_file.h"

#include "base/file.h"
#include "shell/main_window.h"
#include "shell/page_display.h"

bool ShowFileIfExists(const std::string& path) {
  // -2 (a directory or drive) and -1 (nothing, or not a regular file) both fail.
  if (QueryFileSize(path) <= -1) return false;
  // A file that exists but cannot be opened (held elsewhere without read sharing, not readable)
  // changes nothing on screen: the document still loaded stays shown under its own path. Emptying
  // the columns and naming the new path here would show the old document's pages under it.
  if (LoadFile(path) == 1) SetStatusText(path.c_str());
  return true;
}
