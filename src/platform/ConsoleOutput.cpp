/*
 * Attaches the process to its parent's console and reopens there only the standard streams that
 * had no usable handle.
 */
#include "ConsoleOutput.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <cstdio>
#include <windows.h>
#endif

namespace platform {

#ifdef _WIN32

namespace {

bool usable(DWORD which) {
    HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

} // namespace

void useParentConsole() {
    // Both streams are tested before attaching, because AttachConsole can itself change the
    // standard handles and hide which were redirected.
    const bool out = usable(STD_OUTPUT_HANDLE);
    const bool err = usable(STD_ERROR_HANDLE);
    if (out && err) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return; // started from Explorer
    if (!out && std::freopen("CONOUT$", "w", stdout)) std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

#else

void useParentConsole() {}

#endif

} // namespace platform
