// The focus moves that Tab and Shift+Tab ask for.
#include "framework/tab_keys.h"

#include <vector>

namespace {

std::vector<HWND> TabStops(HWND window) {
  std::vector<HWND> stops;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const LONG style = GetWindowLongA(child, GWL_STYLE);
    if ((style & WS_TABSTOP) != 0 && IsWindowVisible(child) && IsWindowEnabled(child)) {
      stops.push_back(child);
    }
  }
  return stops;
}

// The direct child of `window` that holds `focus` (a control's own inner window counts as the
// control), or null when the focus is outside the window's children.
HWND ChildHolding(HWND window, HWND focus) {
  for (HWND h = focus; h != nullptr; h = GetParent(h)) {
    if (GetParent(h) == window) return h;
  }
  return nullptr;
}

// Index of the last tab stop that comes before `child` in child order, wrapping to the last one.
std::size_t TabStopBefore(HWND window, HWND child, const std::vector<HWND>& stops) {
  std::size_t found = stops.size() - 1;
  std::size_t next = 0;
  for (HWND h = GetWindow(window, GW_CHILD); h != nullptr && h != child;
       h = GetWindow(h, GW_HWNDNEXT)) {
    if (next < stops.size() && stops[next] == h) found = next++;
  }
  return found;
}

}  // namespace

void MoveTabFocus(HWND window, bool forward) {
  const std::vector<HWND> stops = TabStops(window);
  if (stops.empty()) return;
  HWND focus = GetFocus();
  HWND child = ChildHolding(window, focus);
  std::size_t at = stops.size();
  for (std::size_t i = 0; i < stops.size(); ++i) {
    if (stops[i] == child) at = i;
  }
  if (forward) {
    if (at < stops.size()) {
      SetFocus(stops[(at + 1) % stops.size()]);
    } else if (child == nullptr) {
      SetFocus(stops.front());
    }
    return;
  }
  if (at < stops.size()) {
    SetFocus(stops[(at + stops.size() - 1) % stops.size()]);
  } else if (child == nullptr) {
    SetFocus(stops.back());
  } else {
    SetFocus(stops[TabStopBefore(window, child, stops)]);
  }
}
