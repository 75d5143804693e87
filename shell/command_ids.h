#pragma once

// The toolbar's command ids, as the buttons (and the keys and the wheel that share their
// commands) send them in EVENT_MENU.
constexpr int CMD_NEW = 3;
constexpr int CMD_OPEN = 4;
constexpr int CMD_SAVE_AS = 5;  // always disabled
constexpr int CMD_CLOSE = 6;
constexpr int CMD_BACK = 7;
constexpr int CMD_FORWARD = 8;
constexpr int CMD_CUT = 9;  // always disabled
constexpr int CMD_COPY = 10;
constexpr int CMD_PASTE = 11;  // always disabled
constexpr int CMD_ABOUT = 12;

// Commands without a button: the program's keys (shell/main_keys.cpp) send them in EVENT_MENU.
constexpr int CMD_GO_TO = 13;
// Find's commands; RunCommand hands them to Find's handlers.
constexpr int CMD_FIND = 14;
constexpr int CMD_FIND_NEXT = 15;
constexpr int CMD_FIND_PREVIOUS = 16;
// F5: the file as it is now.
constexpr int CMD_REFRESH = 17;
// Opens or closes the Inspector (shell/inspector_window.h).
constexpr int CMD_INSPECTOR = 18;
