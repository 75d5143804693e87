#pragma once

// The Find dialog's and the search progress's templates (find_dialog.rc) and their controls.
#define FIND_DIALOG 200
#define FIND_PROGRESS 201

#define ID_FIND_TEXT 1001
#define ID_FIND_HEX 1002
#define ID_FIND_MATCH_CASE 1003
#define ID_FIND_ERROR 1004
#define ID_PROGRESS_TEXT 1005
#define ID_FIND_ENCODING 1006
#define ID_FIND_ENCODING_LABEL 1007
#define ID_PROGRESS_BYTES 1008
