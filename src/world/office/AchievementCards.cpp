// Plaques under the exhibits, and the hidden playing cards: a card tucked into a view
// rises away when tapped and wins its achievement.
#include "engine/managerScreen.h"
#include "engine/wereld1.h"
#include "platform/Trace.h"
#include "services/Language.h"
#include "services/TxtHandler.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

constexpr double kRise = 80;
constexpr double kRiseSeconds = 0.7;

// Number 2 gives "achievement_unlocked2"; a nonzero progress under this key means the card has
// been won.
std::string unlockedKey(int number) {
    return "achievement_unlocked" + std::to_string(number);
}

} // namespace

void wereld1::makeBordje(platform::Clip* plaque, int number) {
    if (!plaque) return;
    platform::Clip* txt = plaque->child("txt");
    if (!txt) return;
    services::TxtHandler::fitTxt(
        *txt, services::Language::checkWord("item_label" + std::to_string(number)));
}

// Finds the card's entry or adds a fresh one. The reference points into hiddenCards_, where a
// later call may erase or add entries, so it should not be kept across calls.
wereld1::HiddenCard& wereld1::hiddenCard(const platform::ClipPtr& card) {
    // Cards of views left behind are gone: their entries go too.
    std::erase_if(hiddenCards_, [](const HiddenCard& c) { return c.card.expired(); });
    for (HiddenCard& c : hiddenCards_)
        if (c.card.lock() == card) return c;
    hiddenCards_.push_back({card});
    return hiddenCards_.back();
}

// Has to run before clickAchievementCard() can award the card, and with a number other than 0,
// which there means that the card was never set up.
void wereld1::makeAchievementCard(const WorldItem& object, int number) {
    if (!object || !thisWorld) return;
    const platform::ClipPtr card = object->childPtr("card");
    if (!card) return;
    platform::Clip* binnen = card->child("binnen");
    if (thisWorld->getProgress(unlockedKey(number)) != 0) {
        if (binnen) binnen->stop();
        card->visible = false;
        return;
    }
    if (binnen) binnen->gotoAndStop(number);
    hiddenCard(card).nummer = number;
}

void wereld1::clickAchievementCard(const WorldItem& object) {
    if (!object || !thisWorld) return;
    const platform::ClipPtr card = object->childPtr("card");
    if (!card || !card->visible || !clickedOn(card.get())) return;
    HiddenCard& state = hiddenCard(card);
    // A second tap during the rise would start another tween from a halfway height and award the
    // card twice.
    if (state.moving) return;
    if (state.nummer == 0) {
        platform::trace("clickAchievementCard: the card of d" + std::to_string(object.num) +
                        " was never set up");
        return;
    }
    state.moving = true;

    platform::TweenOptions rise;
    rise.ease = platform::Ease::BackOut;
    // The award waits for the end of the rise and is skipped if the world is no longer attached.
    // The number is copied because the entry may be gone by then.
    rise.onComplete = [this, lifted = platform::ClipRef(card), number = state.nummer] {
        if (!attached()) return;
        if (const platform::ClipPtr c = lifted.lock()) c->visible = false;
        thisWorld->makeProgress(unlockedKey(number));
        thisWorld->openAchievement(std::to_string(number));
    };
    // A card at y 200 ends at 120; BackOut carries it a little beyond before it settles.
    tween(card, kRiseSeconds, {{platform::Prop::Y, card->y - kRise}}, std::move(rise));
}

} // namespace engine
