#pragma once

namespace platform {

// SIGTERM and SIGINT (a session ending, Ctrl+C in a terminal) as a request to quit
// cleanly: the handler only notes the signal, and the game loop ends its turn, saves
// and returns. A second signal while the first is being handled is not lost.
void installQuitSignals();
bool quitSignalled();
// Forgets a noted signal (tests, and a new loop in the same process).
void clearQuitSignal();

} // namespace platform
