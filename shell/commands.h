#pragma once

// The toolbar's commands, as MainLoop runs them for an EVENT_MENU.

// Runs the handler of command `id`; the disabled buttons' ids and any id outside the toolbar run
// nothing. CMD_CLOSE ends the process through Shutdown.
void RunCommand(int id);

// The About box's text: the version line, then the credits, lines separated by line feeds.
extern const char* const ABOUT_TEXT;
