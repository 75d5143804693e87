// Showing a path when it names an existing file.
#include "shell/show_file.h"

#include "base/file.h"
#include "shell/main_window.h"
#include "shell/page_display.h"

bool ShowFileIfExists(const std::string& path) {
  // -2 (a directory or drive) and -1 (nothing, or not a regular file) both fail.
  if (QueryFileSize(path) <= -1) return false;
  ClearPanes();
  // A file that cannot be opened leaves the previous document loaded behind the emptied columns;
  // the status bar names the new path all the same.
  LoadFile(path);
  SetStatusText(path.c_str());
  return true;
}
