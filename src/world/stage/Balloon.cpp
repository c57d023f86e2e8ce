// The balloon trick (view 11, act 1): after the common opening Mr Bimlow conjures
// balloons, which must be popped in their fixed order, b0 first. A wrong one brings
// back every popped balloon.
#include "ShowVisit.h"
#include "StageShow.h"
#include "TrickOpening.h"
#include "engine/managerScreen.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

#include <string>

namespace engine {

namespace {

using platform::Ease;
using platform::Prop;
using services::Sounds;
using stage::timing;

// Runs the trick on the shared show visit: step counts the balloons popped in order and doubles as
// the number of the next one, and moving blocks taps while balloons return. Each tap goes to the
// common opening first, and only when that reports nothing, on frame 5, can it pop a balloon. Five
// right pops show the solved frame and set the win status, and winNow follows a second later.
constexpr const char* kFrameKey = "balloon_frame";
constexpr int kBalloons = 10;
// Only b0 to b4 can be right; b5 to b9 restart the order whenever they are popped.
constexpr int kPopsToWin = 5;
constexpr int kSolved = 6;
constexpr double kOriginX = 340; // where the balloons come from: the wand's tip
constexpr double kOriginY = 440;

platform::ClipPtr balloon(const platform::Clip& trick, int n) {
    return trick.childPtr("b" + std::to_string(n));
}

// The balloon rises from the wand to its place.
void arrive(wereld1& world, const platform::ClipPtr& b, std::function<void()> then = {}) {
    world.tweenFrom(b, 0.7, {{Prop::X, kOriginX}});
    // Split from x so that only the height overshoots, and so that the callback runs once.
    world.tweenFrom(b, 0.7, {{Prop::Y, kOriginY}}, timing(0, Ease::BackOut, std::move(then)));
}

void bringAllOut(wereld1& world, const platform::Clip& trick) {
    for (int n = 0; n < kBalloons; ++n)
        if (platform::ClipPtr b = balloon(trick, n)) arrive(world, b);
    Sounds::playSound("Balloons_Appear", 0.8);
}

// A popped balloon that was not next: every hidden balloon comes back, the order starts
// again at b0.
void startOver(wereld1& world, const platform::Clip& trick) {
    stage::ShowVisit& visit = world.showVisit();
    visit.step = 0;
    visit.moving = true;
    bool first = true;
    for (int n = 0; n < kBalloons; ++n) {
        platform::ClipPtr b = balloon(trick, n);
        // The wrong balloon is hidden by now too, so it returns with the rest: after b0 and b1,
        // popping b4 brings back all three.
        if (!b || b->visible) continue;
        b->visible = true;
        std::function<void()> arrived;
        // The returns all take the same 0.7 seconds, so the end of the first can stand for the
        // others.
        if (first) arrived = [&world] { world.showVisit().moving = false; };
        first = false;
        arrive(world, b, std::move(arrived));
    }
    if (first) visit.moving = false;
    Sounds::playSound("Trick_Failure_Jingle2", 0.8);
}

void pop(wereld1& world, const WorldItem& object, const platform::ClipPtr& b, int number) {
    stage::ShowVisit& visit = world.showVisit();
    Sounds::playSound(stage::anyOf(world, "Balloon_Pop", 4), 0.5);
    if (platform::ClipPtr arm = object->childPtr("arm1")) {
        // The tween ends at the angle found here, so a pop during the last swing must first
        // restore the rest angle.
        arm->rotation = 0;
        world.tweenFrom(arm, 0.7, {{Prop::Rotation, 10}}, timing(0, Ease::BackOut));
        if (platform::ClipPtr inner = arm->childPtr("binnen")) {
            inner->rotation = 0;
            world.tweenFrom(inner, 0.7, {{Prop::Rotation, 10}}, timing(0, Ease::BackOut));
        }
    }
    // Hidden before the order is checked, as startOver brings back only hidden balloons.
    b->visible = false;
    if (number == visit.step)
        ++visit.step;
    else
        startOver(world, *object);
}

} // namespace

void wereld1::makeBalloon(const WorldItem& object) {
    if (!object || !thisWorld) return;
    const int stored = thisWorld->getStatus(kFrameKey);
    object->gotoAndStop(stored > 0 ? stored : 1);
}

void wereld1::clickBalloon(const WorldItem& object, int, bool release) {
    if (!object || !thisWorld) return;
    const stage::OpeningRules rules{kFrameKey, true};
    switch (stage::runOpening(*this, object, release, rules)) {
    case stage::Opened::armsUp:
        bringAllOut(*this, *object);
        return;
    case stage::Opened::done:
        return;
    case stage::Opened::nothing:
        break;
    }
    if (!release || object->currentFrame() != 5 || showVisit().moving) return;

    // One tap may pop several overlapping balloons, lowest number first.
    for (int n = 0; n < kBalloons && showVisit().step < kPopsToWin; ++n) {
        platform::ClipPtr b = balloon(*object, n);
        if (b && b->visible && clickedOn(b.get())) pop(*this, object, b, n);
        // Keeps the same tap from popping further balloons after a wrong one.
        if (showVisit().moving) break;
    }
    if (showVisit().step >= kPopsToWin) {
        stage::showFrame(*this, object, kSolved, kFrameKey);
        thisWorld->makeStatus("win");
        later(1, [this] { winNow(); });
        Sounds::playSound("Trick_Complete_Jingle2", 0.8);
    }
}

} // namespace engine
