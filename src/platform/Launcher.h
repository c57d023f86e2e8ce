#pragma once

#include "Application.h"
#include "Library.h"

#include <span>

namespace platform {

// Runs the game binary: parses the command line, loads the content and fonts, then
// either opens the window and runs the game loop, or runs a scenario headless.
// Returns the process exit status. The content must hold every `required` symbol, or the
// game does not start (exit status 1, each missing file or symbol named).
int launch(int argc, const char* const* argv, const ApplicationFactory& makeApp,
           std::span<const RequiredSymbol> required = {});

} // namespace platform
