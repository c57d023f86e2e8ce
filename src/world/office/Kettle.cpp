// The kettle (view 52, object 2). Dragged to the left it tips over the mug; past 40
// degrees the water pours. A mug with its tea bag and the water in it is the tea.
#include "Kettle.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"

#include <algorithm>

namespace engine::office {

namespace {

using platform::Prop;

constexpr int kMug = 5;
constexpr int kTea = 6;
constexpr int kTeaBag = 7;
constexpr int kMugWithBag = 2;

constexpr const char* kMugKey = "mug_placed";
constexpr const char* kBagKey = "tea_bag";
constexpr const char* kWaterKey = "tea_in_mug";

constexpr double kDragReach = 130; // the kettle is dragged up to this far to the left
constexpr double kTilt = 0.5;      // degrees per unit dragged
constexpr double kPoursAt = -40;   // degrees
constexpr double kWaterStep = 0.1; // the stream's alpha per frame
constexpr double kBack = 0.3;

} // namespace

void Kettle::makeWaterkoker(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& screen = engine();
    if (const platform::ClipPtr kettle = object->childPtr("binnen")) {
        startX_ = kettle->x;
        if (const platform::ClipPtr water = kettle->childPtr("water")) water->alpha = 0;
    }
    if (const platform::ClipPtr mug = object->childPtr("mok")) {
        mug->visible = screen.getStatus(kMugKey) != 0;
        mug->gotoAndStop(screen.getStatus(kBagKey) != 0 ? kMugWithBag : 1);
    }
}

void Kettle::clickWaterkoker(const WorldItem& object, int selectedNum, bool release) {
    if (!object) return;
    UnitEngine& screen = engine();
    const platform::ClipPtr kettle = object->childPtr("binnen");
    const platform::ClipPtr mug = object->childPtr("mok");
    if (!release) {
        if (kettle && world.clickedOn(kettle.get())) {
            screen.makeDragThing(kettle, startX_ - kDragReach, startX_);
            screen.removeTutorial();
        }
        return;
    }
    if (kettle) world.tween(kettle, kBack, {{Prop::X, startX_}});
    engine().sounds().stopRadio();
    pouring_ = false;

    if (selectedNum == kMug) {
        if (mug) {
            mug->visible = true;
            world.objects->fallDown(mug);
        }
        screen.makeStatus(kMugKey);
        screen.useItem();
        engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.2);
    } else if (selectedNum == kTeaBag && visible(mug)) {
        mug->gotoAndStop(kMugWithBag);
        screen.makeStatus(kBagKey);
        screen.useItem();
        if (screen.getStatus(kWaterKey) == 0) screen.makeTutorial("drag_cooker");
        engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.2);
    } else if (visible(mug) && world.clickedOn(mug.get()) && screen.getStatus(kWaterKey) != 0 &&
               screen.getStatus(kBagKey) != 0) {
        mug->visible = false;
        screen.makeStatus(kMugKey, 0);
        screen.setInventory(kTea);
    }
}

// The kettle leans as far as it is dragged; the stream shows while it pours.
void Kettle::updateWaterkoker(const WorldItem& object) {
    if (!object) return;
    const platform::ClipPtr kettle = object->childPtr("binnen");
    if (!kettle) return;
    kettle->rotation = (kettle->x - startX_) * kTilt;
    const platform::ClipPtr water = kettle->childPtr("water");
    if (!water) return;
    water->rotation = -kettle->rotation;
    if (kettle->rotation < kPoursAt && water->alpha < 1) {
        water->alpha = std::min(1.0, water->alpha + kWaterStep);
        const platform::ClipPtr mug = object->childPtr("mok");
        if (visible(mug)) engine().makeStatus(kWaterKey);
        if (!pouring_) {
            pouring_ = true;
            engine().sounds().playRadio("WarmWater_Pour", 1);
        }
    } else if (kettle->rotation >= kPoursAt && water->alpha > 0) {
        water->alpha = std::max(0.0, water->alpha - kWaterStep);
        if (pouring_) {
            pouring_ = false;
            engine().sounds().stopRadio();
        }
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Kettle>() {
    using namespace words;
    using Unit = office::Kettle;
    static constexpr TapRow taps[] = {{52, 2, PR, always, CLICK(clickWaterkoker)}};
    static constexpr ObjectRow setUp[] = {{52, 2, MAKE(makeWaterkoker)}};
    static constexpr ObjectRow everyFrame[] = {{52, 2, MAKE(updateWaterkoker)}};
    static constexpr TapPart tapParts[] = {{52, 2, 0, 0, "binnen mok"}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrame = everyFrame, .tapParts = tapParts};
    return unit;
}
// clang-format on
