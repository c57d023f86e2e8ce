// The finale (view 29, act 20): after the common opening a blob drops and becomes a hole
// that sweeps across the stage. Stopped under Mr Bimlow, it swallows him, a balloon
// rises out of it and the show reaches "THE END".
#include "Finale.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

#include <cmath>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

// The status that remembers the trick's frame. The opening, showFrame and makeGat are all given or
// read this one key, so the view can come back at the step it had reached.
constexpr const char* kFrameKey = "bimlow_gat";
// The frames after the opening, which takes up 1 to 4. clickGat chooses its action by these
// numbers, and makeGat relies on their order when it tests for kFalling or later.
constexpr int kBlob = 5;
constexpr int kHole = 6;
constexpr int kFalling = 7;
constexpr int kBalloon = 8;
constexpr int kTheEnd = 9;
constexpr double kSweepEnd = 400;
constexpr double kCatch = 30; // how near the middle the hole must stop

// Does nothing on a frame without end_txt, so makeGat can call it whatever frame it restores.
void writeTheEnd(const services::Language& language, const platform::Clip& trick) {
    platform::Clip* end = trick.child("end_txt");
    platform::Clip* txt = end ? end->child("txt") : nullptr;
    if (txt) services::TxtHandler::fitTxt(language, *txt, language.checkWord("THE END"));
}

void dropBimlow(wereld1& world, const WorldItem& object) {
    // The fall is only a passage to the balloon: it is set with a plain gotoAndStop, without
    // kFrameKey, while the frames before and after it go through showFrame.
    object->gotoAndStop(kFalling);
    world.unitEngine()->sounds().playSound("MrBimlow_FallsInVoidBlob", 0.9);
    platform::ClipPtr bimlow = object->childPtr("bimlow");
    // Runs when the fall ends, or at once if the art has no bimlow, so the show gets to the
    // balloon in both cases.
    const auto down = [&world, object] {
        showFrame(world, object, kBalloon, kFrameKey);
        world.unitEngine()->sounds().playSound("Balloon_Appear", 1);
        platform::Clip* ballon = object->child("ballon");
        if (platform::ClipPtr inner = ballon ? ballon->childPtr("binnen") : nullptr) {
            // The resting height must be read before it is overwritten. The balloon is put at 300
            // by hand because its tween waits 0.7 seconds, during which it would otherwise stand
            // in full view at its rest.
            const double home = inner->y;
            inner->y = 300;
            world.tween(inner, 2, {{Prop::Y, home}}, timing(0.7, Ease::BackOut));
        }
    };
    if (!bimlow) {
        down();
        return;
    }
    world.tween(bimlow, 0.5, {{Prop::Y, 750}}, then(down));
    if (platform::ClipPtr arm = bimlow->childPtr("arm2"))
        world.tweenFrom(arm, 0.2, {{Prop::Rotation, arm->rotation + 30}});
}

void popBalloon(wereld1& world, const WorldItem& object, platform::Clip& ballon) {
    // Leaving frame 1 is also what stops a second pop: clickGat accepts the balloon only while it
    // stands on frame 1.
    ballon.gotoAndPlay(2);
    // Playing time at 60 frames a second: a clip of 31 frames has 30 steps, which gives 0.5
    // seconds.
    const double popSeconds = (ballon.totalFrames() - 1) / 60.0;
    // A weak reference, so the delayed call does not keep the balloon alive and does nothing if it
    // has gone by then.
    platform::ClipRef popped = ballon.weak_from_this();
    world.later(popSeconds, [popped] {
        if (platform::ClipPtr b = popped.lock()) b->gotoAndStop(b->totalFrames());
    });
    world.unitEngine()->sounds().playSound(anyOf(world, "Balloon_Pop", 4), 0.5);
    world.unitEngine()->sounds().playSound("Balloon_FlyOff", 1);
    // These two seconds count from the tap, not from the end of the pop.
    world.later(2, [&world, object] {
        UnitEngine& engine = *world.unitEngine();
        showFrame(world, object, kTheEnd, kFrameKey);
        // Status and progress are recorded as soon as the last frame is shown; they do not wait
        // for the tap that calls winNow.
        engine.makeStatus(keys::kLastLevel);
        engine.makeProgress("walkthrough_office2");
        if (platform::ClipPtr end = object->childPtr("end_txt")) {
            world.tweenFrom(end, 0.5, {{Prop::Alpha, 0}}, timing(0.8));
            writeTheEnd(engine.language(), *object);
            engine.sounds().playSound("Crowd_Hurray", 1, 0.8);
        }
    });
}

} // namespace

Finale::Finale(wereld1& owner) : Puzzle(owner), opening_(owner, {kFrameKey, false}) {}

void Finale::makeGat(const WorldItem& object) {
    if (!object) return;
    const int stored = engine().getStatus(kFrameKey);
    // Frames count from 1, so a status of 0 means the trick has not been started. A stored 6
    // brings back the hole.
    object->gotoAndStop(stored > 0 ? stored : 1);
    writeTheEnd(engine().language(), *object);
    // From the fall on, the hole has been caught and belongs in the middle. On earlier frames it
    // keeps the place the art gives it.
    if (platform::Clip* gat = object->child("gat"); gat && object->currentFrame() >= kFalling)
        gat->x = 0;
}

void Finale::clickGat(const WorldItem& object, int, bool release) {
    if (!object) return;
    // The opening sees every press and release first. Only when it answers Opened::nothing does
    // the event reach the steps below.
    switch (opening_.run(object, release)) {
    case Opened::armsUp:
        engine().sounds().playSound("VoidBlob_Appears", 0.9);
        // The blob can be looked up only now that the opening has finished. It rises into place
        // from 60 below.
        if (platform::ClipPtr blob = object->childPtr("blob"))
            world.tweenFrom(blob, 0.7, {{Prop::Y, blob->y + 60}}, timing(0, Ease::BackOut));
        return;
    case Opened::done:
        return;
    case Opened::nothing:
        break;
    }
    // This test has to come after the opening, which is given presses too.
    if (!release) return;
    platform::Clip& trick = *object;
    switch (trick.currentFrame()) {
    case kBlob:
        // The frame stays at kBlob for the 0.7 seconds of the fall, so blobFalling_ is needed to
        // keep a second tap from starting another one.
        if (platform::ClipPtr blob = trick.childPtr("blob");
            blob && !blobFalling_ && world.clickedOn(blob.get()))
            dropBlob(object, blob);
        return;
    case kHole:
        // The hole grows from scale 0.3, and releases are ignored until it is back at full size.
        // After that any release counts, since there is no test of where the pointer is.
        if (platform::ClipPtr gat = trick.childPtr("gat"); gat && gat->scaleX >= 1)
            tapHole(object, gat);
        return;
    case kBalloon:
        if (platform::Clip* ballon = trick.child("ballon");
            ballon && ballon->currentFrame() == 1 && world.clickedOn(ballon))
            popBalloon(world, object, *ballon);
        return;
    case kTheEnd:
        winNow(world);
        return;
    default:
        return;
    }
}

// The blob drops off the stage and a hole grows where it fell.
void Finale::dropBlob(const WorldItem& object, const platform::ClipPtr& blob) {
    blobFalling_ = true;
    engine().sounds().playSound("VoidBlob_Drops", 0.9);
    // The frame changes only when the fall is over, and the hole is looked up after that change.
    world.tween(blob, 0.7, {{Prop::X, 220}, {Prop::Y, 750}},
                timing(0, Ease::BackIn, [this, object] {
                    showFrame(world, object, kHole, kFrameKey);
                    if (platform::ClipPtr gat = object->childPtr("gat"))
                        world.tweenFrom(gat, 1, {{Prop::ScaleX, 0.3}, {Prop::ScaleY, 0.3}});
                }));
}

// A release on the grown hole starts it moving, or stops it.
void Finale::tapHole(const WorldItem& object, const platform::ClipPtr& gat) {
    platform::Tweens& tweens = engine().tweens();
    if (platform::ClipPtr arm = object->childPtr("arm1")) {
        for (const platform::ClipPtr& part : {arm, arm->childPtr("binnen")}) {
            if (!part) continue;
            // A quick second tap may find the arm still swinging. tweenFrom ends at the part's
            // current value, so without the kill and the reset to 0 a half-swung angle would
            // become the new rest.
            tweens.killTweensOf(part.get());
            part->rotation = 0;
            world.tweenFrom(part, 0.7, {{Prop::Rotation, -20}}, timing(0, Ease::BackOut));
        }
    }
    if (!holeMoving_) {
        // Must be set before sweep is called, which returns at once while it is false.
        holeMoving_ = true;
        engine().sounds().playRadio("VoidBlob_Moves");
        sweep(gat);
        return;
    }
    holeMoving_ = false;
    engine().sounds().stopRadio();
    // sweep_ holds the leg now running. Killing it leaves the hole where it was, and its callback
    // does not start the next leg.
    tweens.kill(sweep_);
    // Stopped at x = -12 the hole is near enough: it slides to 0 and Mr Bimlow falls. Stopped at
    // 45 it stays there, and the next tap sends it off again.
    if (std::abs(gat->x) < kCatch)
        world.tween(gat, 0.5, {{Prop::X, 0}}, then([this, object] { dropBimlow(world, object); }));
}

// The hole sweeps from one side of the stage to the other, and back, while it moves.
void Finale::sweep(const platform::ClipPtr& gat) {
    if (!holeMoving_ || gat->x == 0) return;
    // The hole heads for the side across the middle: from 45 it goes to -400, and from there to
    // 400. Each leg takes 3 seconds whatever its length, so the 445 of that first leg pass more
    // slowly than the 800 of a full one.
    const double to = gat->x > 0 ? -kSweepEnd : kSweepEnd;
    // Each leg overwrites the id of the one before, so tapHole can always stop the latest.
    sweep_ = world.tween(gat, 3, {{Prop::X, to}}, then([this, gat] { sweep(gat); }));
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::Finale>() {
    using namespace words;
    using Unit = stage::Finale;
    static constexpr TapRow taps[] = {{29, 1, PR, always, CLICK(clickGat)}};
    static constexpr ObjectRow setUp[] = {{29, 1, MAKE(makeGat)}};
    static constexpr MiniatureRow miniatures[] = {{"gat", 29}};
    // With this status back at 0, makeGat starts the finale at frame 1 again.
    static constexpr StatusReset resets[] = {{stage::kFrameKey}};
    // The opening: the hat, the raised arm, the wand and the hand it goes to, the arms;
    // then the blob and the hole.
    static constexpr TapPart tapParts[] = {
        {29, 1, 1, 1, "hoed"},
        {29, 1, 2, 2, "arm2"},
        {29, 1, 3, 3, "stokje hand"},
        {29, 1, 4, 4, "arm1 arm2"},
        {29, 1, 5, 5, "blob"},
        {29, 1, 6, 6, "gat"},
    };
    // The last two tap parts use 5 and 6, the values of kBlob and kHole, so those rows have to
    // change along with the constants.
    static constexpr UnitDeclaration unit{.taps = taps,
                                          .setUp = setUp,
                                          .miniatures = miniatures,
                                          .resets = resets,
                                          .tapParts = tapParts};
    return unit;
}
// clang-format on
