#pragma once

#include <windows.h>

// Loads a library and holds it until CloseLibrary or ReleaseFramework; null when it cannot be
// loaded.
HMODULE OpenLibrary(const char* name);
// OpenLibrary on the file `name` in the system folder, by its full path: a library of that name
// in the exe's own folder, which Windows searches first for a bare name, is never taken.
HMODULE OpenSystemLibrary(const char* name);
// Takes the current folder out of the search for libraries loaded by a bare name, from here on and
// for the whole process.
void KeepCurrentFolderOutOfLibrarySearch();
// Frees a library OpenLibrary loaded and stops holding it.
void CloseLibrary(HMODULE library);
