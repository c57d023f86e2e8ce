// The sandwich grill (view 54). The bag of bread spreads its slices on the board; with
// the lid open a slice dragged onto an empty place is a toastie's bottom, a filling from
// the fridge goes on it, and a second slice closes it. Shutting the lid grills every
// closed toastie; a grilled one is taken with a tap when the lid is open again.
#include "Grill.h"

#include "HiddenCards.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::office {

namespace {

using platform::Prop;

constexpr int kShut = 1;
constexpr int kOpen = 2;
constexpr int kBread = 51;
constexpr int kFirstFilling = 41, kLastFilling = 44;
constexpr int kEgg = 43, kHam = 42;
// The filling is stored per place as 1 to 4, which is also its frame number: item 43 is stored as
// 3 and yields toastie 73.
constexpr int kToastieBase = 70; // toastie = 70 + the filling's number less 40
constexpr int kSlices = 10;
constexpr int kCard = 2;

// A toastie place: 0 empty, 1 its bottom slice, 2 closed, 3 grilled.
constexpr int kEmpty = 0, kBottom = 1, kClosed = 2, kGrilled = 3;

constexpr const char* kBreadKey = "brood_geplaatst";

std::string placeName(int place) {
    return "tosti" + std::to_string(place);
}
// Same text as placeName, but used as a status key and not as the name of a child clip.
std::string placeKey(int place) {
    return "tosti" + std::to_string(place);
}
std::string fillingKey(int place) {
    return "beleg" + std::to_string(place);
}
std::string sliceKey(int slice) {
    return "brood_gepakt" + std::to_string(slice);
}

const char* fillingSound(int filling) {
    if (filling == kEgg) return "Egg_CrackOpen";
    if (filling == kHam) return "Toastie_Ingredient_add1";
    return "Toastie_Ingredient_add2";
}

} // namespace

// Rebuilds slices_ from the clips of the view, reading each resting position before anything can
// be dragged. Slices that are hidden now are recorded as well, because layOutBread shows them
// later from this list. A missing clip is skipped, so a slice's number, not its index in the list,
// must be used for its key.
void Grill::makeGrill(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& screen = engine();
    slices_.clear();
    const bool bread = screen.getStatus(kBreadKey) != 0;
    for (int n = 0; n < kSlices; ++n) {
        const platform::ClipPtr slice = object->childPtr("b" + std::to_string(n));
        if (!slice) continue;
        slice->visible = bread && screen.getStatus(sliceKey(n)) == 0;
        slices_.push_back({slice, n, slice->x, slice->y, slice->rotation});
    }
    setUpPlaces(*object);
    world.unit<HiddenCards>().makeAchievementCard(object, kCard);
    showSign(*object);
}

// Redraws both places from the stored statuses alone, so it can be called after any change of
// frame or state. The state doubles as the toastie's frame: 2 shows frame 2, while an empty place
// is hidden and parked on frame 1. The toastie's frame is set before its filling is looked up.
void Grill::setUpPlaces(const platform::Clip& grill) const {
    const UnitEngine& screen = engine();
    for (int place = 1; place <= kPlaces; ++place) {
        const platform::ClipPtr toastie = grill.childPtr(placeName(place));
        if (!toastie) continue;
        const int state = screen.getStatus(placeKey(place));
        toastie->visible = state != kEmpty;
        toastie->gotoAndStop(state == kEmpty ? 1 : state);
        if (const platform::ClipPtr filling = toastie->childPtr("beleg")) {
            const int kind = screen.getStatus(fillingKey(place));
            filling->visible = kind != 0;
            if (kind != 0) filling->gotoAndStop(kind);
        }
    }
}

void Grill::showSign(const platform::Clip& grill) const {
    fitLabel(engine().language(), grill, "txt", "sign_grill");
}

// Gives the dragged clip only if it is one of the bread slices; with no drag, or with something
// else dragged, the result is null. The other methods use that null to mean that no bread is in
// hand.
platform::ClipPtr Grill::draggedSlice() const {
    platform::Clip* dragged = engine().drag().dragPart();
    for (const Slice& slice : slices_)
        if (const platform::ClipPtr s = slice.clip.lock(); s && s.get() == dragged) return s;
    return nullptr;
}

// Counts by status and not by visibility, so a slice still being dragged is included: its key is
// set only in useSlice.
int Grill::slicesLeft() const {
    int left = 0;
    for (const Slice& slice : slices_)
        left += engine().getStatus(sliceKey(slice.number)) == 0 ? 1 : 0;
    return left;
}

// Marks the slice as used for good, hides it and ends the drag. Callers must pass a non-null
// slice.
void Grill::useSlice(const platform::ClipPtr& slice) {
    for (const Slice& s : slices_)
        if (s.clip.lock() == slice) engine().makeStatus(sliceKey(s.number));
    slice->visible = false;
    engine().drag().endDrag();
}

// A press can only start a drag, and only with the lid open. A release tries its meanings in a
// fixed order: the bread bag, the lid, building, taking, and last sending an unplaced slice back.
// Each step that succeeds ends the call, so the tap that opens the lid cannot also take a toastie.
void Grill::clickGrill(const WorldItem& object, int selectedNum, bool release) {
    if (!object) return;
    UnitEngine& screen = engine();
    // The card is tried on every release, before the other meanings and without ending the call.
    if (release) world.unit<HiddenCards>().clickAchievementCard(object);
    if (!release) {
        if (object->currentFrame() != kOpen) return;
        for (const Slice& slice : slices_) {
            const platform::ClipPtr s = slice.clip.lock();
            // The first visible slice under the pointer is taken and the loop ends, so overlapping
            // slices never start two drags.
            if (!visible(s) || !world.clickedOn(s.get())) continue;
            screen.makeDragThing(s, -1000, 1000, -1000, 1000);
            engine().sounds().playRadio("slider", 0.1, true);
            return;
        }
        return;
    }
    if (selectedNum == kBread) {
        layOutBread();
        return;
    }
    if (openOrShut(object)) return;
    if (object->currentFrame() != kOpen) return;
    if (buildToastie(object, selectedNum)) return;
    if (takeToastie(object)) return;
    // No place accepted the slice, so it glides back to the position makeGrill recorded.
    if (const platform::ClipPtr slice = draggedSlice()) {
        for (const Slice& s : slices_)
            if (s.clip.lock() == slice) world.tween(slice, 0.3, {{Prop::X, s.x}, {Prop::Y, s.y}});
    }
}

// The bag opens and the slices slide onto the board one after the other.
void Grill::layOutBread() {
    UnitEngine& screen = engine();
    screen.useItem();
    screen.makeStatus(kBreadKey);
    engine().sounds().playSound("BagOfBread_Open", 0.8);
    for (const Slice& slice : slices_) {
        const platform::ClipPtr s = slice.clip.lock();
        if (!s || screen.getStatus(sliceKey(slice.number)) != 0) continue;
        s->visible = true;
        // All slices start 100 to the right of their resting place, and higher numbers travel
        // longer: slice 0 takes 0.1 seconds, slice 9 a full second.
        world.tweenFrom(s, 0.1 + 0.1 * slice.number, {{Prop::X, slice.x + 100}});
    }
}

// With nothing dragged: the handle or the lid opens the shut grill; the handle or the
// open lid shuts it, grilling what is closed on it.
bool Grill::openOrShut(const WorldItem& object) {
    // A slice dropped over the handle or lid must not work the lid, so buildToastie gets its turn
    // instead.
    if (draggedSlice()) return false;
    UnitEngine& screen = engine();
    const auto on = [this, &object](const char* part) {
        const platform::ClipPtr p = object->childPtr(part);
        return p && world.clickedOn(p.get());
    };
    if (object->currentFrame() == kShut) {
        if (!on("hendel") && !on("deksel")) return false;
        screen.setFrame(object, kOpen);
        screen.makeStatus(keys::kGrillLid, kOpen);
        engine().sounds().playSound("Grill_Open", 0.5);
        engine().sounds().stopRadio();
        setUpPlaces(*object);
        return true;
    }
    if (!on("hendel") && !on("boven")) return false;
    screen.setFrame(object, kShut);
    engine().sounds().playSound("Grill_Open", 0.5);
    bool grilling = false;
    for (int place = 1; place <= kPlaces; ++place) {
        const std::string key = placeKey(place);
        // Closed places are raised to grilled before the test below, so a toastie finished now and
        // one left from an earlier grilling both start the sound. A bare bottom slice, state 1,
        // stays as it is.
        if (screen.getStatus(key) == kClosed) screen.makeStatus(key, kGrilled);
        grilling = grilling || screen.getStatus(key) >= kGrilled;
    }
    screen.makeStatus(keys::kGrillLid, kShut);
    if (grilling) engine().sounds().playRadio("PaniniGrill_On", 1);
    setUpPlaces(*object);
    showSign(*object);
    return true;
}

// A slice onto an empty place, a filling onto a bottom slice, a slice on top of it.
bool Grill::buildToastie(const WorldItem& object, int selectedNum) {
    UnitEngine& screen = engine();
    const platform::ClipPtr slice = draggedSlice();
    for (int place = 1; place <= kPlaces; ++place) {
        const platform::ClipPtr toastie = object->childPtr(placeName(place));
        // A hidden toastie marks an empty place. The dragged slice is part of the count, so with
        // two left one may be laid and one remains, while the very last slice cannot start a new
        // toastie.
        if (!toastie || toastie->visible || !slice || slicesLeft() <= 1 ||
            !world.clickedOn(toastie.get()))
            continue;
        toastie->visible = true;
        toastie->gotoAndStop(kBottom);
        screen.makeStatus(placeKey(place), kBottom);
        useSlice(slice);
        setUpPlaces(*object);
        return true;
    }
    if (selectedNum >= kFirstFilling && selectedNum <= kLastFilling) {
        for (int place = 1; place <= kPlaces; ++place) {
            const platform::ClipPtr toastie = object->childPtr(placeName(place));
            const platform::ClipPtr filling = toastie ? toastie->childPtr("beleg") : nullptr;
            // A filling that already shows blocks another, so each toastie takes one and the item
            // stays unused.
            if (!visible(toastie) || !filling || filling->visible ||
                !world.clickedOn(toastie.get()))
                continue;
            // Items 41 to 44 become 1 to 4, leaving 0 free to mean no filling.
            const int kind = selectedNum - 40;
            screen.makeStatus(fillingKey(place), kind);
            filling->visible = true;
            filling->gotoAndStop(kind);
            world.objects->fallDown(filling);
            engine().sounds().playSound(fillingSound(selectedNum), 0.9);
            screen.useItem();
            return true;
        }
    }
    for (int place = 1; place <= kPlaces; ++place) {
        const platform::ClipPtr toastie = object->childPtr(placeName(place));
        // Only a bottom slice whose filling shows can be closed; a second slice dropped on bare
        // bread is refused and glides back.
        if (!slice || !visible(toastie) || toastie->currentFrame() != kBottom ||
            !world.clickedOn(toastie.get()))
            continue;
        const platform::ClipPtr filling = toastie->childPtr("beleg");
        if (!visible(filling)) continue;
        // The closed frame has to be set before the top slice is looked up, since the child is
        // sought in the frame now showing.
        toastie->gotoAndStop(kClosed);
        if (const platform::ClipPtr top = toastie->childPtr("over_brood"))
            world.objects->fallDown(top);
        screen.makeStatus(placeKey(place), kClosed);
        useSlice(slice);
        return true;
    }
    return false;
}

// A grilled toastie is taken, with nothing dragged.
bool Grill::takeToastie(const WorldItem& object) {
    if (draggedSlice()) return false;
    UnitEngine& screen = engine();
    for (int place = 1; place <= kPlaces; ++place) {
        const platform::ClipPtr toastie = object->childPtr(placeName(place));
        // The stored state decides here, so a closed but ungrilled toastie cannot be taken.
        if (!toastie || screen.getStatus(placeKey(place)) != kGrilled ||
            !world.clickedOn(toastie.get()))
            continue;
        // Read before the keys are cleared, because the item number depends on it. Clearing the
        // filling matters as much as clearing the place: otherwise the next bottom slice laid here
        // would show the old filling.
        const int filling = screen.getStatus(fillingKey(place));
        screen.makeStatus(placeKey(place), kEmpty);
        screen.makeStatus(fillingKey(place), 0);
        screen.setInventory(kToastieBase + filling);
        setUpPlaces(*object);
        return true;
    }
    return false;
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Grill>() {
    using namespace words;
    using Unit = office::Grill;
    // The handler needs the press as well as the release, since a drag begins on the press.
    static constexpr TapRow taps[] = {{54, 1, PR, always, CLICK(clickGrill)}};
    static constexpr ObjectRow setUp[] = {{54, 1, MAKE(makeGrill)}};
    static constexpr ObjectRow everyFrameAfter[] = {{54, 1, SLIDER}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrameAfter = everyFrameAfter};
    return unit;
}
// clang-format on
