// The rotary telephone. The dial is turned with a finger in one of its holes as far as
// the finger stop and let go; it springs back, and the digit counts when it was turned
// far enough. Once a whole number the dial knows has been dialled, the player is back at
// the telephone, and it rings: the cake shop (its number counts only once the mailbox on
// the smartphone has been opened), after the end the studio's own line (Dorrin), or the
// hidden number (Ulvard, once).
#include "RotaryPhone.h"

#include "OfficeParts.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <cmath>
#include <string>

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr const char* kCall = "bellen";
// "bellen": the call the telephone rings back with.
constexpr int kNoCall = 0;
constexpr int kCakeShop = 1;
constexpr int kStudio = 2;
constexpr int kHidden = 3;

constexpr int kTelephoneView = 107;
constexpr int kDialView = 108;
constexpr double kLifted = 45;
constexpr double kAnswerAfter = 1.5;
constexpr int kHoles = 20; // knop0 to knop19; the dial has holes 1 to 10
constexpr double kSpringBack = 0.8;

bool resting(const Clip& dial) {
    return std::lround(dial.rotation / 10) * 10 == 0;
}

} // namespace

// --- the telephone ---

void RotaryPhone::makeTelefoon(const WorldItem& object) {
    if (!object) return;
    if (Clip* dial = object->child("schijf")) dial->stop();
    const int call = engine().getStatus(kCall);
    if (call == kNoCall) return;
    calling_ = true;
    if (Clip* handset = object->child("hoorn")) handset->rotation = kLifted;
    engine().sounds().playRadio("Tolvane_Ringtone", 1);
    world.later(kAnswerAfter, [this, object, call] { answer(object, call); });
}

void RotaryPhone::answer(const WorldItem& object, int call) {
    engine().sounds().stopRadio();
    if (Clip* ring = object->child("rondje")) {
        ring->stop();
        if (Clip* inner = ring->child("binnen")) inner->gotoAndStop(2);
    }
    UnitEngine& e = engine();
    e.makeStatus(kCall, kNoCall);
    const auto over = [this] { calling_ = false; };
    if (call == kStudio) {
        say("phone_answer_dorrin1", "phone_answer_dorrin1", 0.7);
        e.makeStatus(keys::kDorrinCalled);
        world.later(3, [this, over] {
            say("phone_answer_dorrin2", "phone_answer_dorrin2", 0.7);
            world.later(4.5, [this, over] {
                say("phone_answer_dorrin3", "phone_answer_dorrin3", 0.7);
                over();
            });
        });
    } else if (call == kHidden) {
        say("ulvard_quorrel_line", "Ulvard_Phone", 0.6);
        e.makeStatus(keys::kUlvardCalled);
        over();
    } else if (e.getStatus(keys::kTaartInRoom) != 0) {
        say("phone_answer_delivered", "DovuvEdevIdoz_Delivered", 1);
        over();
    } else {
        say("phone_answer_hi", "DovuvEdevIdoz_Answer", 0.7);
        e.makeStatus(keys::kTaartOrdered);
        e.makeProgress("walkthrough_office4");
        world.later(2, [this, over] {
            say("phone_answer_seconds", "DovuvEdevIdoz_ETA", 1);
            world.later(3, [this, over] {
                say("phone_answer_needles", "DovuvEdevIdoz_Needles", 1);
                over();
            });
        });
    }
}

void RotaryPhone::say(const char* line, const char* voice, double volume) {
    engine().makeWolk(line, 1, 0, -180, "none");
    engine().sounds().playSound(voice, volume);
}

void RotaryPhone::clickTelefoon(const WorldItem& object, int, bool release) {
    if (!release || !object || calling_) return;
    const ClipPtr handset = object->childPtr("hoorn");
    if (handset && world.clickedOn(handset.get())) {
        if (handset->rotation == 0)
            world.tween(handset, 0.3, {{Prop::Rotation, kLifted}});
        else
            world.tween(handset, 0.7, {{Prop::Rotation, 0}}, platform::after(0, Ease::BounceOut));
        engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.7);
        return;
    }
    if (world.clickedOn(object->child("schijf"))) engine().moveRoom(kDialView);
}

// --- the dial ---

void RotaryPhone::makeDraaien(const WorldItem& object) {
    if (!object) return;
    dial_ = {};
    engine().makeTutorial("phone");
}

void RotaryPhone::clickDraaien(const WorldItem& object, int, bool release) {
    if (!object) return;
    if (release)
        letGo(object);
    else
        grabHole(object);
}

// A finger in a hole: the dial turns clockwise with it as far as the finger stop.
void RotaryPhone::grabHole(const WorldItem& object) {
    const ClipPtr dial = object->childPtr("schijf");
    if (!dial || !resting(*dial)) return;
    engine().tweens().killTweensOf(dial.get());
    if (checkPending_) {
        dial->rotation = 0;
        callBack();
    }
    hole_ = 0;
    for (int n = 0; n < kHoles && hole_ == 0; ++n)
        if (world.clickedOn(dial->child("knop" + std::to_string(n)))) hole_ = n;
    if (hole_ < 1 || hole_ > RotaryDial::kHoles) {
        hole_ = 0;
        return;
    }
    UnitEngine& e = engine();
    e.makeDraaiThing(dial, -1, RotaryDial::maximum(hole_));
    if (DraaiThing* turn = e.drag().draaiThing()) turn->onlyRight = true;
    engine().sounds().playRadio("Telephone_RotaryDrag", 0.2);
    engine().sounds().playSound(anyOf(engine().random(), "Phone_Start", 3), 0.5);
}

// The dial is let go: the digit counts when it was turned far enough, and it springs back.
void RotaryPhone::letGo(const WorldItem& object) {
    const ClipPtr dial = object->childPtr("schijf");
    if (!dial) return;
    UnitEngine& e = engine();
    e.drag().endTurn();
    const double r = RotaryDial::turned(dial->rotation);
    if (const std::optional<int> digit = RotaryDial::digit(hole_, dial->rotation)) {
        e.makeWolk(std::to_string(*digit), 1, -150, -200, "none");
        e.removeTutorial();
        dial_.dialled(*digit);
    }
    hole_ = 0;
    dial->rotation = 0;
    checkPending_ = true;
    world.tweenFrom(dial, kSpringBack, {{Prop::Rotation, r}},
                    platform::after(0, Ease::QuadOut, [this] { callBack(); }));
    engine().sounds().stopRadio();
    if (r >= 10) engine().sounds().playSound(anyOf(engine().random(), "Phone_Stop", 3), 0.5);
}

// Once the dial is back at rest: a whole number the telephone knows makes it ring.
void RotaryPhone::callBack() {
    checkPending_ = false;
    UnitEngine& e = engine();
    int call = kNoCall;
    if (dial_.complete(RotaryDial::cakeShop) && e.getStatus(keys::kMailUnlocked) != 0)
        call = kCakeShop;
    else if (dial_.complete(RotaryDial::studio) && e.getProgress(keys::kGameEnded) != 0)
        call = kStudio;
    else if (dial_.complete(RotaryDial::hidden) && e.getStatus(keys::kUlvardCalled) == 0)
        call = kHidden;
    if (call == kNoCall) return;
    e.makeStatus(kCall, call);
    e.moveRoom(kTelephoneView);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::RotaryPhone>() {
    using namespace words;
    using Unit = office::RotaryPhone;
    static constexpr TapRow taps[] = {
        {W, 17, R, always, MOVE(107)},
        {107, 1, R, always, CLICK(clickTelefoon)},
        {108, 1, PR, always, CLICK(clickDraaien)},
    };
    static constexpr ObjectRow setUp[] = {
        {108, 1, MAKE(makeDraaien)},
        {107, 1, MAKE(makeTelefoon)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
