// The finale of the party, after the song: Mr Bimlow's head pops out of the wiggling cake,
// he jumps out, lifts his confetti gun and fires nineteen shots over the guests, drops the
// gun and turns into the studio's mascot in six steps. A last tap closes the curtains; the
// credits roll, two closing lines are spoken, the game is over and the end screen opens.
#include "Confetti.h"
#include "OfficeParts.h"
#include "Party.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <functional>
#include <string>

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

// Frames of the cake clip (object 1).
constexpr int kHeadOut = 2;
constexpr int kJumpedOut = 3;
constexpr int kTransforming = 4;
constexpr int kCurtains = 5;
constexpr int kAfterConfetti = 3; // the crowd's frame

// Frames of the guests' heads.
constexpr int kSmiling = 5;

constexpr int kShotsEnd = 20;         // the shot that is not fired any more
constexpr int kTurnShots[] = {9, 15}; // he turns round at these shots
constexpr int kPiecesPerShot = 4;
constexpr int kBimlowDone = 8; // the transformation's last frame
constexpr int kBimlowBow = 9;  // his bow behind the curtains
constexpr double kCreditsSeconds = 34;
// The end's music: it plays on under the closing lines and the end screen.
constexpr int kEndTheme = 17;
constexpr double kClosingLineGap = 4;

platform::TweenOptions eased(Ease ease, std::function<void()> then = {}) {
    return platform::after(0, ease, std::move(then));
}

} // namespace

// The cake stops wiggling and Mr Bimlow's head rises out of it; the room goes dark.
void Party::popOut(const WorldItem& object) {
    if (const ClipPtr cake = object->childPtr("taart")) {
        engine().tweens().killTweensOf(cake.get());
        world.tween(cake, 0.1, {{Prop::Rotation, 0}});
    }
    object->gotoAndStop(kHeadOut);
    if (const ClipPtr head = object->childPtr("head"))
        world.tweenFrom(head, 1, {{Prop::Y, head->y + 80}});
    if (const ClipPtr dark = object->childPtr("zwart"))
        world.tweenFrom(dark, 0.3, {{Prop::Alpha, 0}});
    step_ = 0;
    bounce(10);
    engine().sounds().stopRadio();
    engine().sounds().playSound("Bimlow_Head_Pops_Out", 1);
    engine().sounds().playSound("Crowd_Shock1", 1);
}

void Party::jumpOut(const WorldItem& object) {
    object->gotoAndStop(kJumpedOut);
    if (const ClipPtr bimlow = object->childPtr("bimlow"))
        world.tweenFrom(bimlow, 0.7, {{Prop::Y, bimlow->y + 150}}, eased(Ease::BackOut));
    bounce(10);
    engine().sounds().playSound("Bimlow_Jumps_Out", 0.9);
    engine().sounds().playSound("Crowd_Gasp1", 1);
}

// He lifts the confetti gun; when it is up the shooting starts and the lights come on.
void Party::liftGun(const WorldItem& object) {
    gunUp_ = true;
    Clip* bimlow = object->child("bimlow");
    const ClipPtr gun = bimlow ? bimlow->childPtr("gun") : nullptr;
    engine().sounds().playSound("MrBimlow_Gun_LiftUp", 0.8);
    engine().sounds().playSound("Crowd_Shock2", 1);
    const auto fire = [this, object] {
        engine().sounds().playSound("Crowd_Cheer1", 0.5);
        engine().sounds().playSound("Confetti_Machine_Gun", 0.9);
        heads(kSmiling);
        bounce(-20);
        if (const ClipPtr dark = object->childPtr("zwart"))
            world.tween(dark, 0.3, {{Prop::Alpha, 0}});
        if (Clip* guests = crowd()) guests->gotoAndStop(kAfterConfetti);
        confettiRain();
        shoot(object);
    };
    if (!gun) {
        fire();
        return;
    }
    world.tween(gun, 3, {{Prop::Rotation, -12}}, eased(Ease::QuadOut, fire));
}

// One shot of the gun; the next follows when its recoil ends, nineteen in all.
void Party::shoot(const WorldItem& object) {
    ++step_;
    if (step_ == kShotsEnd) {
        step_ = 0;
        geschoten_ = true;
        return;
    }
    const ClipPtr bimlow = object->childPtr("bimlow");
    const ClipPtr gun = bimlow ? bimlow->childPtr("gun") : nullptr;
    if (!bimlow || !gun) {
        world.later(0.2, [this, object] { shoot(object); });
        return;
    }
    world.tweenFrom(gun, 0.2, {{Prop::X, gun->x - 8}},
                    eased(Ease::QuadOut, [this, object] { shoot(object); }));
    if (const ClipPtr arm = bimlow->childPtr("arm"))
        world.tweenFrom(arm, 0.2, {{Prop::Rotation, 10}});
    if (const ClipPtr arm2 = bimlow->childPtr("arm2"))
        world.tweenFrom(arm2, 0.2, {{Prop::Rotation, 5}});
    for (int n = 0; n < kPiecesPerShot; ++n)
        fireConfetti(*bimlow, *gun);
    for (int turn : kTurnShots)
        if (step_ == turn) bimlow->scaleX = -bimlow->scaleX;
    if (const ClipPtr glare = object->childPtr("wit"))
        world.tweenFrom(glare, 0.2, {{Prop::Alpha, 1}});
}

// A piece of confetti flies out of the gun's mouth, behind everything of Mr Bimlow.
void Party::fireConfetti(Clip& bimlow, const Clip& gun) {
    const ClipPtr holder = addConfetti(world, bimlow, gun.x + 80, gun.y - 45);
    if (!holder) return;
    const double seconds = randomIn(engine().random(), 0.6, 1.2);
    world.tween(holder, seconds,
                {{Prop::X, holder->x + 400},
                 {Prop::Y, holder->y - randomIn(engine().random(), 50, 150)},
                 {Prop::Rotation, randomIn(engine().random(), 0, 600)}},
                eased(Ease::QuadOut, [ref = platform::ClipRef(holder)] {
                    if (const ClipPtr h = ref.lock()) h->removeFromParent();
                }));
    if (const ClipPtr piece = pieceOf(*holder))
        world.tween(piece, 0.5, {{Prop::Y, randomIn(engine().random(), 0, 100)}});
}

// The crowd's own confetti comes down over the guests.
void Party::confettiRain() {
    Clip* guests = crowd();
    Clip* confetti = guests ? guests->child("confetti") : nullptr;
    if (!confetti) return;
    for (const ClipPtr& piece : confetti->children())
        driftDown(world, piece);
}

// He drops the gun and the transformation begins.
void Party::transform(const WorldItem& object) {
    object->gotoAndStop(kTransforming);
    const ClipPtr bimlow = object->childPtr("bimlow");
    if (const ClipPtr gun = object->childPtr("gun"))
        world.tweenFrom(gun, 0.5, {{Prop::X, -40}, {Prop::Y, -20}});
    engine().sounds().playSound("Bimlow_Transformation_Sequence", 1);
    if (!bimlow) return;
    bimlow->gotoAndStop(2);
    const ClipPtr arm2 = bimlow->childPtr("arm2");
    const auto next = [this, object] { transformStep(object, 3); };
    if (!arm2) {
        next();
        return;
    }
    world.tweenFrom(arm2, 1, {{Prop::Rotation, -30}}, eased(Ease::BackOut, next));
}

// One step of the transformation: Mr Bimlow goes to `frame`, and the step's movement
// leads to the next.
void Party::transformStep(const WorldItem& object, int frame) {
    if (object->currentFrame() != kTransforming) return;
    const ClipPtr bimlow = object->childPtr("bimlow");
    if (!bimlow) return;
    bimlow->gotoAndStop(frame);
    const auto next = [this, object, frame] {
        if (frame < kBimlowDone) transformStep(object, frame + 1);
    };
    const auto swing = [&](const char* part, auto from, Ease ease, double seconds) {
        const ClipPtr p = bimlow->childPtr(part);
        if (!p) {
            world.later(seconds, next);
            return;
        }
        world.tweenFrom(p, seconds, {{Prop::Rotation, from(p->rotation)}}, eased(ease, next));
    };
    switch (frame) {
    case 3:
        swing(
            "arm_oren", [](double) { return 40.0; }, Ease::QuadOut, 0.7);
        return;
    case 4:
        if (const ClipPtr mask = bimlow->childPtr("masker"))
            world.tweenFrom(mask, 1, {{Prop::X, 0}, {Prop::Y, -180}, {Prop::Rotation, 0}});
        excite();
        engine().sounds().playSound("Crowd_Cheer2", 0.7);
        swing(
            "arm2", [](double r) { return r - 50; }, Ease::ElasticOut, 0.7);
        return;
    case 5:
        world.later(0.6, next);
        return;
    case 6:
        if (const ClipPtr suit = bimlow->childPtr("pak"))
            world.tweenFrom(suit, 1, {{Prop::X, -35}, {Prop::Y, -180}, {Prop::Rotation, 0}});
        excite();
        swing(
            "arm1", [](double r) { return r + 20; }, Ease::QuadOut, 0.7);
        return;
    case 7:
        world.later(0.5, next);
        return;
    default: // 8: the wand; then he waits for a tap
        heads(kSmiling);
        if (const ClipPtr wand = bimlow->childPtr("arm_stok"))
            world.tweenFrom(wand, 0.7, {{Prop::Rotation, wand->rotation - 20}},
                            eased(Ease::ElasticOut));
        return;
    }
}

// The last tap: a flourish of the wand and the curtains close on the party.
void Party::closeCurtains(const WorldItem& object) {
    object->gotoAndStop(kCurtains);
    const ClipPtr bimlow = object->childPtr("bimlow");
    if (bimlow) {
        bimlow->gotoAndStop(kBimlowBow);
        if (const ClipPtr wand = bimlow->childPtr("arm_stok"))
            world.tweenFrom(wand, 0.7, {{Prop::Rotation, wand->rotation - 20}},
                            eased(Ease::ElasticOut));
    }
    const ClipPtr left = object->childPtr("gordijn1");
    const ClipPtr right = object->childPtr("gordijn2");
    if (right) world.tweenFrom(right, 2, {{Prop::X, right->x + 300}}, platform::after(1));
    if (left)
        world.tweenFrom(left, 2, {{Prop::X, left->x - 300}},
                        platform::after(1, Ease::QuadOut, [this, object] { rollCredits(object); }));
    else
        world.later(3, [this, object] { rollCredits(object); });
    engine().sounds().playSound("Final_Wand", 1);
    engine().sounds().playSound("CurtainCartoon_Closes", 0.7, 1);
    engine().sounds().playSound("Grand_Applause", 0.7, 2);
}

// The credits roll over the closed curtains; then the closing lines, and the end.
void Party::rollCredits(const WorldItem& object) {
    UnitEngine& e = engine();
    e.makePopup("credits_ingame");
    engine().sounds().playMusic(kEndTheme);
    if (const ClipPtr dark = object->childPtr("zwart"))
        world.tween(dark, 1, {{Prop::Alpha, 1}}, platform::after(kCreditsSeconds - 1));
    world.later(kCreditsSeconds, [this] {
        engine().clearPopup();
        sayLine(world, "Mr_Pellam6", 0, -180, "none", 0.7);
        world.later(kClosingLineGap, [this] {
            sayLine(world, "Mr_Pellam7", 0, -180, "none", 0.7);
            world.later(kClosingLineGap, [this] { endTheGame(); });
        });
    });
}

void Party::endTheGame() {
    UnitEngine& e = engine();
    e.makeProgress("level_pos1", 1);
    e.makeProgress(keys::kGameEnded);
    e.openScreen("end");
}

} // namespace engine::office
