// The switcher (view 34, act 11): Mr Bimlow's dark wand changes his body, legs, head and
// arms between four sets (the magician, the clown, the robot, the tiger). A tap on a part
// moves it on to its next set; whenever all five wear the same set, that set's lamp
// lights. The four lamps lit win the act. The sets and lamps are stored, so the figure
// stands as it was left on every return and on the podium.
#include "SwitcherTrick.h"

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

constexpr const char* kWinKey = "wisselaar_win";
constexpr const char* kLampKey = "wisselaar_lamp"; // followed by the set number
constexpr int kSets = 4;
constexpr int kLampsLookedFor = 6; // lamp1 to lamp6; the art has the first four
constexpr int kPlaying = 1;
constexpr int kSolved = 2;
constexpr int kLampOff = 1;
constexpr int kLampOn = 2;

// The five parts in the order a tap looks for them, with the way each steps through the
// sets and how it squashes when it changes (1: not on that axis).
struct Part {
    const char* name;
    const char* key;
    int step; // +1 forward (1 -> 2 -> 3 -> 4 -> 1), -1 backward
    double squashX;
    double squashY;
    int startSet;
};
constexpr Part kParts[] = {
    {"lijf", "wisselaar_lijf", -1, 0.9, 1, 1},     {"benen", "wisselaar_benen", +1, 0.9, 1, 2},
    {"hoofd", "wisselaar_hoofd", +1, 0.9, 0.9, 1}, {"arm1", "wisselaar_arm1", +1, 1, 1, 1},
    {"arm2", "wisselaar_arm2", -1, 0.9, 0.9, 1},
};

int nextSet(int set, int step) {
    return (set - 1 + step + kSets) % kSets + 1;
}

platform::ClipPtr lampOf(const platform::Clip& trick, int n) {
    return trick.childPtr("lamp" + std::to_string(n));
}

std::string lampKey(int n) {
    return kLampKey + std::to_string(n);
}

} // namespace

void SwitcherTrick::makeWisselaar(const WorldItem& object) {
    if (!object) return;
    UnitEngine& stores = engine();
    if (stores.getStatus(kParts[0].key) == 0)
        for (const Part& part : kParts)
            stores.makeStatus(part.key, part.startSet);
    object->gotoAndStop(stores.getStatus(kWinKey) != 0 ? kSolved : kPlaying);
    for (const Part& part : kParts)
        if (platform::Clip* clip = object->child(part.name))
            clip->gotoAndStop(stores.getStatus(part.key));
    for (int n = 1; n <= kSets; ++n)
        if (platform::ClipPtr lamp = lampOf(*object, n); lamp && stores.getStatus(lampKey(n)) != 0)
            lamp->gotoAndStop(kLampOn);
}

void SwitcherTrick::clickWisselaar(const WorldItem& object, int, bool release) {
    if (!object || !release || engine().getStatus(kWinKey) != 0) return;
    for (const Part& part : kParts) {
        platform::ClipPtr clip = object->childPtr(part.name);
        if (!clip || !world.clickedOn(clip.get())) continue;
        const int set = nextSet(clip->currentFrame(), part.step);
        clip->gotoAndStop(set);
        engine().makeStatus(part.key, set);
        if (part.squashX != 1 || part.squashY != 1) {
            clip->scaleX = 1;
            clip->scaleY = 1;
            world.tweenFrom(clip, 0.5, {{Prop::ScaleX, part.squashX}, {Prop::ScaleY, part.squashY}},
                            timing(0, Ease::ElasticOut));
        }
        swingWand(*object);
        break;
    }
    lightMatchingLamp(object);
}

// Every change is the wand's work: the arm flicks and a spark flies off its tip.
void SwitcherTrick::swingWand(const platform::Clip& trick) {
    if (platform::ClipPtr arm = trick.childPtr("arm1")) {
        arm->rotation = 0;
        world.tweenFrom(arm, 0.5, {{Prop::Rotation, 10}}, timing(0, Ease::ElasticOut));
        if (platform::ClipPtr stok = arm->childPtr("stok")) {
            stok->rotation = 0;
            world.tweenFrom(stok, 0.5, {{Prop::Rotation, 10}}, timing(0, Ease::ElasticOut));
        }
    }
    if (platform::ClipPtr vlam = trick.childPtr("vlam")) {
        vlam->visible = true;
        vlam->alpha = 1;
        vlam->scaleX = vlam->scaleY = 1;
        world.tweenFrom(vlam, 0.3, {{Prop::ScaleX, 0}, {Prop::ScaleY, 0}});
        world.tween(vlam, 0.3, {{Prop::Alpha, 0}});
    }
    engine().sounds().playSound(anyOf(world, "DarkWand_Swish", 4), 0.7);
}

// All five parts in one set light that set's lamp, once.
void SwitcherTrick::lightMatchingLamp(const WorldItem& object) {
    int set = 0;
    for (const Part& part : kParts) {
        const platform::Clip* clip = object->child(part.name);
        if (!clip) return;
        if (set == 0) set = clip->currentFrame();
        if (clip->currentFrame() != set) return;
    }
    platform::ClipPtr lamp = lampOf(*object, set);
    if (!lamp || lamp->currentFrame() != kLampOff) return;
    lamp->gotoAndStop(kLampOn);
    engine().sounds().playSound("Light_Turns_On", 0.9);
    engine().makeStatus(lampKey(set));
    for (int n = 1; n <= kLampsLookedFor; ++n)
        if (platform::ClipPtr other = lampOf(*object, n); other && other->currentFrame() != kLampOn)
            return;
    win(object);
}

void SwitcherTrick::win(const WorldItem& object) {
    object->gotoAndStop(kSolved);
    world.later(1, [this] { winNow(world); });
    engine().makeStatus(keys::kWin);
    engine().makeStatus(kWinKey);
    engine().sounds().playSound("Trick_Complete_Jingle5", 0.8);
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::stage::SwitcherTrick>() {
    using namespace words;
    using Unit = stage::SwitcherTrick;
    static constexpr TapRow taps[] = {{34, 1, R, always, CLICK(clickWisselaar)}};
    static constexpr ObjectRow setUp[] = {{34, 1, MAKE(makeWisselaar)}};
    static constexpr MiniatureRow miniatures[] = {{"wisselaar", 34}};
    static constexpr StatusReset resets[] = {
        {stage::kWinKey},
        {"wisselaar_lijf"},
        {"wisselaar_benen"},
        {"wisselaar_hoofd"},
        {"wisselaar_arm1"},
        {"wisselaar_arm2"},
        numbered(stage::kLampKey, 1, 4),
    };
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
