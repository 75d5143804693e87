// The toolbar, its buttons and their tooltips.
#include "framework/toolbar.h"

#include "framework/framework_objects.h"

namespace {

// Not a command id of any button, so the toolbar's own id never reads as one.
constexpr UINT TOOLBAR_ID = 0x7F00;

bool AddButton(HWND toolbar, const TBBUTTON& button) {
  return SendMessageA(toolbar, TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button)) != 0;
}

}  // namespace

HWND MakeToolbar(HWND parent) {
  // A control placed inside the toolbar's band (a text beside its last button) is its sibling and
  // lies above it, being made before it: WS_CLIPSIBLINGS keeps the toolbar's background from
  // painting over it whenever the whole window repaints.
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS;
  HWND toolbar = CreateToolbarEx(parent, style, TOOLBAR_ID, 0, nullptr, 0, nullptr, 0, 0, 0, 0, 0,
                                 sizeof(TBBUTTON));
  if (toolbar == nullptr) return nullptr;
  if (!HoldOrRelease(HeldObjects().toolbars, toolbar, [toolbar] { DestroyWindow(toolbar); })) {
    return nullptr;
  }
  TBADDBITMAP images{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  SendMessageA(toolbar, TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&images));
  // A tip shows while the window is inactive too, and '&' in a tip is a plain character.
  HWND tips = reinterpret_cast<HWND>(SendMessageA(toolbar, TB_GETTOOLTIPS, 0, 0));
  if (tips != nullptr) {
    SetWindowLongA(tips, GWL_STYLE, GetWindowLongA(tips, GWL_STYLE) | TTS_ALWAYSTIP | TTS_NOPREFIX);
  }
  return toolbar;
}

bool AddStandardButton(HWND toolbar, int commandId, int image) {
  TBBUTTON button{};
  button.iBitmap = image;
  button.idCommand = commandId;
  button.fsState = TBSTATE_ENABLED;
  button.fsStyle = TBSTYLE_BUTTON;
  button.iString = -1;
  return AddButton(toolbar, button);
}

bool SetButtonTooltip(HWND toolbar, int commandId, const char* text) {
  HWND tips = reinterpret_cast<HWND>(SendMessageA(toolbar, TB_GETTOOLTIPS, 0, 0));
  if (tips == nullptr) return false;
  // The toolbar registered each button with its tooltip control as a tool with the button's
  // command id; this gives that tool its text.
  TOOLINFOA tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = toolbar;
  tool.uId = static_cast<UINT_PTR>(commandId);
  tool.lpszText = const_cast<char*>(text);
  SendMessageA(tips, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
  return true;
}

bool AddSeparator(HWND toolbar) {
  TBBUTTON separator{};
  separator.fsStyle = TBSTYLE_SEP;
  return AddButton(toolbar, separator);
}

int RightEdgeOfLastItem(HWND toolbar) {
  const LRESULT count = SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0);
  RECT item{};
  if (count <= 0 || !SendMessageA(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(count - 1),
                                  reinterpret_cast<LPARAM>(&item))) {
    return -1;
  }
  MapWindowPoints(toolbar, GetParent(toolbar), reinterpret_cast<POINT*>(&item), 2);
  return item.right;
}
