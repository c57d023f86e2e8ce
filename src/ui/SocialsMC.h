#pragma once

#include "platform/Clip.h"

#include <memory>
#include <string>
#include <vector>

namespace core {
class BaseClass;
}

namespace ui {

class ButtonMC;

// The row of round icon buttons that open the studio's channels. The fourth button
// depends on the language: some languages get one of the studio's regional accounts.
class SocialsMC {
public:
    static constexpr int kButtons = 7;

    explicit SocialsMC(core::BaseClass& main);
    ~SocialsMC();
    SocialsMC(const SocialsMC&) = delete;
    SocialsMC& operator=(const SocialsMC&) = delete;

    // The row's node, centred on its origin; the owner places it.
    platform::ClipPtr clip() const { return clip_; }

    // Removes every button and builds the row again for the current language (after a
    // change of language).
    void toggleSocials();
    // Takes the buttons off the pointer router and the row off its parent.
    void remove();

    const std::vector<std::unique_ptr<ButtonMC>>& buttons() const { return buttons_; }

    // The fourth button for a language number: its icon and its social link number.
    struct Regional {
        std::string icon;
        int link;
    };
    static Regional regionalButton(int language);

private:
    core::BaseClass& main_;
    platform::ClipPtr clip_;
    std::vector<std::unique_ptr<ButtonMC>> buttons_;
};

} // namespace ui
