#pragma once

#include "core/GameServices.h"

namespace platform {
class Runtime;
}

namespace services {

// The translation service as the application controller sees it. Creating it starts
// the service on the runtime; destroying it stops the service again, so keep one for
// the life of the game and let it go before the runtime.
class LanguageHooks : public core::LanguageControl {
public:
    explicit LanguageHooks(platform::Runtime& runtime);
    ~LanguageHooks() override;
    LanguageHooks(const LanguageHooks&) = delete;
    LanguageHooks& operator=(const LanguageHooks&) = delete;

    int detectLanguage() override;
    // A number that is no language (a damaged setting) gives English.
    void setLanguage(int language) override;
    void loadTable() override;
    void settleTable() override;
    bool tableReady() const override;
};

} // namespace services
