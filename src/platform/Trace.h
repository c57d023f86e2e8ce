#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The debug trace: short failure notes for developers, never shown to the player.
// Lines are kept for the headless driver, written to the log file (when one is open)
// and to standard error (when echo is on).
void trace(std::string_view line);
const std::vector<std::string>& traceLines();
void clearTrace();
void setTraceEcho(bool echo);
// Writes every later line to the file at `path`, emptied first; a run writes at most
// kTraceFileLimit bytes there. False (and no file) when it cannot be opened. An empty
// path closes the file.
constexpr std::size_t kTraceFileLimit = 1 << 20;
bool setTraceFile(const std::string& path);

} // namespace platform
