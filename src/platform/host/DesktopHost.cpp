/*
 * Supplies the desktop's answers to the host functions: the factories each return a new object the
 * caller owns, and the loop runs to its end before `ended` is called.
 */
#include "Host.h"
#include "platform/GameLoop.h"
#include "platform/fs/DiskFiles.h"
#include "platform/net/CurlHttp.h"

namespace platform {

std::unique_ptr<Files> makeHostFiles() {
    return std::make_unique<DiskFiles>();
}

std::unique_ptr<SdlSystem> makeHostSystem() {
    return std::make_unique<SdlSystem>();
}

std::unique_ptr<Http> makeHostHttp() {
    return std::make_unique<CurlHttp>();
}

LateFonts* hostLateFonts() {
    return nullptr;
}

void driveLoop(GameLoop& loop, std::function<void()> ended) {
    loop.run();
    ended();
}

} // namespace platform
