/*
 * Turns SIGTERM and SIGINT into one process-wide flag that the handler sets and signalled() polls.
 * The destructor restores the saved handlers but leaves the flag alone, so a noted signal outlives
 * the object until clear() is called.
 */
#include "QuitSignals.h"

#include <atomic>

namespace platform {

namespace {

std::atomic<bool> gSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void noteQuitSignal(int) {
    gSignalled.store(true, std::memory_order_relaxed);
}

} // namespace

#ifdef _WIN32
QuitSignals::QuitSignals() {
    previousTerm_ = std::signal(SIGTERM, noteQuitSignal);
    previousInt_ = std::signal(SIGINT, noteQuitSignal);
}

QuitSignals::~QuitSignals() {
    std::signal(SIGTERM, previousTerm_);
    std::signal(SIGINT, previousInt_);
}
#else
QuitSignals::QuitSignals() {
    struct sigaction action {};
    action.sa_handler = noteQuitSignal;
    sigemptyset(&action.sa_mask);
    // Without SA_RESTART, a blocking system call interrupted by the signal could fail with EINTR
    // in code that does not expect it.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}
#endif

bool QuitSignals::signalled() {
    return gSignalled.load(std::memory_order_relaxed);
}

void QuitSignals::clear() {
    gSignalled.store(false, std::memory_order_relaxed);
}

} // namespace platform
