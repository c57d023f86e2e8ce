/*
 * Looks programs up on PATH and runs them as child processes, one at a time, with the caller
 * waiting for the exit status. The echo switch is shared by the whole process and affects later
 * runs only.
 */
#include "Process.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sound_gen {

namespace {
bool gEcho = false;
} // namespace

void setEchoCommands(bool echo) {
    gEcho = echo;
}

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty()) return {};
    std::istringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (folder.empty()) continue;
        std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool runProgram(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    if (gEcho) {
        std::string line;
        for (const std::string& a : args)
            line += (line.empty() ? "" : " ") + a;
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    // These pointers lead into the strings of args, which must stay unchanged until the spawn call
    // returns. The list ends with a null pointer, as the call requires.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        std::fprintf(stderr, "sound_gen: cannot start %s: %s\n", argv[0], std::strerror(error));
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return false;
    // A program ended by a signal has no exit status and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace sound_gen
