#pragma once

#include <windows.h>

#include <optional>

#include "shell/find_choices.h"

// The Find dialog: modal, owned by `owner`, its edit box holding `start`'s text (all of it
// selected, with the focus), its check boxes and its encoding list `start`'s choices; the list is
// greyed while Hex is ticked. "Find next" closes it only for choices that can be looked for;
// otherwise it says in one line why not and stays open. The choices the user found with, or
// nullopt for Cancel, Esc and the close box.
std::optional<FindChoices> ShowFindDialog(HWND owner, const FindChoices& start);
