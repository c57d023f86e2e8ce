// The lamp and the blinds. A press swings the fluorescent lamp and the release lets it
// swing back; the tenth swing, counted across visits, drops a card onto wall 1. Each
// window's blind goes down, closes and goes up again tap by tap; the windows of walls
// 1, 2 and 3 raised, lowered and closed drop a card onto wall 3.
#include "LampAndBlinds.h"

#include "HiddenCards.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <array>
#include <string>

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

constexpr const char* kSwingsKey = "lamp_slinger";
constexpr const char* kLampCardKey = "lamp_card";
constexpr const char* kBlindsCardKey = "raam_card";
constexpr int kSwingsForCard = 10;
constexpr int kLampCardObject = 31;
constexpr int kBlindsCardObject = 32;
constexpr int kLampAchievement = 11;
constexpr int kBlindsAchievement = 12;
constexpr int kSlats = 40;
constexpr int kFirstWindow = 91;

// The blind's three stands: raised, lowered with the slats open, closed.
constexpr int kRaised = 0;
constexpr int kLowered = 1;
constexpr int kClosed = 2;
// The stands of windows 91, 92 and 93 that drop the card.
constexpr std::array<int, 3> kCardStands = {kRaised, kLowered, kClosed};

std::string standKey(int window) {
    return "raam_stand" + std::to_string(window);
}

} // namespace

// --- the lamp ---

void LampAndBlinds::clickTlLamp(const WorldItem& object, int, bool release) {
    if (!object) return;
    platform::ClipPtr lamp = object.clip;
    if (!release) {
        world.tween(lamp, 0.3, {{Prop::Rotation, engine().random().range(2, 4)}});
        if (platform::ClipPtr vlak = lamp->childPtr("vlak")) engine().makeDragThing(vlak);
        return;
    }
    if (lamp->rotation == 0) return;
    world.tween(lamp, 0.7, {{Prop::Rotation, 0}}, platform::after(0, Ease::ElasticOut));
    UnitEngine& engine = this->engine();
    const int swings = engine.getStatus(kSwingsKey) + 1;
    engine.makeStatus(kSwingsKey, swings);
    if (swings >= kSwingsForCard && engine.getStatus(kLampCardKey) == 0 &&
        engine.item(kLampCardObject)) {
        engine.makeStatus(kLampCardKey);
        dropCard(kLampCardObject);
    }
}

// A card falls onto the wall: turning, from above and to the right, its shadow growing.
void LampAndBlinds::dropCard(int objectNumber) {
    const WorldItem& holder = engine().item(objectNumber);
    if (!holder) return;
    holder->visible = true;
    if (platform::ClipPtr card = holder->childPtr("card"))
        world.tweenFrom(card, 3,
                        {{Prop::Y, card->y - 300},
                         {Prop::X, card->x + 100},
                         {Prop::Rotation, card->rotation + 500}});
    if (platform::ClipPtr schaduw = holder->childPtr("schaduw"))
        world.tweenFrom(schaduw, 3, {{Prop::Alpha, 0}});
}

// --- the windows ---

void LampAndBlinds::makeRaam(const WorldItem& object) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    if (world.currentPos > 10) object->gotoAndStop(2);
    if (platform::Clip* buiten = object->child("buiten")) {
        buiten->gotoAndStop(object.num - 90);
        if (platform::Clip* lucht = buiten->child("lucht")) {
            if (engine.getStatus(keys::kEndBimlow) != 0)
                lucht->gotoAndStop(2);
            else if (engine.getProgress(keys::kGameEnded) != 0)
                lucht->gotoAndStop(3);
            else
                lucht->stop();
        }
    }
    placeSlats(object, engine.getStatus(standKey(object.num)), 0);
}

void LampAndBlinds::clickRaam(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    UnitEngine& engine = this->engine();
    const int stand = (engine.getStatus(standKey(object.num)) + 1) % 3;
    engine.makeStatus(standKey(object.num), stand);
    static constexpr std::array<const char*, 3> kSounds = {"Blinds_Go_Up", "Blinds_Go_Down",
                                                           "Blinds_Blind"};
    engine.sounds().playSound(kSounds[static_cast<std::size_t>(stand)], 0.8);
    placeSlats(object, stand, 0.7);
    for (int w = 0; w < 3; ++w)
        if (engine.getStatus(standKey(kFirstWindow + w)) !=
            kCardStands[static_cast<std::size_t>(w)])
            return;
    if (engine.getStatus(kBlindsCardKey) != 0) return;
    engine.makeStatus(kBlindsCardKey);
    dropCard(kBlindsCardObject);
}

// Slat i of the blind: raised, the slats bunch up at the top; lowered, they hang open;
// closed, they hang shut.
void LampAndBlinds::placeSlats(const WorldItem& object, int stand, double seconds) {
    platform::Clip* blind = object->child("luxaflex");
    if (!blind) return;
    for (int i = 1; i <= kSlats; ++i) {
        platform::ClipPtr slat = blind->childPtr("l" + std::to_string(i));
        if (!slat) continue;
        const double y = (stand == kRaised ? 3.0 : 9.2) * i;
        const double scale = stand == kClosed ? 1 : 0.3;
        if (seconds <= 0) {
            slat->y = y;
            slat->scaleY = scale;
        } else {
            world.tween(slat, seconds, {{Prop::Y, y}, {Prop::ScaleY, scale}});
        }
    }
}

// --- the two cards: on the walls and in their close-ups ---

void LampAndBlinds::makeCardObject(const WorldItem& object, int achievement,
                                   const char* earnedKey) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    if (engine.getProgress(unlockedKey(achievement)) != 0 || engine.getStatus(earnedKey) == 0)
        object->visible = false;
}

void LampAndBlinds::makeCardKlein1(const WorldItem& object) {
    makeCardObject(object, kLampAchievement, kLampCardKey);
}

void LampAndBlinds::makeCardKlein2(const WorldItem& object) {
    makeCardObject(object, kBlindsAchievement, kBlindsCardKey);
}

void LampAndBlinds::makeCardGround1(const WorldItem& object) {
    world.unit<HiddenCards>().makeAchievementCard(object, kLampAchievement);
}

void LampAndBlinds::makeCardGround2(const WorldItem& object) {
    world.unit<HiddenCards>().makeAchievementCard(object, kBlindsAchievement);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::LampAndBlinds>() {
    using namespace words;
    using Unit = office::LampAndBlinds;
    static constexpr TapRow taps[] = {
        {W, 91, R, always, CLICK(clickRaam)},
        {W, 92, R, always, CLICK(clickRaam)},
        {W, 93, R, always, CLICK(clickRaam)},
        {W, 11, PR, always, CLICK(clickTlLamp)},
    };
    static constexpr ObjectRow setUp[] = {
        {ANYWHERE, 91, MAKE(makeRaam)},
        {ANYWHERE, 92, MAKE(makeRaam)},
        {ANYWHERE, 93, MAKE(makeRaam)},
        {W, 31, MAKE(makeCardKlein1)},
        {W, 32, MAKE(makeCardKlein2)},
        {101, 1, MAKE(makeCardGround1)},
        {102, 1, MAKE(makeCardGround2)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
