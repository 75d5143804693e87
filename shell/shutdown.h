#pragma once

// Ends the program for Close and the close box: the panes go first, then the messages their
// going left behind, then the Rich Edit library, then everything the framework holds; the process
// exits with code 0.
[[noreturn]] void Shutdown();
