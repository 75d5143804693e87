// The process's own command line.
#include <windows.h>

#include "base/command_line.h"

std::string FirstArgument() { return FirstArgumentOf(GetCommandLineA()); }
