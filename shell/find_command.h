#pragma once

// Find, Find next and Find previous: the commands behind Ctrl+F, F3 and Shift+F3.

// Opens the Find dialog with the last choices and looks for what it gives, forwards. Nothing
// without a document.
void OnFind();

// Looks for the last choices again, forwards or `backward`; the Find dialog first when nothing
// has been looked for yet. Nothing without a document.
void OnFindNext(bool backward);
