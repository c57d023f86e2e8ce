/*
 * Keeps each address it is asked to open and reports success, so callers carry on as if it had
 * opened.
 */
#include "RecordingSystem.h"

namespace platform {

RecordingSystem::RecordingSystem(std::string userDataDir, std::string languageCode)
    : dataDir_(std::move(userDataDir)), language_(std::move(languageCode)) {}

bool RecordingSystem::openUrl(const std::string& url) {
    urls_.push_back(url);
    return true;
}

std::string RecordingSystem::version() const {
    return BIMLOW_VERSION;
}

} // namespace platform
