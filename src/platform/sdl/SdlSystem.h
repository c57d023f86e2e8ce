#pragma once

#include "platform/System.h"

#include <string>
#include <string_view>

namespace platform {

// The host system through SDL. The language is the first of the user's preferred
// locales, else the LANG variable, else "en". Only web and mail addresses are opened.
// The data folder: $XDG_DATA_HOME or ~/.local/share on Linux and other Unix systems,
// the roaming application data folder on Windows (as SDL_GetPrefPath finds it),
// ~/Library/Application Support on macOS.
class SdlSystem : public System {
public:
    std::string languageCode() const override;
    bool openUrl(const std::string& url) override;
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    std::string version() const override;
    std::string userDataDir() const override;
    // The folder for the user's settings: $XDG_CONFIG_HOME or ~/.config on Linux and
    // other Unix systems, the roaming application data folder on Windows (the saves'
    // folder), ~/Library/Preferences on macOS.
    std::string userConfigDir() const;

    // A POSIX locale name as a language code: "de_DE.UTF-8" -> "de-DE", "fr" -> "fr";
    // empty for "C", "POSIX" and anything that is not a language.
    static std::string codeFromPosixLocale(std::string_view locale);

private:
    bool quit_ = false;
};

} // namespace platform
