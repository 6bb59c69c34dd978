// Start-up of the program: the program directory, the game, the main window.
#pragma once

namespace tessels {

// Runs the program; returns the exit code.
int runapp(int argc, char** argv);

} // namespace tessels
