/*
 * Keeps one process-wide trace state, built on first use, and passes each line to standard error,
 * an optional log file and an in-memory list, which the other functions read, clear or redirect.
 */
#include "Trace.h"

#include <cstdio>

namespace platform {

namespace {
struct TraceState {
    std::vector<std::string> lines;
    bool echo = true;
    std::FILE* file = nullptr;
    std::size_t written = 0;
    ~TraceState() {
        if (file) std::fclose(file);
    }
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
    // Strictly less leaves room for the newline counted below, so the tally never passes the
    // limit. A line too long for the rest is skipped, but a shorter one after it may still fit.
    if (s.file && s.written + line.size() < kTraceFileLimit) {
        std::fprintf(s.file, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(s.file); // the last lines are there after a crash too
        s.written += line.size() + 1;
    }
    // At 10000 lines the oldest 5000 go in one move, so the costly shift is rare.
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

bool setTraceFile(const std::string& path) {
    auto& s = state();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.written = 0;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "w");
    return s.file != nullptr;
}

} // namespace platform
