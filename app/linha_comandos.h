#pragma once
// What the nuvelta program does with its command line before any window:
// --help and --version print and end the program, with or without a display.

#include <optional>

namespace nuvelta {

// The exit status when the command line asked for help or the version (the
// text already printed); nothing when the window is to open.
std::optional<int> respondeLinhaDeComandos(int argc, char* argv[]);

}  // namespace nuvelta
