// The swords (view 28, act 8): Mr Bimlow stands in a box with four slots, a rack of
// numbered swords beside him. A tap brings the swords down onto the rack; each is
// dragged into a slot. Every arrangement that is not the right one hurts him for a time
// that grows with how wrong it is (a single sword alone already hurts); the right
// swords in all four slots end the act.
#include "SwordsTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr const char* kSolvedKey = "swords_win";
constexpr int kMostSwords = 20;
constexpr int kSwordsThatFall = 10; // s0 to s9 come down onto the rack
constexpr int kCalm = 1;
constexpr int kInPain = 2;
constexpr double kPainPerStep = 0.2; // seconds of pain per step of wrongness
constexpr double kFallHeight = 500;
constexpr double kLeftmost = -500;
constexpr double kTakeX = 60; // how near a slot a sword must be let go
constexpr double kTakeY = 20;

platform::ClipPtr slotOf(const platform::Clip& trick, std::size_t n) {
    return trick.childPtr("vlak" + std::to_string(n));
}

} // namespace

int swordsWrongBy(const SwordSlots& slots) {
    int sum = 0;
    for (std::size_t n = 0; n < slots.size(); ++n)
        sum += std::abs(slots[n] - kRightSwords[n]);
    return sum;
}

double painSeconds(int wrongBy) {
    return kPainPerStep * wrongBy;
}

void SwordsTrick::makeSwords(const WorldItem& object) {
    if (!object) return;
    slots_ = {};
    swords_.clear();
    if (platform::Clip* hand = object->child("hand")) hand->visible = false;
    for (int z = 0; z < kMostSwords; ++z) {
        platform::ClipPtr clip = object->childPtr("s" + std::to_string(z));
        if (!clip) continue;
        swords_.push_back({clip, z, {clip->x, clip->y}});
        clip->gotoAndStop(z);
        clip->visible = false;
    }
    if (engine().getStatus(kSolvedKey) != 0) {
        // The solved look: the right sword through each slot.
        win_ = true;
        for (std::size_t n = 0; n < kRightSwords.size(); ++n) {
            platform::ClipPtr slot = slotOf(*object, n);
            for (Sword& sword : swords_)
                if (slot && sword.number == kRightSwords[n]) {
                    sword.clip->x = slot->x;
                    sword.clip->y = slot->y;
                    sword.clip->visible = true;
                }
        }
    }
    if (platform::Clip* head = object->child("head")) head->stop();
}

void SwordsTrick::clickSwords(const WorldItem& object, int, bool release) {
    if (!object || win_) return;
    if (platform::Clip* first = object->child("s1"); release && first && !first->visible) {
        bringDown();
        return;
    }
    if (!release) {
        if (Sword* sword = swordUnder()) pickUp(object, *sword);
        return;
    }
    if (Sword* sword = dragged()) drop(object, *sword);
}

// The swords drop onto the rack from above.
void SwordsTrick::bringDown() {
    engine().sounds().playSound(anyOf(world, "Woosh", 10), 0.7);
    platform::Random& random = engine().random();
    for (Sword& sword : swords_) {
        if (sword.number >= kSwordsThatFall) continue;
        sword.clip->visible = true;
        world.tweenFrom(sword.clip, random.range(0.5, 1), {{Prop::Y, sword.clip->y - kFallHeight}},
                        timing(0, Ease::BackOut));
    }
}

// A sword taken up: out of its slot, if it was in one; Mr Bimlow is relieved.
void SwordsTrick::pickUp(const WorldItem& object, Sword& sword) {
    const platform::ClipPtr reach = slotOf(*object, 1);
    engine().makeDragThing(sword.clip, kLeftmost, reach ? reach->x : 0, -1000, 1000);
    object->bringToFront(sword.clip.get());
    for (int& held : slots_)
        if (held == sword.number) held = 0;
    easePain(object->child("head"));
}

// A sword let go goes into the first free slot near it, or back onto the rack.
void SwordsTrick::drop(const WorldItem& object, Sword& sword) {
    for (std::size_t n = 0; n < slots_.size(); ++n) {
        platform::ClipPtr slot = slotOf(*object, n);
        if (!slot || slots_[n] != 0 || std::abs(slot->x - sword.clip->x) > kTakeX ||
            std::abs(slot->y - sword.clip->y) > kTakeY)
            continue;
        slots_[n] = sword.number;
        world.tween(sword.clip, 0.3, {{Prop::X, slot->x}, {Prop::Y, slot->y}});
        test(object);
        return;
    }
    world.tween(sword.clip, 0.3, {{Prop::X, sword.home.x}, {Prop::Y, sword.home.y}});
}

void SwordsTrick::test(const WorldItem& object) {
    const int wrongBy = swordsWrongBy(slots_);
    if (wrongBy == 0) {
        win_ = true;
        engine().makeStatus(keys::kWin);
        engine().makeStatus(kSolvedKey);
        world.later(1, [this] { winNow(world); });
        engine().sounds().playSound("Trick_Complete_Jingle2", 0.8);
        return;
    }
    platform::Clip* head = object->child("head");
    if (head) head->gotoAndStop(kInPain);
    // The drag ends here, so that the engine leaves the pain's loop playing.
    engine().drag().endDrag();
    engine().sounds().playRadio("MrBimlow_GetsSliced", 1);
    painTimer_ = world.later(painSeconds(wrongBy), [this, head] {
        painTimer_ = 0;
        if (head) head->gotoAndStop(kCalm);
        engine().sounds().stopRadio();
    });
}

void SwordsTrick::easePain(platform::Clip* head) {
    if (painTimer_ != 0) engine().tweens().kill(painTimer_);
    painTimer_ = 0;
    if (head) head->gotoAndStop(kCalm);
    engine().sounds().stopRadio();
}

// The shown sword under the pointer that is drawn on top.
SwordsTrick::Sword* SwordsTrick::swordUnder() {
    Sword* found = nullptr;
    int shownAt = -1;
    for (Sword& sword : swords_) {
        platform::Clip* parent = sword.clip->parent();
        const int at = parent ? parent->childIndex(sword.clip.get()) : -1;
        if (sword.clip->visible && at > shownAt && world.clickedOn(sword.clip.get())) {
            found = &sword;
            shownAt = at;
        }
    }
    return found;
}

SwordsTrick::Sword* SwordsTrick::dragged() {
    const DragControl& drag = engine().drag();
    if (!drag.dragging()) return nullptr;
    for (Sword& sword : swords_)
        if (drag.dragPart() == sword.clip.get()) return &sword;
    return nullptr;
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::SwordsTrick>() {
    using namespace words;
    using Unit = stage::SwordsTrick;
    static constexpr TapRow taps[] = {{28, ANY, PR, always, CLICK(clickSwords)}};
    static constexpr ObjectRow setUp[] = {{28, 1, MAKE(makeSwords)}};
    static constexpr MiniatureRow miniatures[] = {{"swords", 28}};
    static constexpr StatusReset resets[] = {{stage::kSolvedKey}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
