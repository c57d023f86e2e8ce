#pragma once

#include <string>

namespace platform {

// The host system: language, browser, quitting, the version and the data folder.
class System {
public:
    virtual ~System() = default;
    // The user's preferred language as a code like "en", "pt-BR", "zh-Hant"; "en" if unknown.
    virtual std::string languageCode() const = 0;
    // Opens the address in the system browser (never through a shell). False on failure.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
    virtual std::string version() const = 0;
    // The folder for the user's saves (XDG data home on Linux).
    virtual std::string userDataDir() const = 0;
};

} // namespace platform
