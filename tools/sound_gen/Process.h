#pragma once

#include <string>
#include <vector>

namespace sound_gen {

// The path of a program on PATH that may be run; empty when there is none.
std::string findProgram(const std::string& name);

// Runs a program with its arguments (args[0] is the program, looked up on PATH) and
// waits for it. Never goes through a shell, so no argument is ever interpreted.
// True when the program ran and exited with status 0.
bool runProgram(const std::vector<std::string>& args);

// When on, runProgram prints each command line before it runs it.
void setEchoCommands(bool echo);

} // namespace sound_gen
