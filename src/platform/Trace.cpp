/*
 * Keeps debug lines in one process-wide state, created on first use, and echoes them to standard
 * error.
 */
#include "Trace.h"

#include <cstdio>

namespace platform {

namespace {
struct TraceState {
    std::vector<std::string> lines;
    bool echo = true;
};
TraceState& state() {
    static TraceState s;
    return s;
}
constexpr std::size_t kMaxLines = 10000;
} // namespace

void trace(std::string_view line) {
    auto& s = state();
    if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    // At 10000 lines the oldest 5000 go together, so the costly shift of the rest happens rarely.
    if (s.lines.size() >= kMaxLines)
        s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.emplace_back(line);
}

const std::vector<std::string>& traceLines() {
    return state().lines;
}
void clearTrace() {
    state().lines.clear();
}
void setTraceEcho(bool echo) {
    state().echo = echo;
}

} // namespace platform
