#pragma once

#include <csignal>

namespace platform {

// SIGTERM and SIGINT (a session ending, Ctrl+C in a terminal) as a request to quit
// cleanly, while an object of this class lives: the handler only notes the signal, and
// the game loop ends its turn, saves and returns. The handlers that were there before
// come back when it goes.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    static bool signalled();
    // Forgets a noted signal (a new loop in the same process, tests).
    static void clear();

private:
#ifdef _WIN32
    void (*previousTerm_)(int) = SIG_DFL;
    void (*previousInt_)(int) = SIG_DFL;
#else
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
#endif
};

} // namespace platform
