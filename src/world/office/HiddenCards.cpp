// Plaques under the exhibits, and the hidden playing cards: a card tucked into a view
// rises away when tapped and wins its achievement.
#include "HiddenCards.h"

#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Trace.h"
#include "services/Language.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

#include <algorithm>
#include <string>

namespace engine::office {

namespace {

constexpr double kRise = 80;
constexpr double kRiseSeconds = 0.7;

} // namespace

std::string unlockedKey(int number) {
    return keys::kAchievementUnlocked + std::to_string(number);
}

// Writes the same progress key that makeAchievementCard reads, which keeps a won card hidden when
// its view is set up again.
void unlockAchievement(UnitEngine& engine, int number) {
    engine.makeProgress(unlockedKey(number));
    engine.openAchievement(std::to_string(number));
}

void makeBordje(const services::Language& language, platform::Clip* plaque, int number) {
    if (!plaque) return;
    platform::Clip* txt = plaque->child("txt");
    if (!txt) return;
    services::TxtHandler::fitTxt(language, *txt,
                                 language.checkWord("item_label" + std::to_string(number)));
}

// Finds the card's entry or adds one with number 0. The reference points into cards_, so another
// call may invalidate it; don't keep it across calls.
HiddenCards::Card& HiddenCards::cardOf(const platform::ClipPtr& card) {
    // Cards of views left behind are gone: their entries go too.
    std::erase_if(cards_, [](const Card& c) { return c.card.expired(); });
    for (Card& c : cards_)
        if (c.card.lock() == card) return c;
    cards_.push_back({card});
    return cards_.back();
}

void HiddenCards::makeAchievementCard(const WorldItem& object, int number) {
    if (!object || !world.attached()) return;
    const platform::ClipPtr card = object->childPtr("card");
    if (!card) return;
    platform::Clip* binnen = card->child("binnen");
    // A card already won is hidden and gets no entry, and clickAchievementCard then ignores it
    // because it is not visible.
    if (world.unitEngine()->getProgress(unlockedKey(number)) != 0) {
        if (binnen) binnen->stop();
        card->visible = false;
        return;
    }
    if (binnen) binnen->gotoAndStop(number);
    cardOf(card).nummer = number;
}

void HiddenCards::clickAchievementCard(const WorldItem& object) {
    if (!object || !world.attached()) return;
    const platform::ClipPtr card = object->childPtr("card");
    if (!card || !card->visible || !world.clickedOn(card.get())) return;
    Card& state = cardOf(card);
    // The card stays visible during its rise, so this flag is what stops a second tap from
    // starting another tween and winning twice.
    if (state.moving) return;
    // Zero means cardOf has just added the entry, or it never got a number. Leaving before the
    // flag is set keeps the card tappable once it has been set up.
    if (state.nummer == 0) {
        platform::trace("clickAchievementCard: the card of d" + std::to_string(object.num) +
                        " was never set up");
        return;
    }
    state.moving = true;

    platform::TweenOptions rise;
    rise.ease = platform::Ease::BackOut;
    // The number is copied and the clip held weakly, because the entry in cards_ may have moved or
    // gone by the time the tween ends. The achievement is won even if the clip no longer exists,
    // but not once the world is detached.
    rise.onComplete = [this, lifted = platform::ClipRef(card), number = state.nummer] {
        if (!world.attached()) return;
        if (const platform::ClipPtr c = lifted.lock()) c->visible = false;
        unlockAchievement(*world.unitEngine(), number);
    };
    world.tween(card, kRiseSeconds, {{platform::Prop::Y, card->y - kRise}}, std::move(rise));
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::HiddenCards>() {
    using namespace words;
    using Unit = office::HiddenCards;
    // Only views 101 and 102 are routed here; Grill calls clickAchievementCard from its own
    // handler.
    static constexpr TapRow taps[] = {
        {W, 31, R, shown, MOVE(101)},
        {W, 32, R, shown, MOVE(102)},
        {101, 1, R, always, CARD(clickAchievementCard)},
        {102, 1, R, always, CARD(clickAchievementCard)},
    };
    static constexpr UnitDeclaration unit{.taps = taps};
    return unit;
}
// clang-format on
