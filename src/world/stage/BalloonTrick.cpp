// The balloon trick (view 11, act 1): after the common opening Mr Bimlow conjures
// balloons, which must be popped in their fixed order, b0 first. A wrong one brings
// back every popped balloon.
#include "BalloonTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr const char* kFrameKey = "balloon_frame";
constexpr int kBalloons = 10;
constexpr int kPopsToWin = 5;
constexpr int kTrickFrame = 5; // the arms are up and the balloons are out
constexpr int kSolved = 6;
constexpr double kOriginX = 340; // where the balloons come from: the wand's tip
constexpr double kOriginY = 440;

platform::ClipPtr balloonOf(const platform::Clip& trick, int n) {
    return trick.childPtr("b" + std::to_string(n));
}

} // namespace

BalloonTrick::BalloonTrick(wereld1& owner) : Puzzle(owner), opening_(owner, {kFrameKey, true}) {}

void BalloonTrick::makeBalloon(const WorldItem& object) {
    if (!object) return;
    const int stored = engine().getStatus(kFrameKey);
    object->gotoAndStop(stored > 0 ? stored : 1);
}

void BalloonTrick::clickBalloon(const WorldItem& object, int, bool release) {
    if (!object) return;
    switch (opening_.run(object, release)) {
    case Opened::armsUp:
        bringAllOut(*object);
        return;
    case Opened::done:
        return;
    case Opened::nothing:
        break;
    }
    if (!release || object->currentFrame() != kTrickFrame || returning_) return;

    for (int n = 0; n < kBalloons && popped_ < kPopsToWin; ++n) {
        platform::ClipPtr b = balloonOf(*object, n);
        if (b && b->visible && world.clickedOn(b.get())) pop(object, b, n);
        if (returning_) break;
    }
    if (popped_ >= kPopsToWin) win(object);
}

// The balloon rises from the wand to its place.
void BalloonTrick::arrive(const platform::ClipPtr& b, std::function<void()> then) {
    world.tweenFrom(b, 0.7, {{Prop::X, kOriginX}});
    world.tweenFrom(b, 0.7, {{Prop::Y, kOriginY}}, timing(0, Ease::BackOut, std::move(then)));
}

void BalloonTrick::bringAllOut(const platform::Clip& trick) {
    for (int n = 0; n < kBalloons; ++n)
        if (platform::ClipPtr b = balloonOf(trick, n)) arrive(b);
    engine().sounds().playSound("Balloons_Appear", 0.8);
}

void BalloonTrick::pop(const WorldItem& object, const platform::ClipPtr& b, int number) {
    engine().sounds().playSound(anyOf(world, "Balloon_Pop", 4), 0.5);
    if (platform::ClipPtr arm = object->childPtr("arm1")) {
        arm->rotation = 0;
        world.tweenFrom(arm, 0.7, {{Prop::Rotation, 10}}, timing(0, Ease::BackOut));
        if (platform::ClipPtr inner = arm->childPtr("binnen")) {
            inner->rotation = 0;
            world.tweenFrom(inner, 0.7, {{Prop::Rotation, 10}}, timing(0, Ease::BackOut));
        }
    }
    b->visible = false;
    if (number == popped_)
        ++popped_;
    else
        startOver(*object);
}

// A popped balloon that was not next: every hidden balloon comes back, the order starts
// again at b0.
void BalloonTrick::startOver(const platform::Clip& trick) {
    popped_ = 0;
    returning_ = true;
    bool first = true;
    for (int n = 0; n < kBalloons; ++n) {
        platform::ClipPtr b = balloonOf(trick, n);
        if (!b || b->visible) continue;
        b->visible = true;
        std::function<void()> arrived;
        if (first) arrived = [this] { returning_ = false; };
        first = false;
        arrive(b, std::move(arrived));
    }
    if (first) returning_ = false;
    engine().sounds().playSound("Trick_Failure_Jingle2", 0.8);
}

void BalloonTrick::win(const WorldItem& object) {
    showFrame(world, object, kSolved, kFrameKey);
    engine().makeStatus(keys::kWin);
    world.later(1, [this] { winNow(world); });
    engine().sounds().playSound("Trick_Complete_Jingle2", 0.8);
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::stage::BalloonTrick>() {
    using namespace words;
    using Unit = stage::BalloonTrick;
    static constexpr TapRow taps[] = {{11, ANY, PR, always, CLICK(clickBalloon)}};
    static constexpr ObjectRow setUp[] = {{11, 1, MAKE(makeBalloon)}};
    static constexpr MiniatureRow miniatures[] = {{"balloons", 11}};
    static constexpr StatusReset resets[] = {{stage::kFrameKey}};
    // The opening: the hat, the raised arm, the wand and the hand it goes to, the arms;
    // then the balloons still up, and nothing once the trick is won.
    static constexpr TapPart tapParts[] = {
        {11, 1, 1, 1, "hoed"},
        {11, 1, 2, 2, "arm2"},
        {11, 1, 3, 3, "stokje hand"},
        {11, 1, 4, 4, "arm1 arm2"},
        {11, 1, 5, 5, "b0 b1 b2 b3 b4 b5 b6 b7 b8 b9"},
        {11, 1, 6, 6, ""},
    };
    static constexpr UnitDeclaration unit{.taps = taps,
                                          .setUp = setUp,
                                          .miniatures = miniatures,
                                          .resets = resets,
                                          .tapParts = tapParts};
    return unit;
}
// clang-format on
