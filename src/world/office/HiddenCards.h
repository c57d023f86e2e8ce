#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <string>
#include <vector>

namespace services {
class Language;
class Sounds;
} // namespace services

namespace engine::office {

// The hidden playing cards: a card tucked into a view rises away when tapped and wins
// its achievement. Any view's object may carry one as its child "card".
class HiddenCards : public Puzzle {
public:
    using Puzzle::Puzzle;

    // The object's hidden card for achievement `number`: hidden once won, else showing
    // its face on "binnen".
    void makeAchievementCard(const WorldItem& object, int number);
    // A release on the object: a shown card under the pointer rises and wins.
    void clickAchievementCard(const WorldItem& object);

private:
    struct Card {
        platform::ClipRef card;
        int nummer = 0;      // the achievement it wins; 0 when never set up
        bool moving = false; // being lifted away
    };
    Card& cardOf(const platform::ClipPtr& card);

    std::vector<Card> cards_;
};

// A plaque's caption: its "txt" shows "item_label" + number, fitted.
void makeBordje(const services::Language& language, platform::Clip* plaque, int number);

// The progress key of achievement `number` ("achievement_unlocked" + number).
std::string unlockedKey(int number);
// Achievement `number` is won: its progress key is set and the engine shows the star.
void unlockAchievement(UnitEngine& engine, int number);

} // namespace engine::office
