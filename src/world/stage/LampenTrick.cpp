// The lamps trick (view 42, act 14): nine lamps hang in three rows over Mr Bimlow. A tap
// on his hat pulls it down a step (the row), a tap on his pointing arm turns it (the lamp
// in the row), and a tap on his wand arm swings the wand, which switches the chosen lamp.
// All nine lit win; after the whole game, lighting only the lamps 11, 13 and 32 puts a
// hidden card into his pointing hand.
#include "LampenTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <cmath>
#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr const char* kSolvedKey = "lampen_win";
constexpr const char* kLampKey = "lamp_on"; // followed by the lamp's number
constexpr int kFirstLampChild = 0;          // the lamps are looked for as d0 to d49
constexpr int kLastLampChild = 49;
constexpr int kOff = 1;
constexpr int kOn = 2;

constexpr int kHatHeights = 3;
constexpr double kHatStep = 8; // how far the hat comes down per step
constexpr double kHatSeconds = 0.3;

constexpr double kWandSwing = 10; // the wand arm's swing, and its forearm's
constexpr double kWandInnerSwing = 20;
constexpr double kSwingSeconds = 0.1; // each way
constexpr double kToggleDelay = 0.3;  // swings within this time switch one lamp

constexpr double kPointTurn = 15; // the pointing arm turns between -15, 0 and +15
constexpr double kPointSeconds = 0.3;
constexpr double kStraight = 1e-6; // a rotation this near 0 points straight up

// The pointing hand's frames: plain, holding the hidden card, the card given.
constexpr int kHandPlain = 1;
constexpr int kHandCard = 2;
constexpr int kHandGiven = 3;
constexpr int kCardAchievement = 15;
constexpr int kCardLamps[] = {11, 13, 32};

constexpr double kWinDelay = 1;

std::string lampChild(int number) {
    return "d" + std::to_string(number);
}

std::string lampKey(int number) {
    return kLampKey + std::to_string(number);
}

std::string achievementKey(int number) {
    return keys::kAchievementUnlocked + std::to_string(number);
}

bool tappedOn(const wereld1& world, const platform::Clip* part) {
    return part && part->visible && world.clickedOn(part);
}

bool isCardLamp(int number) {
    for (int lamp : kCardLamps)
        if (lamp == number) return true;
    return false;
}

// A part swings to `degrees` past its rest and straight back.
void swingAndBack(wereld1& world, const platform::ClipPtr& part, double rest, double degrees) {
    platform::TweenOptions options = timing(0, Ease::BackIn);
    options.yoyo = true;
    options.repeat = 1;
    world.tween(part, kSwingSeconds, {{Prop::Rotation, rest + degrees}}, std::move(options));
}

} // namespace

int LampenTrick::chosenLamp(int hatHeight, double armRotation) {
    int inRow = 2;
    if (armRotation > kStraight)
        inRow = 1;
    else if (armRotation < -kStraight)
        inRow = 3;
    return 10 * (hatHeight + 1) + inRow;
}

void LampenTrick::makeLampen(const WorldItem& object) {
    if (!object) return;
    platform::Clip& trick = *object;
    if (const platform::Clip* hat = trick.child("hoed"); hat && !hatRestY_) {
        hatRestY_ = hat->y;
        stand_ = 0;
    }
    if (const platform::Clip* back = trick.child("hoed_achter"); back && !hatBackRestY_)
        hatBackRestY_ = back->y;
    if (const platform::Clip* arm = trick.child("arm1"); arm && !wandRest_) {
        wandRest_ = arm->rotation;
        const platform::Clip* inner = arm->child("binnen");
        wandInnerRest_ = inner ? inner->rotation : 0;
    }

    const bool solved = engine().getStatus(kSolvedKey) != 0;
    for (int n = kFirstLampChild; n <= kLastLampChild; ++n)
        if (platform::Clip* lamp = trick.child(lampChild(n)))
            lamp->gotoAndStop(solved || engine().getStatus(lampKey(n)) != 0 ? kOn : kOff);
}

void LampenTrick::clickLampen(const WorldItem& object, int, bool release) {
    if (!object || !release || engine().getStatus(keys::kWin) != 0) return;
    platform::Clip& trick = *object;

    if (platform::ClipPtr wand = trick.childPtr("arm1"); tappedOn(world, wand.get())) {
        if (std::abs(wand->rotation - wandRest_.value_or(wand->rotation)) < 0.01)
            swingWand(object, wand);
        return;
    }
    if (platform::ClipPtr arm = trick.childPtr("arm2"); tappedOn(world, arm.get())) {
        tapPointingArm(arm);
        return;
    }
    if (tappedOn(world, trick.child("hoed"))) tapHat(object);
}

// The wand swings; a moment later the chosen lamp switches. Swings that follow within
// that moment switch it once.
void LampenTrick::swingWand(const WorldItem& object, const platform::ClipPtr& arm) {
    swingAndBack(world, arm, *wandRest_, kWandSwing);
    if (platform::ClipPtr inner = arm->childPtr("binnen"))
        swingAndBack(world, inner, wandInnerRest_.value_or(0), kWandInnerSwing);
    engine().sounds().playSound(anyOf(world, "Wand_Swish", 3), 0.4);

    platform::Tweens& tweens = engine().tweens();
    if (pendingToggle_ != 0) tweens.kill(pendingToggle_);
    pendingToggle_ = world.later(kToggleDelay, [this, object] {
        pendingToggle_ = 0;
        toggleChosenLamp(object);
    });
}

void LampenTrick::toggleChosenLamp(const WorldItem& object) {
    platform::Clip& trick = *object;
    const platform::Clip* arm = trick.child("arm2");
    const platform::Clip* inner = arm ? arm->child("binnen") : nullptr;
    const int number = chosenLamp(stand_, inner ? inner->rotation : 0);
    platform::Clip* lamp = trick.child(lampChild(number));
    if (!lamp) return;
    if (lamp->currentFrame() == kOn) {
        lamp->gotoAndStop(kOff);
        engine().sounds().playSound("Light_Turns_Off", 0.9);
        engine().makeStatus(lampKey(number), 0);
    } else {
        lamp->gotoAndStop(kOn);
        engine().sounds().playSound("Light_Turns_On", 0.9);
        engine().makeStatus(lampKey(number), 1);
    }
    checkLamps(object);
}

// All lit wins the act. After the whole game, the three lamps of the hidden card alone
// put the card into the pointing hand.
void LampenTrick::checkLamps(const WorldItem& object) {
    platform::Clip& trick = *object;
    bool allOn = true;
    bool onlyCardLamps = true;
    for (int n = kFirstLampChild; n <= kLastLampChild; ++n) {
        const platform::Clip* lamp = trick.child(lampChild(n));
        if (!lamp) continue;
        const bool on = lamp->currentFrame() == kOn;
        allOn = allOn && on;
        onlyCardLamps = onlyCardLamps && on == isCardLamp(n);
    }
    UnitEngine& engine = this->engine();
    if (allOn) {
        world.later(kWinDelay, [this] { winNow(world); });
        engine.makeStatus(keys::kWin);
        engine.makeStatus(kSolvedKey);
        engine.sounds().playSound("Trick_Complete_Jingle4", 0.8);
        return;
    }
    if (onlyCardLamps && engine.getProgress(achievementKey(kCardAchievement)) == 0 &&
        engine.getProgress(keys::kGameEnded) != 0) {
        const platform::Clip* arm = trick.child("arm2");
        if (platform::Clip* hand = arm ? arm->child("binnen") : nullptr)
            hand->gotoAndStop(kHandCard);
    }
}

void LampenTrick::tapPointingArm(const platform::ClipPtr& arm) {
    platform::ClipPtr hand = arm->childPtr("binnen");
    if (!hand) return;
    switch (hand->currentFrame()) {
    case kHandCard:
        hand->gotoAndStop(kHandGiven);
        engine().makeProgress(achievementKey(kCardAchievement));
        engine().openAchievement(std::to_string(kCardAchievement));
        return;
    case kHandGiven:
        hand->gotoAndStop(kHandPlain);
        return;
    default:
        break;
    }
    // Straight up, then left, then right, then straight up again.
    double to = 0;
    if (std::abs(hand->rotation) <= kStraight)
        to = -kPointTurn;
    else if (hand->rotation < 0)
        to = kPointTurn;
    world.tween(hand, kPointSeconds, {{Prop::Rotation, to}});
}

// The hat comes down a step over his eyes, and from the lowest step back up.
void LampenTrick::tapHat(const WorldItem& object) {
    stand_ = (stand_ + 1) % kHatHeights;
    const double down = kHatStep * stand_;
    if (platform::ClipPtr hat = object->childPtr("hoed"))
        world.tween(hat, kHatSeconds, {{Prop::Y, hatRestY_.value_or(hat->y) + down}});
    if (platform::ClipPtr back = object->childPtr("hoed_achter"))
        world.tween(back, kHatSeconds, {{Prop::Y, hatBackRestY_.value_or(back->y) + down}});
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::LampenTrick>() {
    using namespace words;
    using Unit = stage::LampenTrick;
    static constexpr TapRow taps[] = {{42, ANY, PR, always, CLICK(clickLampen)}};
    static constexpr ObjectRow setUp[] = {{42, 1, MAKE(makeLampen)}};
    static constexpr MiniatureRow miniatures[] = {{"lampen", 42}};
    static constexpr StatusReset resets[] = {
        {stage::kSolvedKey},
        numbered(stage::kLampKey, 11, 13),
        numbered(stage::kLampKey, 21, 23),
        numbered(stage::kLampKey, 31, 33),
    };
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
