// The table of objects the framework holds.
#include "framework/framework_objects.h"

FrameworkObjects& HeldObjects() {
  static FrameworkObjects objects;
  return objects;
}

FrameworkWindow* FindFrameworkWindow(HWND window) {
  for (FrameworkWindow& record : HeldObjects().windows) {
    // Points into the vector, so it holds only until a record is added or the list is cleared.
    if (record.window == window) return &record;
  }
  return nullptr;
}

HWND FirstFrameworkWindow() {
  for (const FrameworkWindow& record : HeldObjects().windows) {
    // A record can outlast its window, so destroyed ones are skipped.
    if (IsWindow(record.window)) return record.window;
  }
  return nullptr;
}
