#pragma once

#include <optional>

// The program's command line: --help and --version answer on standard output,
// a wrong argument is explained on standard error. It is read before the
// application object exists, so these answers need no display.
//
// Returns the exit status when the program should end here (0 after an
// answer, 2 for a wrong argument), or nothing when it should start.
std::optional<int> answerCommandLine(int argc, char *argv[]);
