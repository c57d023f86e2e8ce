#pragma once

#include "core/GameServices.h"

namespace platform {
class Runtime;
}

namespace services {

class Language;

// The translation service as the application controller sees it. Creating it starts
// the game's service on the runtime; destroying it stops the service again, so keep
// one for the life of the game and let it go before the runtime and the service.
class LanguageHooks : public core::LanguageControl {
public:
    LanguageHooks(Language& language, platform::Runtime& runtime);
    ~LanguageHooks() override;
    LanguageHooks(const LanguageHooks&) = delete;
    LanguageHooks& operator=(const LanguageHooks&) = delete;

    int detectLanguage() override;
    // A number that is no language (a damaged setting) gives English.
    void setLanguage(int language) override;
    void loadTable() override;
    void settleTable() override;
    bool tableReady() const override;

private:
    Language& language_;
};

} // namespace services
