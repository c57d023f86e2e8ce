#include "QuitSignals.h"

#include <atomic>
#include <csignal>

namespace platform {

namespace {

std::atomic<bool> gSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void noteQuitSignal(int) {
    gSignalled.store(true, std::memory_order_relaxed);
}

} // namespace

void installQuitSignals() {
    std::signal(SIGTERM, noteQuitSignal);
    std::signal(SIGINT, noteQuitSignal);
}

bool quitSignalled() {
    return gSignalled.load(std::memory_order_relaxed);
}

void clearQuitSignal() {
    gSignalled.store(false, std::memory_order_relaxed);
}

} // namespace platform
