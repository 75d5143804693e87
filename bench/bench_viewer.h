#pragma once

// The real window for the benchmarks that run the shell in-process: started as the program starts
// it and ended as Shutdown ends it, without ending the process.

// The program's own StartUp with `path` as the first argument, up to the event loop, then its first
// paint; false (with a line on standard error naming `program`) when the file was not loaded.
bool StartViewerWith(const char* program, const char* path);

// The panes, then the messages their going left, then the Rich Edit library, then the framework.
void EndViewer();
