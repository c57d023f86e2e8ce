// Pervin's desk (view 58, and his desk object 58 on wall 1). Empty in the morning; after
// the show he is in, sorry to be late, with the fridge's handle that he found in the
// hallway. From the cake on he sits back.
#include "PervinDesk.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kCardsView = 100;
constexpr int kCakePiece = 19;
constexpr int kFridgeHandle = 18;

// The desk's frames (shown from the keys on every entry).
constexpr int kEmpty = 1;
constexpr int kArrived = 2;
constexpr int kArmUp = 3;
constexpr int kSitsBack = 5;

constexpr const char* kSorryKey = "pervin_says_sorry";
constexpr const char* kHandleKey = "pervin_gepakt";

constexpr double kArmRise = 50;

// What he says as the afternoon goes on.
constexpr DayLine kDayLines[] = {
    {keys::kEndBimlow, keys::kPervinLunch, "Pervin_lunch"},
    {keys::kWind, keys::kTaartOrdered, "Pervin_cake"},
    {keys::kIlvanaCake, keys::kAllVuilnis, "Pervin_cleaning"},
    {keys::kAllVuilnis, keys::kGarlands, "Pervin_decorate"},
    {keys::kGarlands, keys::kAllPeople, "Pervin_arrive"},
};
constexpr double kHandleLift = -70;

} // namespace

void PervinDesk::makeLegeTafel(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& screen = engine();
    if (set(keys::kTaartInRoom) || screen.getProgress(keys::kGameEnded) != 0)
        object->gotoAndStop(kSitsBack);
    else if (set(keys::kEndBimlow) && !set(keys::kAllPeople))
        object->gotoAndStop(kArrived);
}

void PervinDesk::clickLegeTafel(const WorldItem& object, int selectedNum, bool release) {
    if (!release || !object) return;
    UnitEngine& screen = engine();
    const int frame = object->currentFrame();

    const platform::ClipPtr cards = object->childPtr("kaartjes");
    if (visible(cards) && world.clickedOn(cards.get())) {
        screen.moveRoom(kCardsView);
        return;
    }
    if (frame == kEmpty) return;
    if (selectedNum == kCakePiece && !talking()) {
        say(object, "Pervin_piece");
        return;
    }
    if (frame == kArrived && !talking() && !set(kSorryKey)) {
        screen.makeStatus(kSorryKey);
        say(object, "Pervin_late");
        return;
    }
    if (frame == kArrived && !talking() && !set(kHandleKey)) {
        liftArm(object);
        return;
    }
    const platform::ClipPtr arm = object->childPtr("arm");
    if (frame == kArmUp && arm && world.clickedOn(arm.get()) && arm->currentFrame() == 1 &&
        !moving_) {
        handOverHandle(object);
        return;
    }
    if (!set(keys::kPervinLunch) && !talking() &&
        world.feedToastie(object->childPtr("hoofd"), speaker_, selectedNum))
        return;
    if (!talking()) sayLineOfTheDay(object, kDayLines);
}

// He found the fridge's handle in the hallway and holds it up.
void PervinDesk::liftArm(const WorldItem& object) {
    object->gotoAndStop(kArmUp);
    say(object, "Pervin_hallway");
    if (const platform::ClipPtr arm = object->childPtr("arm"))
        world.tweenFrom(arm, 0.7, {{Prop::Y, arm->y + kArmRise}}, timing(0, Ease::BackOut));
}

void PervinDesk::handOverHandle(const WorldItem& object) {
    moving_ = true;
    const platform::ClipPtr arm = object->childPtr("arm");
    const platform::ClipPtr handle = arm->childPtr("ding");
    const auto given = [this, armRef = platform::ClipRef(arm)] {
        engine().makeStatus(kHandleKey);
        if (const platform::ClipPtr a = armRef.lock()) a->gotoAndStop(2);
        engine().setInventory(kFridgeHandle);
    };
    if (!handle) {
        given();
        return;
    }
    world.tween(handle, 0.3, {{Prop::Y, kHandleLift}}, then(given, Ease::BackOut));
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::PervinDesk>() {
    using namespace words;
    using Unit = office::PervinDesk;
    static constexpr TapRow taps[] = {
        {W, 58, R, peopleWaiting, STOP},
        {W, 58, R, always, MOVE(58)},
        {58, 1, R, always, CLICK(clickLegeTafel)},
    };
    static constexpr ObjectRow setUp[] = {
        {58, 1, MAKE(makeLegeTafel)},
        {1, 58, MAKE(makeLegeTafel)},
    };
    // The empty desk answers only by the cards on it.
    static constexpr TapPart tapParts[] = {{58, 1, 1, 1, "kaartjes"}};
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp, .tapParts = tapParts};
    return unit;
}
// clang-format on
