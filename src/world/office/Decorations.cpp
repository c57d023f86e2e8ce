// The decorations of the party. The garlands from the storage box hang on object 21: one
// garland decorates walls 1 and 2, the other walls 3 and 4. The balloons from the box lie
// about the floor of wall 2; a tapped balloon flies up and drifts back down. Now and then
// one of them is special: it squeaks, pops and is gone, and that wins achievement 9.
#include "Decorations.h"

#include "OfficeParts.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr int kGarlandItem = 37;
constexpr int kStreamersItem = 62;
constexpr int kGarlandObject = 21;
constexpr int kFlagColours = 6;
constexpr int kHungGarland = 2;
// The hung frames follow frame 1, the only one on which the garland item is accepted.
constexpr int kHungStreamers = 3;

constexpr int kBalloonsShown = 2;
constexpr int kColours = 4;
constexpr int kSpecial = 5;
constexpr int kSqueaked = 6;
constexpr int kPopped = 7;
constexpr int kSpecialChance = 40;
constexpr int kBalloonAchievement = 9;
constexpr double kFloorWidth = 300;
constexpr double kShadowFade = 0.3;

// The other wall of the garland's pair: walls 1 and 2 share one, 3 and 4 the other.
int pairedWall(int wall) {
    // Wall 1 gives 2 and 2 gives 1; wall 3 gives 4 and 4 gives 3.
    return wall % 2 == 1 ? wall + 1 : wall - 1;
}

ClipPtr balloonOf(const Clip& object, int n) {
    return object.childPtr("b" + std::to_string(n));
}
ClipPtr shadowOf(const Clip& object, int n) {
    return object.childPtr("s" + std::to_string(n));
}

} // namespace

// --- the garlands ---

void Decorations::makeVlaggetjes(const WorldItem& object) {
    if (object) colourFlags(*object);
}

// Each flag takes one of the six colours in turn along the string.
void Decorations::colourFlags(Clip& garland) {
    // The count goes by position among the children, so a child without a symbol is skipped but
    // still uses up a colour. The seventh child, index 6, starts again at colour 1.
    int index = 0;
    for (const ClipPtr& flag : garland.children()) {
        if (flag->symbol()) flag->gotoAndStop(index % kFlagColours + 1);
        ++index;
    }
}

void Decorations::clickVlaggetjes(const WorldItem& object, int selectedNum, bool release) {
    if (!release || !object) return;
    if (object->currentFrame() == 1 && selectedNum == kGarlandItem) {
        hang(object, kHungGarland);
        // One status per pair of walls, whichever of the two was tapped. The entrance needs both,
        // along with the rubbish status, before the guests arrive. The streamers set no status.
        if (world.currentPos <= 2)
            engine().makeStatus(keys::kVlaggen1);
        else
            engine().makeStatus(keys::kVlaggen2);
    } else if (selectedNum == kStreamersItem) {
        hang(object, kHungStreamers);
    }
}

// Uses up the selected item, then puts the frame on the tapped wall and on its partner, so that
// both show the same decoration. The colouring comes last because it must reach the flags of the
// frame just set.
void Decorations::hang(const WorldItem& object, int frame) {
    UnitEngine& e = engine();
    e.useItem();
    e.setFrame(object, frame);
    e.setOtherFrame(kGarlandObject, frame, pairedWall(world.currentPos));
    engine().sounds().playSound("Woosh2", 0.5);
    colourFlags(*object);
}

// --- the balloons ---

void Decorations::makeBallonnen(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& e = engine();
    // Balloons lie here once they have been brought into the room, and also after the game has
    // ended, whatever the room status says.
    if (e.getStatus(keys::kBalloonsInRoom) == 0 && e.getProgress(keys::kGameEnded) == 0) {
        putAway(*object);
        return;
    }
    object->gotoAndStop(kBalloonsShown);
    for (int n = 0; n < kBalloons; ++n)
        placeBalloon(object, n);
}

// Puts balloon n at a random spot along the floor with its shadow under it, gives it a colour, and
// may make it the special one. A balloon missing from the clip is skipped; a missing shadow is
// tolerated.
void Decorations::placeBalloon(const WorldItem& object, int n) {
    const ClipPtr balloon = balloonOf(*object, n);
    if (!balloon) return;
    const ClipPtr shadow = shadowOf(*object, n);
    balloon->x = randomIn(engine().random(), -kFloorWidth, kFloorWidth);
    if (shadow) shadow->x = balloon->x;
    // The resting place must be stored before the float-in below moves the balloon, because later
    // landings are measured from it.
    rest_[static_cast<std::size_t>(n)] = {balloon->x, balloon->y, balloon->rotation};
    balloon->gotoAndStop(randomBetween(engine().random(), 1, kColours));
    // Each balloon rolls 1 to 40 and a 1 makes it special, on frame 5 instead of a colour from 1
    // to 4. At most one is chosen for as long as this object lives, and none once the achievement
    // is won.
    if (randomBetween(engine().random(), 1, kSpecialChance) == 1 && !specialChosen_ &&
        engine().getProgress(keys::kAchievementUnlocked + std::to_string(kBalloonAchievement)) ==
            0) {
        balloon->gotoAndStop(kSpecial);
        specialChosen_ = true;
    }
    if (randomBetween(engine().random(), 1, 2) == 1) return;
    // This one floats in from somewhere above.
    const double seconds = randomIn(engine().random(), 4, 8);
    world.tweenFrom(balloon, seconds,
                    {{Prop::X, randomIn(engine().random(), -kFloorWidth, kFloorWidth)},
                     {Prop::Y, randomIn(engine().random(), -400, 0)},
                     {Prop::Rotation, balloon->rotation + randomIn(engine().random(), -500, 500)}});
    if (shadow) {
        shadow->alpha = 0;
        // The shadow returns during the last 0.3 seconds of the flight: with a flight of 5 seconds
        // the fade starts at 4.7 and is done as the balloon touches down.
        world.tween(shadow, kShadowFade, {{Prop::Alpha, 1}},
                    platform::after(seconds - kShadowFade));
    }
}

void Decorations::clickBallonnen(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    for (int n = 0; n < kBalloons; ++n) {
        const ClipPtr balloon = balloonOf(*object, n);
        // The loop does not stop at the first hit, so one tap can send up several overlapping
        // balloons. The visible test leaves out the special balloon once it is gone.
        if (balloon && balloon->visible && world.clickedOn(balloon.get())) tapBalloon(object, n);
    }
}

// The frame is the special balloon's memory: the first tap takes it from 5 to 6, the second from 6
// to 7, and the third hides it. After the first two it flies like the others, which only squeak
// and keep their colour.
void Decorations::tapBalloon(const WorldItem& object, int n) {
    const ClipPtr balloon = balloonOf(*object, n);
    const ClipPtr shadow = shadowOf(*object, n);
    switch (balloon->currentFrame()) {
    case kSpecial:
        balloon->gotoAndStop(kSqueaked);
        engine().sounds().playSound(anyOf(engine().random(), "Balloon_Squeak", 13), 0.9);
        break;
    case kSqueaked:
        balloon->gotoAndStop(kPopped);
        engine().sounds().playSound(anyOf(engine().random(), "Balloon_Pop", 4), 0.5);
        break;
    case kPopped:
        balloon->visible = false;
        if (shadow) shadow->visible = false;
        unlockAchievement(engine(), kBalloonAchievement);
        // Returns before the flight below, so the vanished balloon is not sent up again and its
        // shadow does not fade back in.
        return;
    default:
        engine().sounds().playSound(anyOf(engine().random(), "Balloon_Squeak", 13), 0.7);
        break;
    }
    // A balloon can be tapped in mid-air; its running flight has to end first, or two tweens would
    // pull at the same position.
    engine().tweens().killTweensOf(balloon.get());
    if (shadow) world.tween(shadow, kShadowFade, {{Prop::Alpha, 0}});
    const double up = randomIn(engine().random(), 1, 2);
    // Measured from the stored place, not from the last landing, so repeated taps cannot make a
    // balloon wander off: one stored at x 100 lands between 75 and 125 each time.
    const double landX =
        rest_[static_cast<std::size_t>(n)].x + randomIn(engine().random(), -25, 25);
    world.tween(
        balloon, up,
        {{Prop::X, randomIn(engine().random(), -kFloorWidth, kFloorWidth)},
         {Prop::Y, randomIn(engine().random(), -400, 0)},
         {Prop::Rotation, balloon->rotation + randomIn(engine().random(), -500, 500)}},
        platform::after(0, Ease::QuadOut, [this, object, n, landX] { land(object, n, landX); }));
}

// The balloon drifts back down to the floor, a little away from where it lay.
void Decorations::land(const WorldItem& object, int n, double x) {
    const ClipPtr balloon = balloonOf(*object, n);
    if (!balloon) return;
    const Rest& at = rest_[static_cast<std::size_t>(n)];
    const double seconds = randomIn(engine().random(), 3, 6);
    world.tween(balloon, seconds, {{Prop::X, x}, {Prop::Y, at.y}, {Prop::Rotation, at.rotation}},
                platform::after(0, Ease::QuadInOut));
    if (const ClipPtr shadow = shadowOf(*object, n)) {
        // The shadow can jump to the landing spot unseen: its fade-out takes 0.3 seconds and the
        // rise at least 1.
        shadow->x = x;
        world.tween(shadow, kShadowFade, {{Prop::Alpha, 1}},
                    platform::after(seconds - kShadowFade));
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::Decorations>() {
    using namespace words;
    using Unit = office::Decorations;
    // The tap rows rely on the set-up rows below: makeBallonnen fills the resting places that a
    // tapped balloon returns to.
    static constexpr TapRow taps[] = {
        {W, 21, R, always, CLICK(clickVlaggetjes)},
        {W, 9, R, always, CLICK(clickBallonnen)},
    };
    static constexpr ObjectRow setUp[] = {
        {W, 21, MAKE(makeVlaggetjes)},
        {W, 9, MAKE(makeBallonnen)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
