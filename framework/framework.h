#pragma once

// The app framework's life: set up once before any window, released once at the very end.

// Takes the current folder out of the library search path, then initialises the common controls
// (toolbar, tooltips, status bar) and COM for the thread.
// Returns false when the common controls cannot be initialised.
bool InitFramework();

// Frees every object the framework still holds, in an order that keeps each one valid while the
// objects that depend on it go: the windows it opened (with their children), then the fonts those
// children drew with, the key table, the libraries it loaded; last COM for the thread.
// Safe to call more than once.
void ReleaseFramework();
