// The flower trick (act 4). In view 18 a tap on Mr Bimlow's hat lifts it, and a tap on
// his arm leads to the close-up of the hat (view 19): six flowers grow out of it in a
// muddled row. Each is dragged sideways; on every release the flower let go of takes the
// place whose slot it is in (the flower it is let go of on moves aside), the row closes
// up again in the order of the flowers' places, and once their kinds read 1 to 6 from
// the left the bouquet drops away and the act is won.
#include "FlowerTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::stage {

namespace {

using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr int kFlowersView = 19;
constexpr int kHatLifted = 2;
constexpr int kFlowerSlots = 10;  // flowers are looked for as b0 to b9
constexpr double kSlotWidth = 30; // between two places
constexpr double kFirstPlace = -75;
constexpr double kDragLeft = -85;
constexpr double kDragRight = 85;
constexpr double kLean = 0.2;     // a flower leans by this many degrees per unit of x
constexpr double kRiseFrom = 450; // the flowers shoot up from this far below

void lean(platform::Clip& flower) {
    flower.rotation = kLean * flower.x;
}

} // namespace

double FlowerTrick::placeX(int place) {
    return kSlotWidth * place + kFirstPlace;
}

int FlowerTrick::slotAt(double x, int from, int count) {
    const double slots = (x - kFirstPlace) / kSlotWidth;
    const double below = std::floor(slots);
    int slot = static_cast<int>(slots - below == 0.5 ? (from <= below ? below : below + 1)
                                                     : std::round(slots));
    return std::clamp(slot, 0, std::max(count - 1, 0));
}

int FlowerTrick::misplaced(const std::vector<int>& kinds) {
    int wrong = 0;
    for (std::size_t place = 0; place < kinds.size(); ++place)
        if (kinds[place] != static_cast<int>(place) + 1) ++wrong;
    return wrong;
}

// --- view 18: Mr Bimlow lifts his hat ---

void FlowerTrick::clickFlowerBimlow(const WorldItem& object, int, bool release) {
    if (!object || !release) return;
    platform::Clip& bimlow = *object;
    if (const platform::Clip* hat = bimlow.child("hoed"); hat && world.clickedOn(hat)) {
        bimlow.gotoAndStop(kHatLifted); // for this visit only: the frame is not stored
        if (const ClipPtr arm = bimlow.childPtr("arm2")) {
            world.tweenFrom(arm, 0.7, {{Prop::Rotation, -30}}, timing(0, Ease::BackOut));
            if (const ClipPtr held = arm->childPtr("hoed"))
                world.tweenFrom(held, 0.7, {{Prop::Rotation, -30}}, timing(0, Ease::BackOut));
        }
        engine().sounds().playSound("Woosh3", 0.8);
        return;
    }
    if (const platform::Clip* arm = bimlow.child("arm2");
        arm && bimlow.currentFrame() == kHatLifted && world.clickedOn(arm))
        engine().moveRoom(kFlowersView);
}

// --- view 19: the flowers ---

void FlowerTrick::makeFlowers(const WorldItem& object) {
    if (!object) return;
    flowers_.clear();
    for (int n = 0; n < kFlowerSlots; ++n)
        if (const ClipPtr flower = object->childPtr("b" + std::to_string(n))) {
            flower->gotoAndStop(n);
            flower->visible = false;
            flowers_.push_back(flower);
        }
    orderByX();
    for (std::size_t place = 0; place < flowers_.size(); ++place) {
        flowers_[place]->x = placeX(static_cast<int>(place));
        lean(*flowers_[place]);
    }
}

void FlowerTrick::updateFlowers(const WorldItem&) {
    if (won_) return;
    for (const ClipPtr& flower : flowers_)
        lean(*flower);
}

void FlowerTrick::clickFlowers(const WorldItem& object, int, bool release) {
    if (!object) return;
    if (const platform::Clip* first = object->child("b1"); release && first && !first->visible)
        bringOut(object);
    if (won_) return;
    if (!release) {
        pickUp(object);
        return;
    }
    const DragControl& drag = engine().drag();
    sortAndPlace(object, drag.dragging() ? drag.dragPart() : nullptr);
}

// The flowers shoot up out of the hat.
void FlowerTrick::bringOut(const WorldItem& object) {
    for (const ClipPtr& flower : flowers_) {
        flower->visible = true;
        world.tweenFrom(flower, 0.3, {{Prop::Y, flower->y + kRiseFrom}});
    }
    object->y = object.startY;
    world.tweenFrom(object.clip, 0.7, {{Prop::Y, object.startY + 20}}, timing(0, Ease::ElasticOut));
    engine().sounds().playSound("Woosh6", 0.8);
    engine().makeTutorial("drag_flowers");
}

void FlowerTrick::pickUp(const WorldItem& object) {
    const ClipPtr flower = flowerUnderPointer(*object);
    if (!flower) return;
    engine().makeDragThing(flower, kDragLeft, kDragRight);
    object->bringToFront(flower.get());
    if (platform::Clip* hat = object->child("hoed")) object->bringToFront(hat);
    engine().sounds().playRadio("slider", 0.1, true);
    engine().removeTutorial();
}

// The topmost shown flower under the pointer, or none.
ClipPtr FlowerTrick::flowerUnderPointer(const platform::Clip& bouquet) const {
    ClipPtr best;
    int bestIndex = -1;
    for (const ClipPtr& flower : flowers_) {
        if (!flower->visible || !world.clickedOn(flower.get())) continue;
        if (const int index = bouquet.childIndex(flower.get()); index > bestIndex) {
            best = flower;
            bestIndex = index;
        }
    }
    return best;
}

// The flower let go of takes the place of its slot, the others close up around it in the
// order they stand in; sorted, the row wins.
void FlowerTrick::sortAndPlace(const WorldItem& object, const platform::Clip* letGo) {
    const auto dragged = std::find_if(flowers_.begin(), flowers_.end(),
                                      [letGo](const ClipPtr& f) { return f.get() == letGo; });
    ClipPtr moved;
    int slot = 0;
    if (letGo && dragged != flowers_.end()) {
        const int from = static_cast<int>(dragged - flowers_.begin());
        slot = slotAt(letGo->x, from, static_cast<int>(flowers_.size()));
        moved = *dragged;
        flowers_.erase(dragged);
    }
    orderByX();
    if (moved) flowers_.insert(flowers_.begin() + slot, moved);
    std::vector<int> kinds;
    for (std::size_t place = 0; place < flowers_.size(); ++place) {
        world.tween(flowers_[place], 0.3, {{Prop::X, placeX(static_cast<int>(place))}});
        kinds.push_back(flowers_[place]->currentFrame());
    }
    if (misplaced(kinds) == 0) win(object);
}

void FlowerTrick::win(const WorldItem& object) {
    won_ = true;
    world.tween(object.clip, 0.7, {{Prop::Y, object->y + 200}},
                timing(0, Ease::BackIn, [this] { winNow(world); }));
    engine().makeStatus(keys::kWin);
    engine().sounds().playSound("Trick_Complete_Jingle1", 0.8);
    for (const ClipPtr& flower : flowers_)
        world.tween(flower, 0.7, {{Prop::Y, flower->y + 400}, {Prop::Rotation, 0}, {Prop::X, 0}},
                    timing(0, Ease::BackIn));
}

void FlowerTrick::orderByX() {
    std::stable_sort(flowers_.begin(), flowers_.end(),
                     [](const ClipPtr& a, const ClipPtr& b) { return a->x < b->x; });
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
namespace engine::stage {
namespace {

// The podium's miniature shows Mr Bimlow as view 18 was stored.
void flowersAsStored(wereld1& world, const WorldItem& miniature) {
    const int stored = world.unitEngine()->storedFrame(18, 1);
    miniature->gotoAndStop(stored > 0 ? stored : 1);
}

} // namespace
} // namespace engine::stage

template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::FlowerTrick>() {
    using namespace words;
    using Unit = stage::FlowerTrick;
    static constexpr TapRow taps[] = {
        {18, ANY, PR, always, CLICK(clickFlowerBimlow)},
        {19, ANY, PR, always, CLICK(clickFlowers)},
    };
    static constexpr ObjectRow setUp[] = {{19, 1, MAKE(makeFlowers)}};
    static constexpr ObjectRow everyFrame[] = {{19, 1, MAKE(updateFlowers)}};
    static constexpr ObjectRow everyFrameAfter[] = {{19, 1, SLIDER}};
    static constexpr MiniatureRow miniatures[] = {
        preparedBy("flowers", 18, &stage::flowersAsStored),
    };
    static constexpr UnitDeclaration unit{.taps = taps,
                                          .setUp = setUp,
                                          .everyFrame = everyFrame,
                                          .everyFrameAfter = everyFrameAfter,
                                          .miniatures = miniatures};
    return unit;
}
// clang-format on
