// The card trick (act 3). In view 12 a tap raises Mr Bimlow's hand of cards and a tap on
// his arm zooms in on it. In the close-up (view 13) five cards are fanned out; four of
// them make a regular run and the fifth breaks it. Picking the odd card out moves on to
// the next deal, a wrong pick starts again at the first; four right in a row win.
#include "CardTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace engine::stage {

namespace {

using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr const char* kShowsCardsKey = "bimlow_shows_cards"; // his arm is up with the cards
constexpr const char* kStepKey = "card_step";                // deals answered right in a row
constexpr const char* kUsedKey = "cards_used";               // the close-up has been played
constexpr const char* kHiddenCardKey = "achievement_unlocked16";
constexpr const char* kHiddenCardAchievement = "16";

constexpr int kCloseUp = 13;
constexpr int kArmDown = 1;
constexpr int kArmUp = 2;

// Where the fan is held, and how it spreads.
constexpr double kFanX = 20;
constexpr double kFanY = -260;
constexpr double kFanStep = 20;  // degrees between two cards
constexpr double kFanLeft = -40; // the first card's rotation
constexpr double kFanFrom = 80;  // the cards swing in from here
constexpr double kLift = 30;

constexpr CardTrick::Deal kDeals[] = {
    {21, {21, 2, 3, 4, 5}},    // 2 to 5
    {33, {4, 14, 24, 34, 33}}, // in tens
    {7, {2, 13, 24, 35, 7}},   // in elevens
    {5, {2, 4, 6, 8, 5}},      // the even numbers
};
constexpr int kLastDeal = static_cast<int>(std::size(kDeals)) - 1;

ClipPtr cardClip(const platform::Clip& hand, int slot) {
    return hand.childPtr("kaart" + std::to_string(slot));
}

} // namespace

std::span<const CardTrick::Deal> CardTrick::deals() {
    return kDeals;
}

// --- view 12: Mr Bimlow shows his cards ---

void CardTrick::makeCardsSmall(const WorldItem& object) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    if (platform::Clip* card = object->child("card")) {
        const bool findable = engine.getProgress(kHiddenCardKey) == 0 &&
                              engine.getStatus(kUsedKey) != 0 &&
                              engine.getProgress(keys::kGameEnded) != 0;
        if (!findable) card->visible = false;
    }
    if (engine.getStatus(kShowsCardsKey) != 0)
        if (platform::Clip* arm = object->child("arm")) arm->gotoAndStop(kArmUp);
}

void CardTrick::clickCardsSmall(const WorldItem& object, int, bool release) {
    if (!object || !release) return;
    if (const ClipPtr arm = object->childPtr("arm")) {
        if (arm->currentFrame() == kArmDown) {
            arm->gotoAndStop(kArmUp);
            world.tweenFrom(arm, 1, {{Prop::Rotation, 15}}, timing(0, Ease::ElasticOut));
            engine().makeStatus(kShowsCardsKey);
        } else if (world.clickedOn(arm.get())) {
            engine().moveRoom(kCloseUp);
        }
    }
    if (const ClipPtr card = object->childPtr("card");
        card && card->visible && !hiddenCardMoving_ && world.clickedOn(card.get()))
        takeHiddenCard(card);
}

// The hidden card slides out from behind him and wins its achievement.
void CardTrick::takeHiddenCard(const ClipPtr& card) {
    hiddenCardMoving_ = true;
    world.tween(card, 0.5, {{Prop::X, card->x - 50}},
                timing(0, Ease::BackOut, [this, taken = platform::ClipRef(card)] {
                    if (const ClipPtr c = taken.lock()) c->visible = false;
                    engine().makeProgress(kHiddenCardKey);
                    engine().openAchievement(kHiddenCardAchievement);
                }));
}

// --- view 13: the close-up of the cards ---

void CardTrick::makeCards(const WorldItem& object) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    if (engine.getStatus(kStepKey) > kLastDeal) engine.makeStatus(kStepKey, kLastDeal);
    const int step = std::max(engine.getStatus(kStepKey), 0);

    // Every order of the five is equally likely.
    dealt_ = kDeals[step].cards;
    platform::Random& random = engine.random();
    for (int i = kCardsDealt - 1; i > 0; --i)
        std::swap(dealt_[static_cast<std::size_t>(i)],
                  dealt_[static_cast<std::size_t>(random.between(0, i))]);
    engine.sounds().playSound(anyOf(world, "Cards_Fan_Out", 2), 0.9);
    fanOut(object);
}

void CardTrick::fanOut(const WorldItem& object) {
    platform::Clip& hand = *object;
    for (int slot = 0; slot < kCardsDealt; ++slot) {
        const ClipPtr card = cardClip(hand, slot);
        if (!card) continue;
        card->x = kFanX;
        card->y = kFanY;
        card->gotoAndStop(dealt_[static_cast<std::size_t>(slot)]);
        card->rotation = kFanLeft + kFanStep * slot;
        world.tweenFrom(card, 1, {{Prop::Rotation, kFanFrom}});
    }
    hand.x = object.startX;
    hand.y = object.startY;
    hand.rotation = 0;
    if (lastRight_) {
        world.tweenFrom(object.clip, 1, {{Prop::Y, object.startY + 30}}, timing(0, Ease::BackOut));
    } else {
        platform::TweenOptions rock;
        rock.yoyo = true;
        rock.repeat = 5; // to -10 and back, three times
        world.tween(object.clip, 0.1, {{Prop::Rotation, -10}}, std::move(rock));
    }
    if (const ClipPtr thumb = hand.childPtr("vinger1"))
        world.tweenFrom(thumb, 1, {{Prop::Rotation, 30}});
    if (const ClipPtr fingers = hand.childPtr("vinger2"))
        world.tweenFrom(fingers, 1, {{Prop::Rotation, 15}});
}

void CardTrick::clickCards(const WorldItem& object, int, bool release) {
    if (!object || !release || won_) return;
    engine().makeStatus(kUsedKey);
    if (lifted_) return;
    const int slot = topmostCardUnderPointer(*object);
    if (slot < 0) return;
    const ClipPtr card = cardClip(*object, slot);
    lifted_ = true;
    world.tween(card, 0.3, {{Prop::Y, card->y - kLift}});
    engine().sounds().playSound(anyOf(world, "Card_Select", 3), 0.9);
    answer(object, dealt_[static_cast<std::size_t>(slot)]);
}

// The card clip highest in the display order under the pointer, or -1.
int CardTrick::topmostCardUnderPointer(const platform::Clip& hand) const {
    int best = -1;
    int bestIndex = -1;
    for (int slot = 0; slot < kCardsDealt; ++slot) {
        const ClipPtr card = cardClip(hand, slot);
        if (!card || !card->visible || !world.clickedOn(card.get())) continue;
        if (const int index = hand.childIndex(card.get()); index > bestIndex) {
            best = slot;
            bestIndex = index;
        }
    }
    return best;
}

void CardTrick::answer(const WorldItem& object, int card) {
    UnitEngine& engine = this->engine();
    const int step = std::clamp(engine.getStatus(kStepKey), 0, kLastDeal);
    lastRight_ = card == kDeals[step].right;
    if (lastRight_) {
        engine.makeStatus(kStepKey, step + 1);
        if (step + 1 > kLastDeal) {
            won_ = true;
            engine.sounds().playSound("Trick_Complete_Jingle5", 0.5);
            engine.makeStatus(keys::kWin);
            world.later(0.8, [this] { winNow(world); });
            return;
        }
    } else {
        engine.makeStatus(kStepKey, 0);
        engine.sounds().playSound("Trick_Failure_Jingle1", 0.5);
    }
    world.later(0.5, [this, object] {
        lifted_ = false;
        makeCards(object);
    });
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::CardTrick>() {
    using namespace words;
    using Unit = stage::CardTrick;
    static constexpr TapRow taps[] = {
        {12, ANY, R, always, CLICK(clickCardsSmall)},
        {13, ANY, R, always, CLICK(clickCards)},
    };
    static constexpr ObjectRow setUp[] = {
        {12, 1, MAKE(makeCardsSmall)},
        {13, 1, MAKE(makeCards)},
    };
    static constexpr MiniatureRow miniatures[] = {{"cards", 12}};
    static constexpr StatusReset resets[] = {
        {stage::kShowsCardsKey},
        {stage::kStepKey},
    };
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
