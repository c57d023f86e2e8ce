#include "StaffTyping.h"

#include "OfficeParts.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

#include <string>

namespace engine::office {

namespace {

using platform::Prop;

constexpr int kFingers = 10;
constexpr double kStep = 0.1;     // seconds, plus up to as much again at random
constexpr double kArmTurn = 1;    // the arm leans up to a degree
constexpr double kFingerTurn = 6; // a finger up to six degrees either way
constexpr double kTypingVolume = 0.7;

} // namespace

bool StaffTyping::toggle(const platform::Clip& desk) {
    const platform::ClipPtr arm = desk.childPtr("arm");
    if (!arm || !world_.clickedOn(arm.get())) return false;
    typen_ = !typen_;
    if (!typen_) {
        world_.unitEngine()->sounds().stopRadio();
        return true;
    }
    jitter(arm, true);
    for (int n = 0; n < kFingers; ++n)
        if (const platform::ClipPtr finger = arm->childPtr("v" + std::to_string(n)))
            jitter(finger, false);
    world_.unitEngine()->sounds().playRadio(
        anyOf(world_.unitEngine()->random(), "Frantic_Typing", 3), kTypingVolume);
    return true;
}

// One step of a part's jitter; it repeats until the typing stops, then the part comes to
// rest at its next step.
void StaffTyping::jitter(const platform::ClipPtr& part, bool isArm) {
    const double seconds = kStep + randomIn(world_.unitEngine()->random(), 0, kStep);
    if (!typen_) {
        world_.tween(part, kStep, {{Prop::Rotation, 0}});
        return;
    }
    const double turn = isArm ? randomIn(world_.unitEngine()->random(), -kArmTurn, 0)
                              : randomIn(world_.unitEngine()->random(), -kFingerTurn, kFingerTurn);
    world_.tween(part, seconds, {{Prop::Rotation, turn}},
                 then([this, ref = platform::ClipRef(part), isArm] {
                     if (const platform::ClipPtr p = ref.lock()) jitter(p, isArm);
                 }));
}

} // namespace engine::office
