#pragma once

// The Go to dialog's template (go_to_dialog.rc) and its controls. The template's id is apart from
// those of find_dialog_ids.h: the two scripts go into one module.
#define GO_TO_DIALOG 210

#define ID_GO_TO_PROMPT 1101
#define ID_GO_TO_OFFSET 1102
#define ID_GO_TO_PROBLEM 1103
