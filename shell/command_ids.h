#pragma once

// The toolbar's command ids, as the buttons send them in EVENT_MENU.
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
