// The pheasant (view 47, act 17): Mr Bimlow holds out a flower; the player drags it to
// the bird lady, who takes the kinds she likes (1, 2, 4 and 7) and shoots him for any
// other, or throws it away. Seven flowers rightly handled win the act: give 1, give 2,
// throw 3, give 4, throw 5, throw 6, give 7.
#include "PheasantTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr const char* kWinKey = "pheasant_win";
constexpr std::array<int, 4> kAcceptedKinds = {1, 2, 4, 7};
// The count starts at 1 and rises by one for each flower rightly handled, so seven steps bring it
// to 8. Kind 7 is one she accepts, so the last step is made in accepted() and not in throwAway();
// that is why accepted() alone tests this limit.
constexpr int kOfferToWin = 8; // the offer count once the seventh flower is handled

// Mr Bimlow's arm
constexpr int kArmHolding = 1;
// Works as a lock too: clickPheasant() lets a flower be picked up only on the holding frame, so
// while one is dragged, judged or falling no second one can be taken.
constexpr int kArmEmpty = 2;
constexpr int kArmSolved = 3;
// the lady's arm
constexpr int kHersEmpty = 1;
constexpr int kHersHolding = 2;
constexpr int kHersGun = 3;
constexpr int kHersSolved = 4;
// his head
constexpr int kHeadNormal = 1;
constexpr int kHeadReturning = 2;
// Also the state that clickPheasant() tests: on this frame the puzzle answers only to a tap on his
// body.
constexpr int kHeadShot = 4;
constexpr int kHeadParts = 15;
constexpr double kHeadDownY = 515; // the shot head drops below the stage
constexpr platform::Point kHatFlies{-200, 200};

bool accepts(int kind) {
    return std::find(kAcceptedKinds.begin(), kAcceptedKinds.end(), kind) != kAcceptedKinds.end();
}

platform::Clip* ladysArm(const platform::Clip& trick) {
    platform::Clip* lady = trick.child("pheasant");
    return lady ? lady->child("arm") : nullptr;
}

// Tweens and their callbacks need a shared pointer to the arm, so that it stays alive until they
// are done. Null when the lady or her arm is missing.
platform::ClipPtr ladysArmPtr(const platform::Clip& trick) {
    platform::Clip* arm = ladysArm(trick);
    return arm ? arm->shared_from_this() : nullptr;
}

// The flower a clip holds shows kind `kind`.
void showKind(platform::Clip* holder, int kind) {
    // A null holder, or one without a flower in it, is passed over, so callers need not test for
    // either.
    if (platform::Clip* bloem = holder ? holder->child("bloem") : nullptr) bloem->gotoAndStop(kind);
}

} // namespace

// Notes the rest places of flower, hat and head, which pickUp() and bringHeadBack() go back to, so
// it has to run while the parts are still at rest. The count of flowers starts again at 1 here,
// whether or not the act was won before.
void PheasantTrick::makePheasant(const WorldItem& object) {
    if (!object) return;
    platform::Clip& trick = *object;
    if (platform::Clip* bloem = trick.child("bloem")) {
        bloemHome_ = {bloem->x, bloem->y};
        bloem->visible = false;
    }
    if (platform::Clip* hoed = trick.child("hoed")) {
        hoedHome_ = {hoed->x, hoed->y};
        hoedTurn_ = hoed->rotation;
    }
    if (platform::Clip* head = trick.child("head")) headHomeY_ = head->y;
    offer_ = 1;
    // Once won, both arms start on their solved frames. His is then not on the holding frame, so
    // no flower can be picked up.
    const bool won = engine().getStatus(kWinKey) != 0;
    if (platform::Clip* arm = trick.child("arm")) {
        arm->gotoAndStop(won ? kArmSolved : kArmHolding);
        showKind(arm, offer_);
    }
    if (platform::Clip* hers = ladysArm(trick)) hers->gotoAndStop(won ? kHersSolved : kHersEmpty);
}

// A press on his arm starts a drag, and the release decides by what lies under the pointer: his
// own arm takes the flower back, the lady's arm receives it, and anywhere else it is thrown away.
void PheasantTrick::clickPheasant(const WorldItem& object, int, bool release) {
    if (!object) return;
    platform::Clip& trick = *object;
    platform::ClipPtr bloem = trick.childPtr("bloem");
    platform::Clip* head = trick.child("head");
    if (head && head->currentFrame() == kHeadShot) {
        if (release && world.clickedOn(trick.child("lijf"))) bringHeadBack(object);
        return;
    }
    if (!bloem) return;
    platform::Clip* arm = trick.child("arm");
    if (!release) {
        if (arm && arm->currentFrame() == kArmHolding && world.clickedOn(arm))
            pickUp(object, bloem);
        return;
    }
    // A release counts only if this very flower is being dragged, so a plain tap that picked
    // nothing up does not throw a flower away. The drag must still be in force when the release
    // arrives here.
    if (!dragging(*bloem)) return;
    if (world.clickedOn(arm))
        putBack(object, *bloem);
    else if (world.clickedOn(ladysArm(trick)))
        hand(object, *bloem);
    else
        throwAway(object, bloem);
}

bool PheasantTrick::dragging(const platform::Clip& bloem) const {
    const DragControl& drag = engine().drag();
    return drag.dragging() && drag.dragPart() == &bloem;
}

// Mr Bimlow's flower is taken from his hand.
void PheasantTrick::pickUp(const WorldItem& object, const platform::ClipPtr& bloem) {
    platform::Clip& trick = *object;
    // From here on the flower's frame carries its kind: hand() and throwAway() read it back with
    // currentFrame() to judge it.
    bloem->gotoAndStop(offer_);
    // An earlier throw leaves the clip turned and below the stage at y 700, and an earlier gift
    // leaves it hidden, so each pick-up restores all of this before the drag begins.
    bloem->x = bloemHome_.x;
    bloem->y = bloemHome_.y;
    bloem->rotation = 0;
    bloem->alpha = 1;
    bloem->visible = true;
    if (platform::Clip* arm = trick.child("arm")) arm->gotoAndStop(kArmEmpty);
    trick.bringToFront(bloem.get());
    engine().makeDragThing(bloem, -1000, 1000, -1000, 1000);
}

// The count stays as it was, so his arm holds the same kind again and the flower can be picked up
// anew.
void PheasantTrick::putBack(const WorldItem& object, platform::Clip& bloem) {
    bloem.visible = false;
    if (platform::Clip* arm = object->child("arm")) {
        arm->gotoAndStop(kArmHolding);
        showKind(arm, offer_);
    }
}

// The lady takes the flower and looks at it: a kind she likes she keeps, any other
// she answers with her gun.
void PheasantTrick::hand(const WorldItem& object, platform::Clip& bloem) {
    const platform::ClipPtr hers = ladysArmPtr(*object);
    if (!hers) return;
    // The kind is copied now and handed to the callback by value, so the verdict does not depend
    // on what the dragged clip shows later.
    const int kind = bloem.currentFrame();
    bloem.visible = false;
    hers->gotoAndStop(kHersHolding);
    showKind(hers.get(), kind);
    // The verdict falls only when her arm has finished turning. Until then his arm stays on its
    // empty frame, which keeps the next flower from being taken.
    world.tween(hers, 0.3, {{Prop::Rotation, -100}},
                timing(0.2, Ease::QuadOut, [this, object, hers, kind] {
                    if (!accepts(kind)) {
                        hers->gotoAndStop(kHersGun);
                        world.tween(hers, 0.3, {{Prop::Rotation, 0}});
                        shoot(object);
                        // One wrong gift loses all progress: giving flower 3 after 1 and 2 were
                        // accepted starts the row again at flower 1. His arm shows that flower
                        // once bringHeadBack() has run.
                        offer_ = 1;
                        return;
                    }
                    // The empty frame must be set before accepted() is called, because on the last
                    // flower accepted() puts this arm on its solved frame. The count has also
                    // moved on by the time the swing ends, so resetArms() then shows the next
                    // flower.
                    hers->gotoAndStop(kHersEmpty);
                    world.tween(hers, 0.3, {{Prop::Rotation, 0}},
                                then([this, object] { resetArms(object, false); }));
                    accepted(object);
                }));
}

void PheasantTrick::accepted(const WorldItem& object) {
    ++offer_;
    if (offer_ < kOfferToWin) {
        engine().sounds().playSound(anyOf(world, "Bird_Lady_Approves", 2), 0.9);
        return;
    }
    // The status is set at once and the win itself follows 2 later, so the resetArms() call after
    // her arm's swing already finds the act won and gives his arm its solved frame.
    engine().makeStatus(kWinKey);
    engine().makeStatus(keys::kWin);
    world.later(2, [this] { winNow(world); });
    engine().sounds().playSound("Trick_Complete_Jingle1", 0.8);
    if (platform::Clip* hers = ladysArm(*object)) hers->gotoAndStop(kHersSolved);
}

// A flower let go elsewhere falls off the stage; one she would have liked is offered
// again.
void PheasantTrick::throwAway(const WorldItem& object, const platform::ClipPtr& bloem) {
    // Throwing flower 3 moves the count to 4, but throwing flower 4 leaves it at 4. Either way
    // there is no shot and no loss of progress.
    if (!accepts(bloem->currentFrame())) ++offer_;
    platform::Random& random = engine().random();
    world.tween(bloem, 1, {{Prop::Y, 700}, {Prop::Rotation, random.range(-100, 100)}},
                then([this, object] { resetArms(object, false); }, Ease::QuadIn));
    engine().sounds().playSound(anyOf(world, "Woosh", 2), 0.2);
}

// The lady fires: his hat flies off and his head falls to pieces.
void PheasantTrick::shoot(const WorldItem& object) {
    platform::Clip& trick = *object;
    platform::Random& random = engine().random();
    if (platform::Clip* lady = trick.child("pheasant")) {
        if (platform::ClipPtr vlam = lady->childPtr("vlam")) {
            // The previous shot faded the flame to alpha 0, so it is made whole first. The scale
            // must be 1 before tweenFrom(), which grows the flame from 0 to the scale it has now.
            vlam->visible = true;
            vlam->alpha = 1;
            vlam->scaleX = vlam->scaleY = 1;
            world.tweenFrom(vlam, 0.3, {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}});
            world.tween(vlam, 0.3, {{Prop::Alpha, 0}});
        }
        if (platform::ClipPtr hers = lady->childPtr("arm")) {
            // One repeat with yoyo makes the kick go out and come back once. The options are
            // passed by copy because the arm and the hand both use them.
            platform::TweenOptions kick = timing(0);
            kick.yoyo = true;
            kick.repeat = 1;
            world.tween(hers, 0.1, {{Prop::Rotation, 10}}, kick);
            if (platform::ClipPtr hand = hers->childPtr("hand"))
                world.tween(hand, 0.1, {{Prop::Rotation, hand->rotation + 10}}, kick);
        }
    }
    if (platform::ClipPtr hoed = trick.childPtr("hoed"))
        world.tween(hoed, 0.3,
                    {{Prop::X, kHatFlies.x}, {Prop::Y, kHatFlies.y}, {Prop::Rotation, -50}});
    engine().sounds().playSound(anyOf(world, "Gun_Shoot", 5), 0.7);
    engine().sounds().playSound("Bird_Lady_Shoots", 0.7, 0.4);
    platform::ClipPtr head = trick.childPtr("head");
    if (!head) return;
    head->gotoAndStop(kHeadShot);
    world.tween(head, 0.3, {{Prop::Y, kHeadDownY}});
    // The pieces are looked up as b0 to b14, and a missing one is skipped. Each gets a random turn
    // and size, and its inner clip drifts sideways while it fades.
    for (int n = 0; n < kHeadParts; ++n) {
        platform::Clip* part = head->child("b" + std::to_string(n));
        if (!part) continue;
        part->rotation = random.range(-30, 30);
        part->scaleX = part->scaleY = random.range(1, 1.5);
        if (platform::ClipPtr binnen = part->childPtr("binnen"))
            world.tween(binnen, random.range(0.5, 1),
                        {{Prop::X, random.range(100, 150)}, {Prop::Alpha, 0}});
    }
}

// A tap on his body after the shot: the head comes back up and the hat drops on again.
void PheasantTrick::bringHeadBack(const WorldItem& object) {
    platform::Clip& trick = *object;
    if (platform::ClipPtr head = trick.childPtr("head")) {
        // Leaving the shot frame at once stops further taps on his body from starting this again
        // while the head rises. His arm is still empty, so no flower can be taken until
        // resetArms() runs at the end.
        head->gotoAndStop(kHeadReturning);
        world.tween(head, 0.3, {{Prop::Y, headHomeY_}}, then([this, object, head] {
                        head->gotoAndStop(kHeadNormal);
                        resetArms(object, true);
                    }));
    }
    if (platform::ClipPtr hoed = trick.childPtr("hoed")) {
        // The shot left the hat away from his head and turned, so place and turn are set back
        // directly before it falls.
        hoed->x = hoedHome_.x;
        hoed->y = hoedHome_.y;
        hoed->rotation = hoedTurn_;
        world.objects->fallDown(hoed);
    }
    engine().sounds().playSound(anyOf(world, "Woosh", 10), 0.7);
}

// Shows whatever flower the count now stands at, so the count must be updated first. Her arm is
// included only after a shot, when it still holds the gun; after a gift or a throw it is left
// alone, which keeps the solved frame set by accepted().
void PheasantTrick::resetArms(const WorldItem& object, bool hersToo) {
    const bool won = engine().getStatus(kWinKey) != 0;
    const auto swingIn = [this](const platform::ClipPtr& arm) {
        world.tweenFrom(arm, 0.3, {{Prop::Rotation, 10}}, timing(0, Ease::ElasticOut));
    };
    if (platform::ClipPtr arm = object->childPtr("arm")) {
        arm->gotoAndStop(won ? kArmSolved : kArmHolding);
        showKind(arm.get(), offer_);
        swingIn(arm);
    }
    if (!hersToo) return;
    if (platform::ClipPtr hers = ladysArmPtr(*object)) {
        hers->gotoAndStop(won ? kHersSolved : kHersEmpty);
        swingIn(hers);
    }
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::stage::PheasantTrick>() {
    using namespace words;
    using Unit = stage::PheasantTrick;
    static constexpr TapRow taps[] = {{47, 1, PR, always, CLICK(clickPheasant)}};
    static constexpr ObjectRow setUp[] = {{47, 1, MAKE(makePheasant)}};
    static constexpr MiniatureRow miniatures[] = {{"pheasant", 47}};
    // Only the win is kept as a status. The count of flowers lives in the object and is set back
    // by makePheasant().
    static constexpr StatusReset resets[] = {{stage::kWinKey}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
