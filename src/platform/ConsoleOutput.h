#pragma once

namespace platform {

// Windows starts the game without a console (it is a program of the windows subsystem,
// so a player sees no console window). Started from a console (cmd, PowerShell), its
// output (the headless driver's report, --help, traces) goes to that console; output
// redirected to a file or a pipe stays there. Does nothing on other systems.
void useParentConsole();

} // namespace platform
