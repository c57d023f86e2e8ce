#pragma once

#include "Application.h"

namespace platform {

// Runs the game binary: parses the command line, loads the content and fonts, then
// either opens the window and runs the game loop, or runs a scenario headless.
// Returns the process exit status.
int launch(int argc, const char* const* argv, const ApplicationFactory& makeApp);

} // namespace platform
