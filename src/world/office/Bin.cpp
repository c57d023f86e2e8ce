// The bin (view 53). Pressing the pedal opens the lid; tapping the lid shuts it. While it
// is open the rubbish of the office goes in: the paper prop, the can, the wrapper and the
// cheese crumbs swept up with Ilvana's brush. When the fourth kind is in, the key of the
// storage room, lost in the bin, drops out.
#include "Bin.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <array>
#include <string>

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kShut = 1;
constexpr int kOpen = 2;
constexpr int kCrumbs = 34;
constexpr int kBrush = 35;
constexpr int kStorageKey = 30;
constexpr std::array kRubbish = {8, 9, 11, 34};
constexpr int kCard = 2; // the achievement of the card under the spill

constexpr const char* kSweptKey = "kaas_weg";
constexpr const char* kKeyDropped = "sleutel_gevallen";
constexpr const char* kKeyTaken = "sleutel_weg";

constexpr double kPedalDown = -12;
constexpr double kDropHeight = 100;
// The rubbish is still on its way in while it is above this height.
constexpr double kStillFalling = -280;

std::string rubbishKey(int item) {
    return "vuilnis" + std::to_string(item);
}

bool isRubbish(int item) {
    for (const int r : kRubbish)
        if (r == item) return true;
    return false;
}

std::string cardKey() {
    return "achievement_unlocked" + std::to_string(kCard);
}

} // namespace

void Bin::makeVuilnis(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& screen = engine();
    const bool fallen = screen.getStatus(keys::kPlantDown) != 0;
    if (const platform::ClipPtr spill = object->childPtr("kaas"))
        spill->visible = fallen && screen.getStatus(kSweptKey) == 0;
    if (const platform::ClipPtr card = object->childPtr("card"))
        card->visible = fallen && screen.getProgress(cardKey()) == 0;
    if (const platform::ClipPtr key = object->childPtr("sleutel"))
        key->visible = screen.getStatus(kKeyDropped) != 0 && screen.getStatus(kKeyTaken) == 0;
    if (const platform::ClipPtr pedal = object->childPtr("hendel")) pedalRest_ = pedal->y;
}

void Bin::clickVuilnis(const WorldItem& object, int selectedNum, bool release) {
    if (!object) return;
    if (takeCard(object, release)) return;
    const platform::ClipPtr pedal = object->childPtr("hendel");
    if (release && pedal && pedal->y <= pedalRest_)
        world.tween(pedal, 0.3, {{Prop::Y, pedalRest_}});
    if (sweepOrTakeKey(object, selectedNum, release)) return;
    if (release && object->currentFrame() == kOpen && !(pedal && world.clickedOn(pedal.get())) &&
        dropRubbish(object, selectedNum))
        return;
    openOrShut(object, release);
}

// The card that lay under the spill.
bool Bin::takeCard(const WorldItem& object, bool release) {
    const platform::ClipPtr card = object->childPtr("card");
    if (!release || !visible(card) || !world.clickedOn(card.get())) return false;
    engine().makeProgress(cardKey());
    engine().openAchievement(std::to_string(kCard));
    card->visible = false;
    return true;
}

bool Bin::sweepOrTakeKey(const WorldItem& object, int selectedNum, bool release) {
    UnitEngine& screen = engine();
    const platform::ClipPtr spill = object->childPtr("kaas");
    if (selectedNum == kBrush && visible(spill) && world.clickedOn(spill.get())) {
        spill->visible = false;
        screen.makeStatus(kSweptKey);
        screen.setInventory(kCrumbs);
        screen.useItem();
        return true;
    }
    const platform::ClipPtr key = object->childPtr("sleutel");
    if (release && visible(key) && world.clickedOn(key.get())) {
        world.objects->getInsideItem(key, kStorageKey, kKeyTaken);
        return true;
    }
    return false;
}

// Rubbish dropped into the open bin.
bool Bin::dropRubbish(const WorldItem& object, int selectedNum) {
    if (!isRubbish(selectedNum)) return false;
    UnitEngine& screen = engine();
    if (const platform::ClipPtr inside = object->childPtr("ding")) {
        inside->gotoAndStop(selectedNum);
        world.tweenFrom(inside, 0.7, {{Prop::Y, inside->y - kDropHeight}}, timing(0, Ease::BackIn));
    }
    screen.makeStatus(rubbishKey(selectedNum));
    screen.useItem();
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.2);
    engine().sounds().playSound("Trashbin_Deposit", 0.3, 0.6);
    bool all = true;
    for (const int r : kRubbish)
        all = all && screen.getStatus(rubbishKey(r)) != 0;
    if (all && screen.getStatus(keys::kAllVuilnis) == 0) {
        screen.makeStatus(keys::kAllVuilnis);
        screen.makeStatus(kKeyDropped);
        world.later(0.8, [this, object] { dropTheKey(object); });
    }
    return true;
}

// The storage room's key, lost in the bin, slides out from under the rubbish.
void Bin::dropTheKey(const WorldItem& object) {
    const platform::ClipPtr key = object->childPtr("sleutel");
    if (!key) return;
    key->visible = true;
    world.tweenFrom(key, 0.7, {{Prop::X, 0}});
    world.objects->fallDown(key);
    engine().sounds().playSound("Woosh8", 0.5);
}

void Bin::openOrShut(const WorldItem& object, bool release) {
    UnitEngine& screen = engine();
    const platform::ClipPtr pedal = object->childPtr("hendel");
    if (!release && object->currentFrame() == kShut && pedal && world.clickedOn(pedal.get())) {
        world.tween(pedal, 0.3, {{Prop::Y, kPedalDown}});
        screen.setFrame(object, kOpen, kWall);
        if (const platform::ClipPtr lid = object->childPtr("deksel"))
            world.tweenFrom(lid, 1, {{Prop::ScaleY, 1.1}}, timing(0, Ease::ElasticOut));
        engine().sounds().playSound("Trashbin_Open", 0.8);
        return;
    }
    const platform::ClipPtr lid = object->childPtr("deksel");
    const platform::ClipPtr inside = object->childPtr("ding");
    if (release && object->currentFrame() == kOpen && lid && world.clickedOn(lid.get()) &&
        !(inside && inside->y < kStillFalling)) {
        screen.setFrame(object, kShut, kWall);
        engine().sounds().playSound("Trashbin_Close", 0.8);
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Bin>() {
    using namespace words;
    using Unit = office::Bin;
    static constexpr TapRow taps[] = {
        {W, 53, R, always, MOVE(53)},
        {53, 1, PR, always, CLICK(clickVuilnis)},
    };
    static constexpr ObjectRow setUp[] = {
        {W, 53, MAKE(makeVuilnis)},
        {53, 1, MAKE(makeVuilnis)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
