// The tiger (view 24, act 6): the tiger lies with its jaws open and blinks. While the
// player holds the screen Mr Bimlow leans in and pushes his arm down its throat; if the
// tiger opens its eyes with the hand inside, it bites the arm off. Held deep enough (the
// bunny's ears then show between the fingers) and let go, the hand grabs the bunny the
// tiger swallowed, and a tap on it wins the act.
#include "TigerTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr const char* kWinKey = "tijger_win";
constexpr int kTigerView = 24;

// The tiger's frames.
constexpr int kEyesOpen = 1;
constexpr int kJawsShut = 2; // biting, or the bunny is out
constexpr int kEyesClosed = 3;
// The arm's frames, and the hand's.
constexpr int kArmWhole = 1;
constexpr int kArmBitten = 2;
constexpr int kArmOnPodium = 3;
constexpr int kHandHolding = 2;

constexpr double kDeepest = -60;    // the arm's rotation at which the hand reaches the bunny
constexpr double kInsideMouth = -5; // past this the tiger bites when it looks
constexpr double kDeeperSound = -3; // past this a new press starts the pushing sound
constexpr double kLeanDown = -20;   // past this Mr Bimlow also bends down
constexpr double kDownPerFrame = 0.45;
constexpr double kRightPerFrame = 0.6;
constexpr double kForearmHeld = -30; // the forearm and the hand show the bunny
constexpr double kHandHeld = 20;

double random(wereld1& world, double lo, double hi) {
    return world.unitEngine()->random().range(lo, hi);
}

} // namespace

void TigerTrick::rememberRests(const platform::Clip& trick) {
    platform::Clip* arm = trick.child("arm");
    platform::Clip* binnen = arm ? arm->child("binnen") : nullptr;
    platform::Clip* hand = binnen ? binnen->child("hand") : nullptr;
    const std::array<platform::Clip*, kParts> parts = {
        trick.child("lijf"), trick.child("hoofd"), trick.child("links"), arm, binnen, hand};
    for (int n = 0; n < kParts; ++n) {
        if (!parts[n]) continue;
        rests_[n] = {parts[n]->weak_from_this(), parts[n]->x, parts[n]->y, parts[n]->rotation};
    }
}

void TigerTrick::makeTijger(const WorldItem& object) {
    if (!object) return;
    speed_ = 0.3;
    rememberRests(*object);
    platform::ClipPtr tiger = object->childPtr("tijger");
    platform::ClipPtr binnen = part(kBinnen);
    platform::ClipPtr hand = part(kHand);

    if (engine().getStatus(kWinKey) != 0) {
        if (binnen) binnen->rotation = kForearmHeld;
        if (hand) {
            hand->rotation = kHandHeld;
            hand->gotoAndStop(kHandHolding);
        }
        if (tiger) tiger->gotoAndStop(kJawsShut);
        return;
    }
    if (world.currentPos <= kPodium) {
        if (tiger) tiger->gotoAndStop(kJawsShut);
        if (platform::ClipPtr arm = part(kArm)) arm->gotoAndStop(kArmOnPodium);
        return;
    }
    if (!tiger) return;
    tiger->gotoAndStop(kEyesClosed);
    blink(tiger);
}

// The tiger's eyes open for 1 to 2 s, then close for 2 to 3 s, until its jaws shut.
void TigerTrick::blink(const platform::ClipPtr& tiger) {
    double stay = 0;
    switch (tiger->currentFrame()) {
    case kEyesClosed:
        tiger->gotoAndStop(kEyesOpen);
        engine().sounds().playSound("Tiger_OpensEye", 0.7);
        stay = random(world, 1, 2);
        break;
    case kEyesOpen:
        tiger->gotoAndStop(kEyesClosed);
        engine().sounds().playSound("Tiger_ClosesEye", 0.7);
        stay = random(world, 2, 3);
        break;
    default:
        return;
    }
    world.later(stay, [this, tiger] { blink(tiger); });
}

void TigerTrick::clickTijger(const WorldItem& object, int, bool release) {
    if (!object) return;
    platform::ClipPtr arm = part(kArm);
    if (arm && arm->currentFrame() == kArmBitten) {
        platform::Clip* bloed = arm->child("bloed");
        if (release && bloed && bloed->scaleY >= 1) engine().moveRoom(kTigerView);
        return;
    }
    if (platform::ClipPtr hand = part(kHand); hand && hand->currentFrame() >= kHandHolding) {
        if (release && world.clickedOn(hand.get())) winNow(world);
        return;
    }
    if (release) {
        moving_ = false;
        engine().sounds().stopRadio();
        return;
    }
    moving_ = true;
    // The release must reach the tiger wherever the pointer is let go.
    platform::ClipPtr area = object->childPtr("vlak");
    engine().makeDragThing(area ? area : object.clip);
    if (arm && arm->rotation < kDeeperSound)
        engine().sounds().playRadio("Hand_InThroatDeeper", 0.8);
}

void TigerTrick::updateTijger(const WorldItem& object) {
    if (!object) return;
    platform::ClipPtr arm = part(kArm);
    platform::ClipPtr tiger = object->childPtr("tijger");
    if (!arm || !tiger || arm->currentFrame() != kArmWhole) return;
    platform::ClipPtr hand = part(kHand);
    const bool caught = hand && hand->currentFrame() >= kHandHolding;
    // Held deep enough, the hand feels the bunny: its ears show between the fingers, the
    // sign that letting go now catches it.
    if (platform::Clip* ears = hand ? hand->child("oren") : nullptr)
        ears->visible = moving_ && !caught && arm->rotation <= kDeepest;

    if (arm->rotation <= kDeepest && !moving_) {
        if (!caught) catchBunny(*object);
        return;
    }
    if (moving_ && arm->rotation > kDeepest && tiger->currentFrame() != kJawsShut) {
        pushDeeper(*arm);
        if (arm->rotation < kInsideMouth && tiger->currentFrame() == kEyesOpen) bite(*object, arm);
    }
}

// One frame of holding: the arm goes deeper and Mr Bimlow leans in after it.
void TigerTrick::pushDeeper(platform::Clip& arm) {
    arm.rotation -= speed_;
    if (platform::ClipPtr binnen = part(kBinnen)) binnen->rotation += speed_;
    if (platform::ClipPtr hand = part(kHand)) hand->rotation += speed_ / 2;
    const bool bending = arm.rotation < kLeanDown;
    for (Part which : {kLijf, kHoofd, kLinks, kArm}) {
        platform::ClipPtr leaning = part(which);
        if (!leaning) continue;
        if (bending) leaning->y += kDownPerFrame;
        leaning->x += kRightPerFrame;
    }
}

// Let go at the bottom of the throat: the hand comes out holding the bunny.
void TigerTrick::catchBunny(const platform::Clip& trick) {
    if (platform::ClipPtr hand = part(kHand)) {
        hand->gotoAndStop(kHandHolding);
        world.tween(hand, 0.3, {{Prop::Rotation, kHandHeld}});
    }
    for (Part which : {kLijf, kHoofd, kLinks, kArm})
        tweenHome(which, 0.3);
    if (platform::ClipPtr binnen = part(kBinnen))
        world.tween(binnen, 0.3, {{Prop::Rotation, kForearmHeld}});
    if (platform::Clip* tiger = trick.child("tijger")) tiger->gotoAndStop(kJawsShut);
    engine().sounds().stopRadio();
    engine().sounds().playSound("Hand_InThroat_Release", 1);
    engine().makeStatus(kWinKey);
}

// The tiger looked: its jaws shut on the arm, and Mr Bimlow staggers back without it.
void TigerTrick::bite(const platform::Clip& trick, const platform::ClipPtr& arm) {
    moving_ = false;
    if (platform::Clip* tiger = trick.child("tijger")) tiger->gotoAndStop(kJawsShut);
    for (Part which : {kLijf, kHoofd, kLinks})
        tweenHome(which, 0.3);
    arm->gotoAndStop(kArmBitten);
    const Rest& rest = rests_[kArm];
    world.tween(arm, 0.3, {{Prop::X, rest.x}, {Prop::Y, rest.y}});
    world.tween(arm, 0.7, {{Prop::Rotation, rest.rotation}}, timing(0, Ease::BounceOut));
    if (platform::ClipPtr bloed = arm->childPtr("bloed"))
        world.tweenFrom(bloed, 2, {{Prop::ScaleY, 0}}, timing(0.7));
    engine().sounds().playSound(anyOf(world, "Arm_BiteOff", 2), 0.9);
    engine().sounds().playSound("Crowd_Disgust", 0.8, 0.3);
    engine().sounds().stopRadio();
}

void TigerTrick::tweenHome(Part which, double seconds) {
    platform::ClipPtr leaning = part(which);
    if (!leaning) return;
    const Rest& rest = rests_[which];
    world.tween(leaning, seconds,
                {{Prop::X, rest.x}, {Prop::Y, rest.y}, {Prop::Rotation, rest.rotation}});
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::TigerTrick>() {
    using namespace words;
    using Unit = stage::TigerTrick;
    static constexpr TapRow taps[] = {{24, ANY, PR, always, CLICK(clickTijger)}};
    static constexpr ObjectRow setUp[] = {{24, 1, MAKE(makeTijger)}};
    static constexpr ObjectRow everyFrame[] = {{24, 1, MAKE(updateTijger)}};
    static constexpr MiniatureRow miniatures[] = {{"tijger", 24}};
    static constexpr StatusReset resets[] = {{stage::kWinKey}};
    static constexpr UnitDeclaration unit{.taps = taps,
                                          .setUp = setUp,
                                          .everyFrame = everyFrame,
                                          .miniatures = miniatures,
                                          .resets = resets};
    return unit;
}
// clang-format on
