/*
 * Builds a grid of card buttons whose look and behaviour follow from the achievement store. The
 * constructor reads which cards are found and greys out the rest, so a card found later changes
 * its look only when the grid is built again. knipper then runs on the built cards and writes a
 * mark to the store for each one it blinks.
 */
#include "AchievementsMC.h"

#include "ButtonMC.h"
#include "core/BaseClass.h"
#include "services/Sounds.h"

namespace ui {

using platform::Point;

namespace {

constexpr double kLockedAlpha = 0.9;

// The blink: eight half-swings to half opacity and back, a little later for every
// card so that cards found together ripple.
constexpr double kBlinkAlpha = 0.5;
constexpr double kBlinkSeconds = 0.1;
constexpr int kBlinkRepeats = 7;
constexpr double kStagger = 0.01;

std::string foundKey(int n) {
    return "achievement_" + std::to_string(n);
}
// This index counts from 0 while foundKey counts from 1: card 1 is found under "achievement_1" but
// its blink is marked under "achievement_knipper0". Marks already stored depend on that offset.
std::string blinkedKey(int index) {
    return "achievement_knipper" + std::to_string(index);
}

} // namespace

AchievementsMC::AchievementsMC(core::BaseClass& main)
    : main_(main), clip_(platform::Clip::make("achievements")) {
    for (int n = 1; n <= kCards; ++n) {
        // ButtonMC::drawCard takes its frame from the second parameter; openCard gets its number
        // from the capture.
        auto card = std::make_unique<ButtonMC>(
            main_, std::vector<std::string>{"playing_card" + std::to_string(n)},
            [this, n](const Params&) { openCard(n); }, Params{n, n}, ButtonMC::kAchievementCard);
        const Point at = cardPosition(n);
        card->clip->x = at.x;
        card->clip->y = at.y;
        if (main_.getAchievement(foundKey(n)) == 0) {
            card->clip->tint = {kLockedTint, 1};
            // The lowered alpha is also how knipper recognises a missing card, so it has to stay
            // below 1.
            card->clip->alpha = kLockedAlpha;
            card->disable = true;
        }
        clip_->addChild(card->clip);
        cards_.push_back(std::move(card));
    }
}

AchievementsMC::~AchievementsMC() {
    remove();
}

void AchievementsMC::remove() {
    cards_.clear(); // each button leaves the router, the tweens and the grid
    clip_->removeFromParent();
}

Point AchievementsMC::cardPosition(int n) {
    // The place in a block of two by two; card 18 sits under card 17.
    const int place = n == kCards ? 3 : n % 4;
    const double inBlockX = place == 1 || place == 3 ? -27 : 27;
    const double inBlockY = place == 1 || place == 2 ? -39 : 39;
    // Five blocks across, 126 apart; the fifth holds only its left column.
    const int block = (n - 1) / 4;
    // Card 1 lands at x = -27 - 189 - 50 = -266, y = -39. Card 18 is in block 4, so x = -27 + 315
    // - 50 = 238, y = 39, straight below card 17.
    const double blockX = -189 + 126 * block;
    constexpr double kShift = -50;
    return {inBlockX + blockX + kShift, inBlockY};
}

ButtonMC* AchievementsMC::card(int n) const {
    if (n < 1 || n > static_cast<int>(cards_.size())) return nullptr;
    return cards_[static_cast<std::size_t>(n - 1)].get();
}

int AchievementsMC::countAchievements() const {
    // Counts from the store and not from the buttons, so the result holds after remove as well.
    int missing = kCards;
    for (int n = 1; n <= kCards; ++n)
        if (main_.getAchievement(foundKey(n)) != 0) --missing;
    return missing;
}

void AchievementsMC::knipper() {
    // Negative means that no card has blinked yet; 0 cannot serve, being the first card's own
    // delay. If cards 3 and 5 are new, their delays are 0.02 and 0.04, and the sound gets 0.02.
    double firstStagger = -1;
    for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
        ButtonMC& card = *cards_[static_cast<std::size_t>(i)];
        if (card.clip->alpha < 1 || main_.getAchievement(blinkedKey(i)) != 0) continue;
        const double stagger = i * kStagger;
        platform::TweenOptions blink;
        blink.delay = stagger;
        blink.yoyo = true;
        blink.repeat = kBlinkRepeats;
        main_.runtime.tweens.to(card.clip, kBlinkSeconds, {{platform::Prop::Alpha, kBlinkAlpha}},
                                blink);
        // Marked as soon as the blink is started, so another call does not start it again.
        main_.makeAchievement(blinkedKey(i), 1);
        card.disable = false;
        if (firstStagger < 0) firstStagger = stagger;
    }
    if (firstStagger >= 0) main_.sounds().playSound("Achievement_Unlock", 1, firstStagger);
}

void AchievementsMC::openCard(int n) {
    // The number is stored before the pop-up is requested, so it is already in place when the
    // pop-up is made.
    main_.makeProgress("achievement_card_num", n);
    main_.makePopup("achievement_card");
}

} // namespace ui
