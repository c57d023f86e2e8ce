#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The debug trace: short failure notes for developers, never shown to the player.
// Lines go to standard error (when echo is on) and are kept for the headless driver.
void trace(std::string_view line);
const std::vector<std::string>& traceLines();
void clearTrace();
void setTraceEcho(bool echo);

} // namespace platform
