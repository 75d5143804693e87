#pragma once

#include <windows.h>

// Loads a library and holds it until CloseLibrary or ReleaseFramework; null when it cannot be
// loaded.
HMODULE OpenLibrary(const char* name);
// Frees a library OpenLibrary loaded and stops holding it.
void CloseLibrary(HMODULE library);
