// The end-to-end tests' eyes: a console program that reads, from outside, what the viewer's
// window shows, and answers its message boxes. One command a run; the driver scripts poll it.
//
//   probe state              the window, its controls and the toolbar buttons, one key=value a line
//   probe point hex|char N   screen point inside character N of a pane: "x y"
//   probe box TITLE          a dialog or message box with that caption: its text, icon, owner
//                            and place; for the open dialog its file name box (in UTF-8)
//   probe answer TITLE       presses OK in that message box
//   probe clipboard          the clipboard's text
//   probe set-clipboard T    puts T on the clipboard
//   probe close-box          screen point inside the window's close box: "x y"
//   probe ink                the lines of ink the screen shows in each pane: HexPane's in each
//                            pair colour, CharPane's in the text colour
//   probe bands              the bands of ink the screen shows, top to bottom, as "top-bottom"
//                            in screen rows: the offset column's labels, HexPane's lines
//   probe run EXE LINE       starts EXE with exactly LINE as its command line, waits, exits
//                            with its exit code
//
// Texts are printed with CR, LF, TAB and backslash escaped as \r, \n, \t and \\.
// Exit code 0 when the thing asked about was found, 1 when not, 2 on a usage error.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/viewer_state.h"
#include "tests/support/screen_pixels.h"

namespace {

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return out;
}

void Print(const char* key, const std::string& value) {
  std::printf("%s=%s\n", key, Escaped(value).c_str());
}

std::string WindowText(HWND window) {
  std::vector<char> text(65536, '\0');
  const LRESULT length =
      SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return std::string(text.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::string WindowTextUtf8(HWND window) {
  std::vector<wchar_t> text(65536, L'\0');
  // WM_GETTEXT itself: GetWindowTextW gives another process's control only its caption.
  const auto length = static_cast<int>(
      SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  if (length <= 0) return "";
  std::vector<char> utf8(static_cast<std::size_t>(length) * 4 + 1, '\0');
  const int written = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(),
                                          static_cast<int>(utf8.size()), nullptr, nullptr);
  return std::string(utf8.data(), written > 0 ? static_cast<std::size_t>(written) : 0);
}

std::string ClassOf(HWND window) {
  char name[256] = {};
  GetClassNameA(window, name, sizeof(name));
  return name;
}

// A block of memory in the viewer's process, for the messages whose pointers Wine does not carry
// across processes.
class RemoteBlock {
 public:
  RemoteBlock(HWND window, SIZE_T size) : size_(size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_ =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_ != nullptr) {
      address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
  }
  ~RemoteBlock() {
    if (address_ != nullptr) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_ != nullptr) CloseHandle(process_);
  }
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;
  bool Valid() const { return address_ != nullptr; }
  LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }
  bool Read(void* destination) const {
    SIZE_T read = 0;
    return ReadProcessMemory(process_, address_, destination, size_, &read) && read == size_;
  }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
  SIZE_T size_;
};

struct Viewer {
  HWND window = nullptr;
  HWND offsetList = nullptr;
  HWND hexPane = nullptr;
  HWND charPane = nullptr;
  HWND positionLabel = nullptr;
  HWND toolbar = nullptr;
  HWND statusBar = nullptr;
};

RECT RectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

Viewer FindViewer() {
  Viewer viewer;
  viewer.window = FindWindowA("WindowClass_0", nullptr);
  if (viewer.window == nullptr) return viewer;
  std::vector<HWND> panes;
  for (HWND child = GetWindow(viewer.window, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const std::string name = ClassOf(child);
    if (lstrcmpiA(name.c_str(), "ListBox") == 0) viewer.offsetList = child;
    if (lstrcmpiA(name.c_str(), "RichEdit20A") == 0) panes.push_back(child);
    if (lstrcmpiA(name.c_str(), "Static") == 0) viewer.positionLabel = child;
    if (lstrcmpiA(name.c_str(), TOOLBARCLASSNAMEA) == 0) viewer.toolbar = child;
    if (lstrcmpiA(name.c_str(), STATUSCLASSNAMEA) == 0) viewer.statusBar = child;
  }
  // HexPane stands left of CharPane.
  std::sort(panes.begin(), panes.end(),
            [](HWND a, HWND b) { return RectOf(a).left < RectOf(b).left; });
  if (panes.size() == 2) {
    viewer.hexPane = panes[0];
    viewer.charPane = panes[1];
  }
  return viewer;
}

std::string RectText(const RECT& rect) {
  char text[64];
  std::snprintf(text, sizeof(text), "%ld %ld %ld %ld", rect.left, rect.top, rect.right,
                rect.bottom);
  return text;
}

std::string Selection(HWND pane) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(pane, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return std::to_string(start) + " " + std::to_string(end);
}

std::vector<std::string> ListRows(HWND list) {
  std::vector<std::string> rows;
  const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    // Across processes under Wine only the wide message carries the text back.
    wchar_t row[256] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(row));
    char narrow[256] = {};
    WideCharToMultiByte(CP_ACP, 0, row, -1, narrow, sizeof(narrow), nullptr, nullptr);
    rows.emplace_back(narrow);
  }
  return rows;
}

std::string FocusName(const Viewer& viewer) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(viewer.window, nullptr), &info)) return "unknown";
  if (info.hwndFocus == nullptr) return "none";
  if (info.hwndFocus == viewer.offsetList) return "offsetlist";
  if (info.hwndFocus == viewer.hexPane) return "hexpane";
  if (info.hwndFocus == viewer.charPane) return "charpane";
  if (info.hwndFocus == viewer.window) return "window";
  if (ClassOf(GetParent(info.hwndFocus)) == "InspectorWindow") return "inspector";
  return "other";
}

void PrintButtons(const Viewer& viewer) {
  if (viewer.toolbar == nullptr) return;
  RemoteBlock block(viewer.toolbar, sizeof(RECT));
  for (int id = 3; id <= 12; ++id) {
    const LRESULT index = SendMessageA(viewer.toolbar, TB_COMMANDTOINDEX, id, 0);
    if (index < 0) continue;
    RECT rect{};
    if (block.Valid() && SendMessageA(viewer.toolbar, TB_GETITEMRECT, index, block.Address()))
      block.Read(&rect);
    MapWindowPoints(viewer.toolbar, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    const bool enabled = SendMessageA(viewer.toolbar, TB_ISBUTTONENABLED, id, 0) != 0;
    std::printf("button%d=%s %ld %ld\n", id, enabled ? "enabled" : "disabled",
                (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  }
}

int State() {
  const Viewer viewer = FindViewer();
  Print("window", viewer.window != nullptr ? "1" : "0");
  if (viewer.window == nullptr) return 1;
  Print("caption", WindowText(viewer.window));
  Print("window_rect", RectText(RectOf(viewer.window)));
  Print("visible", IsWindowVisible(viewer.window) ? "1" : "0");
  Print("label", WindowText(viewer.positionLabel));
  const std::vector<std::string> rows = ListRows(viewer.offsetList);
  Print("rows", std::to_string(rows.size()));
  std::string joined;
  for (const std::string& row : rows) joined += (joined.empty() ? "" : ",") + row;
  Print("row_texts", joined);
  Print("row_selected", std::to_string(SendMessageA(viewer.offsetList, LB_GETCURSEL, 0, 0)));
  Print("offsetlist_rect", RectText(RectOf(viewer.offsetList)));
  Print("hex_text", WindowText(viewer.hexPane));
  Print("hex_sel", Selection(viewer.hexPane));
  Print("hexpane_rect", RectText(RectOf(viewer.hexPane)));
  Print("char_text", WindowText(viewer.charPane));
  Print("char_sel", Selection(viewer.charPane));
  Print("charpane_rect", RectText(RectOf(viewer.charPane)));
  Print("status", viewer.statusBar != nullptr ? WindowText(viewer.statusBar) : "");
  Print("focus", FocusName(viewer));
  PrintButtons(viewer);
  return 0;
}

// EM_POSFROMCHAR of a Rich Edit writes a POINTL, which has to live in the viewer's process.
int Point(const std::string& which, int position) {
  const Viewer viewer = FindViewer();
  HWND pane = which == "hex" ? viewer.hexPane : viewer.charPane;
  if (pane == nullptr) return 1;
  RemoteBlock block(pane, sizeof(POINTL));
  if (!block.Valid()) return 1;
  SendMessageA(pane, EM_POSFROMCHAR, static_cast<WPARAM>(block.Address()), position);
  POINTL point{};
  if (!block.Read(&point)) return 1;
  // A little inside the character cell, so that a click puts the caret right before it.
  POINT screen{point.x + 1, point.y + 4};
  ClientToScreen(pane, &screen);
  std::printf("%ld %ld\n", screen.x, screen.y);
  return 0;
}

// The two colours of HexPane's pairs: the product's own statement of them, which the renderer's
// tests hold to the colours documented.
constexpr const ColorRef (&PAIR_COLORS)[2] = PANE_COLORS;

// The lines of ink of `color` that the screen shows in `control`'s client area: runs of pixel rows
// with a pixel of that colour, each line of text one run.
int LinesOfInk(HWND control, COLORREF color) {
  RECT client{};
  if (control == nullptr || !GetClientRect(control, &client)) return -1;
  const ScreenArea shown = PixelsOf(control, client, true);
  if (shown.pixels.empty()) return -1;
  const std::uint32_t ink = PixelOfColor(color);
  int lines = 0;
  bool inLine = false;
  for (LONG y = client.top; y < client.bottom; ++y) {
    bool inked = false;
    for (LONG x = client.left; x < client.right && !inked; ++x) inked = shown.At(x, y) == ink;
    if (inked && !inLine) ++lines;
    inLine = inked;
  }
  return lines;
}

// What the screen shows of the panes, read from the screen itself rather than from the controls.
int Ink() {
  const Viewer viewer = FindViewer();
  if (viewer.window == nullptr) return 1;
  Print("hex_lines", std::to_string(LinesOfInk(viewer.hexPane, PAIR_COLORS[0])) + " " +
                         std::to_string(LinesOfInk(viewer.hexPane, PAIR_COLORS[1])));
  Print("char_lines", std::to_string(LinesOfInk(viewer.charPane, GetSysColor(COLOR_WINDOWTEXT))));
  return 0;
}

// The Inspector: whether it shows, its owner, where it stands, its text and the lines of ink the
// screen shows in its text box.
int Inspector() {
  const Viewer viewer = FindViewer();
  if (viewer.window == nullptr) return 1;
  HWND inspector = FindWindowA("InspectorWindow", nullptr);
  Print("inspector", inspector != nullptr && IsWindowVisible(inspector) ? "1" : "0");
  if (inspector == nullptr) return 0;
  HWND box = GetWindow(inspector, GW_CHILD);
  Print("inspector_caption", WindowText(inspector));
  Print("inspector_owned", GetWindow(inspector, GW_OWNER) == viewer.window ? "1" : "0");
  Print("inspector_rect", RectText(RectOf(inspector)));
  Print("inspector_box_rect", RectText(RectOf(box)));
  Print("inspector_text", WindowText(box));
  if (IsWindowVisible(inspector)) {
    Print("inspector_ink", std::to_string(LinesOfInk(box, GetSysColor(COLOR_WINDOWTEXT))));
  }
  return 0;
}

// The bands of ink on the screen of `control`'s client area, in screen rows, each the first row
// and the one after the last: runs of pixel rows with a pixel other than the row's background,
// which the pixel before the last column shows (the text never reaches it). Rows from `skipTop`
// to `skipBottom` (client rows, the last one included) count as none, and so do the first and
// last columns. -1 when the screen cannot be read.
std::string BandsOfInk(HWND control, LONG skipTop, LONG skipBottom) {
  RECT client{};
  if (control == nullptr || !GetClientRect(control, &client)) return "-1";
  const ScreenArea shown = PixelsOf(control, client, true);
  if (shown.pixels.empty() || client.right < 3) return "-1";
  POINT origin{0, 0};
  ClientToScreen(control, &origin);
  const auto inked = [&](LONG y) {
    if (y == skipTop || y == skipBottom) return false;
    const std::uint32_t background = shown.At(client.right - 2, y);
    for (LONG x = 1; x < client.right - 2; ++x) {
      if (shown.At(x, y) != background) return true;
    }
    return false;
  };
  std::string bands;
  LONG top = -1;
  for (LONG y = client.top; y <= client.bottom; ++y) {
    const bool inLine = y < client.bottom && inked(y);
    if (inLine && top < 0) top = y;
    if (!inLine && top >= 0) {
      char band[32];
      std::snprintf(band, sizeof(band), "%s%ld-%ld", bands.empty() ? "" : " ", origin.y + top,
                    origin.y + y);
      bands += band;
      top = -1;
    }
  }
  return bands;
}

// The labels' ink and HexPane's. With the focus the list draws a frame along the edges of its
// caret's row, marked or not, so the top and bottom rows of that row's rectangle are left out.
int Bands() {
  const Viewer viewer = FindViewer();
  if (viewer.window == nullptr) return 1;
  // Wine carries LB_GETITEMRECT's rectangle across processes itself.
  RECT framed{-1, -1, -1, 0};
  const LRESULT row = SendMessageA(viewer.offsetList, LB_GETCARETINDEX, 0, 0);
  if (row < 0 || SendMessageA(viewer.offsetList, LB_GETITEMRECT, static_cast<WPARAM>(row),
                              reinterpret_cast<LPARAM>(&framed)) == LB_ERR) {
    framed = RECT{-1, -1, -1, 0};
  }
  Print("list_bands", BandsOfInk(viewer.offsetList, framed.top, framed.bottom - 1));
  Print("hex_bands", BandsOfInk(viewer.hexPane, -1, -1));
  return 0;
}

struct BoxSearch {
  const char* title;
  HWND found;
};

BOOL CALLBACK FindBox(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<BoxSearch*>(data);
  if (ClassOf(window) == "#32770" && IsWindowVisible(window) &&
      WindowText(window) == search->title) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

HWND FindMessageBox(const char* title) {
  BoxSearch search{title, nullptr};
  EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Pixels of `icon` drawn at its size on the given background, as 0x00RRGGBB values.
std::vector<COLORREF> IconPixels(HICON icon, int width, int height, COLORREF background) {
  std::vector<COLORREF> pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  HBRUSH brush = CreateSolidBrush(background);
  RECT all{0, 0, width, height};
  FillRect(memory, &all, brush);
  DeleteObject(brush);
  DrawIconEx(memory, 0, 0, icon, width, height, 0, nullptr, DI_NORMAL);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(memory, x, y));
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

std::size_t Differences(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i];
  return count;
}

// Icon handles do not carry across processes under Wine, so the icon is told by what the box's
// icon control shows on the screen, against the system's error and information icons.
std::string IconName(HWND iconControl) {
  if (iconControl == nullptr) return "none";
  RECT rect{};
  GetWindowRect(iconControl, &rect);
  const int width = GetSystemMetrics(SM_CXICON);
  const int height = GetSystemMetrics(SM_CYICON);
  std::vector<COLORREF> shown;
  HDC screen = GetDC(nullptr);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) shown.push_back(GetPixel(screen, rect.left + x, rect.top + y));
  }
  ReleaseDC(nullptr, screen);
  // The corner lies outside the round icons: it shows the background they were drawn on.
  const COLORREF background = shown.front();
  const std::size_t fromError =
      Differences(shown, IconPixels(LoadIconA(nullptr, IDI_ERROR), width, height, background));
  const std::size_t fromInformation = Differences(
      shown, IconPixels(LoadIconA(nullptr, IDI_INFORMATION), width, height, background));
  const std::size_t tolerance = shown.size() / 10;
  if (fromError <= tolerance && fromError < fromInformation) return "error";
  if (fromInformation <= tolerance && fromInformation < fromError) return "information";
  return "other";
}

constexpr char EDIT_CLASS[] = "Edit";
constexpr char FOLDER_VIEW_CLASS[] = "SHELLDLL_DefView";

template <const char* ClassName>
BOOL CALLBACK FindChildOfClass(HWND window, LPARAM data) {
  if (lstrcmpiA(ClassOf(window).c_str(), ClassName) != 0) return TRUE;
  *reinterpret_cast<HWND*>(data) = window;
  return FALSE;
}

int Box(const char* title) {
  HWND box = FindMessageBox(title);
  Print("box", box != nullptr ? "1" : "0");
  if (box == nullptr) return 1;
  std::string text;
  std::string texts;        // every static text, in child order, joined by '|'
  std::string boxText;      // the first edit box's text
  std::string boxTextUtf8;  // the same, read wide and written as UTF-8: characters of any script
  HWND iconControl = nullptr;
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (boxText.empty() && lstrcmpiA(ClassOf(child).c_str(), "Edit") == 0) {
      boxText = WindowText(child);
      boxTextUtf8 = WindowTextUtf8(child);
    }
    if (lstrcmpiA(ClassOf(child).c_str(), "Static") != 0) continue;
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      iconControl = child;
    } else {
      if (text.empty()) text = WindowText(child);
      if (!texts.empty()) texts += '|';
      texts += WindowText(child);
    }
  }
  Print("text", text);
  Print("texts", texts);
  Print("edit", boxText);
  Print("edit_utf8", boxTextUtf8);
  Print("icon", IconName(iconControl));
  Print("owned", GetWindow(box, GW_OWNER) != nullptr ? "1" : "0");
  Print("viewer_window", FindWindowA("WindowClass_0", nullptr) != nullptr ? "1" : "0");
  Print("rect", RectText(RectOf(box)));
  // The open dialog: its file name box, and whether it shows the folder yet (until it does it
  // has not settled, and typed text can be lost).
  if (HWND nameBox = GetDlgItem(box, 0x47C)) {
    HWND edit = nullptr;
    EnumChildWindows(nameBox, FindChildOfClass<EDIT_CLASS>, reinterpret_cast<LPARAM>(&edit));
    Print("file_name", edit != nullptr ? WindowTextUtf8(edit) : "");
    HWND folderView = nullptr;
    EnumChildWindows(box, FindChildOfClass<FOLDER_VIEW_CLASS>,
                     reinterpret_cast<LPARAM>(&folderView));
    Print("settled", edit != nullptr && folderView != nullptr ? "1" : "0");
  }
  return 0;
}

int Answer(const char* title) {
  HWND box = FindMessageBox(title);
  if (box == nullptr) return 1;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return 0;
}

int Clipboard() {
  if (!OpenClipboard(nullptr)) return 1;
  std::string text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* locked = static_cast<const char*>(GlobalLock(data))) {
      text = locked;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  Print("clipboard", text);
  return 0;
}

int SetClipboard(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (block == nullptr) return 1;
  char* locked = static_cast<char*>(GlobalLock(block));
  lstrcpyA(locked, text.c_str());
  GlobalUnlock(block);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(block);
    return 1;
  }
  EmptyClipboard();
  const bool set = SetClipboardData(CF_TEXT, block) != nullptr;
  CloseClipboard();
  if (!set) GlobalFree(block);
  return set ? 0 : 1;
}

// The close box is found where the window itself says it is (WM_NCHITTEST), scanning the
// caption's middle line from the right.
int CloseBox() {
  HWND window = FindWindowA("WindowClass_0", nullptr);
  if (window == nullptr) return 1;
  const RECT rect = RectOf(window);
  const int y = rect.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
  for (int x = rect.right - 1; x > rect.right - 80; --x) {
    if (SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) {
      // A few pixels further in, away from the box's edge.
      std::printf("%d %d\n", x - 4, y);
      return 0;
    }
  }
  return 1;
}

int Run(const char* exe, const char* line) {
  std::vector<char> commandLine(line, line + lstrlenA(line) + 1);
  STARTUPINFOA startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(exe, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "probe: cannot start %s (%lu)\n", exe, GetLastError());
    return 2;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 2;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "state") return State();
  if (command == "point" && argc == 4) return Point(argv[2], std::atoi(argv[3]));
  if (command == "box" && argc == 3) return Box(argv[2]);
  if (command == "answer" && argc == 3) return Answer(argv[2]);
  if (command == "clipboard") return Clipboard();
  if (command == "set-clipboard" && argc == 3) return SetClipboard(argv[2]);
  if (command == "close-box") return CloseBox();
  if (command == "ink") return Ink();
  if (command == "inspector") return Inspector();
  if (command == "bands") return Bands();
  if (command == "run" && argc == 4) return Run(argv[2], argv[3]);
  std::fprintf(stderr,
               "usage: probe state|point hex|char N|box TITLE|answer TITLE|clipboard|"
               "set-clipboard TEXT|close-box|ink|bands|inspector|run EXE LINE\n");
  return 2;
}
