/*
 * Replaces the operating system with plain fields: the data folder and language are given at
 * construction, and asking to quit or to open a link only changes what the driver can read back.
 */
#pragma once

#include <string>
#include <vector>

#include "../System.h"

namespace platform {

// The headless driver's system: links and quitting are recorded, never performed.
class RecordingSystem : public System {
public:
    RecordingSystem(std::string userDataDir, std::string languageCode = "en");

    std::string languageCode() const override { return language_; }
    bool openUrl(const std::string& url) override;
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    std::string version() const override;
    std::string userDataDir() const override { return dataDir_; }

    void setLanguageCode(std::string code) { language_ = std::move(code); }
    // A quit request stands until this is called; the opened addresses are kept.
    void clearQuit() { quit_ = false; }
    const std::vector<std::string>& openedUrls() const { return urls_; }

private:
    std::string dataDir_;
    std::string language_;
    std::vector<std::string> urls_;
    bool quit_ = false;
};

} // namespace platform
