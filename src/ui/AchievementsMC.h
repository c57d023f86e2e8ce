#pragma once

#include "platform/Clip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace core {
class BaseClass;
}

namespace ui {

class ButtonMC;

// The gallery of the eighteen hidden playing cards, shown on the achievements page of
// the pause menu. Found cards are in colour and open the card pop-up; missing cards are
// grey and inert; a card found since the gallery last showed it blinks once, with a
// sound. The gallery keeps no state of its own: it is built from the achievement store.
class AchievementsMC {
public:
    static constexpr int kCards = 18;
    static constexpr std::uint32_t kLockedTint = 0x6B6761;

    explicit AchievementsMC(core::BaseClass& main);
    ~AchievementsMC();
    AchievementsMC(const AchievementsMC&) = delete;
    AchievementsMC& operator=(const AchievementsMC&) = delete;

    // The grid's node; the owner places it on its page.
    platform::ClipPtr clip() const { return clip_; }

    // The number of cards not yet found: 0 when every card is found.
    int countAchievements() const;
    // Blinks the cards found since they last blinked (once in a card's life) and plays
    // "Achievement_Unlock" with the first of them. Called whenever the page is shown.
    void knipper();
    // Takes the card buttons off the pointer router and the grid off its parent.
    void remove();

    // Card n (1 to 18), for tests and the owner; null out of range.
    ButtonMC* card(int n) const;
    // A card's place relative to the grid's origin.
    static platform::Point cardPosition(int n);

private:
    void openCard(int n);

    core::BaseClass& main_;
    platform::ClipPtr clip_;
    std::vector<std::unique_ptr<ButtonMC>> cards_;
};

} // namespace ui
