// The shelf. Its cupboard has three compartments and two sliding doors, one on the left
// and one on the right; either door slides over the open middle. Behind the left door
// lies a record, behind the right one a hidden card; in the middle the can stands once
// the show is over. The shelf above holds the exhibits of the studio's other games.
//
// The doors' places are kept as their offsets from where they stand closed, in the
// cupboard view's units, so that the small shelf on the wall shows them in its own size.
#include "Shelf.h"

#include "HiddenCards.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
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

constexpr const char* kDoor1 = "stellage_deur1";
constexpr const char* kDoor2 = "stellage_deur2";
constexpr const char* kRecordTaken = "plaat_gepakt";
constexpr const char* kCanTaken = "blikje_gepakt";
constexpr int kCan = 9;
constexpr int kRecord = 22;
constexpr int kShelfCard = 10;
constexpr int kGiftView = 87;
constexpr int kCupboardView = 56;
// The width of a door in the cupboard view; the offsets are kept in its units.
constexpr double kCupboardDoorWidth = 130;

double widthOf(const Clip& door, const Clip& object) {
    return door.bounds(&object).width;
}

// The scale from the cupboard view's units to this view's.
double doorScale(const Clip& door, const Clip& object) {
    const double width = widthOf(door, object);
    return width > 0 ? width / kCupboardDoorWidth : 1;
}

} // namespace

void Shelf::makeStellage(const WorldItem& object) {
    if (!object) return;
    UnitEngine& e = engine();
    Clip& shelf = *object;
    Clip* door1 = shelf.child("deur1");
    Clip* door2 = shelf.child("deur2");
    if (door1 && door2) {
        start1_ = door1->x;
        start2_ = door2->x;
        if (e.getStatus(kDoor1) != 0 || e.getStatus(kDoor2) != 0) {
            door1->x = start1_ + e.getStatus(kDoor1) * doorScale(*door1, shelf);
            door2->x = start2_ + e.getStatus(kDoor2) * doorScale(*door2, shelf);
        }
    }
    if (Clip* record = shelf.child("plaat")) record->gotoAndStop(e.getStatus(kRecordTaken) + 1);
    world.unit<HiddenCards>().makeAchievementCard(object, kShelfCard);
    if (Clip* can = shelf.child("blikje"))
        can->visible = e.getStatus(keys::kEndBimlow) != 0 && e.getStatus(kCanTaken) == 0;
    if (Clip* gift = shelf.child("plaatCadeau")) {
        gift->visible = e.getStatus(keys::kAllPeople) != 0 || e.getProgress(keys::kGameEnded) != 0;
        if (e.getStatus(keys::kGiftRecordOpen) != 0) gift->gotoAndStop(2);
    }
    if (Clip* mask = shelf.child("ding70"))
        mask->visible = !(e.getStatus(keys::kRookCrow) != 0 && e.getStatus(keys::kAllPeople) == 0);
    if (Clip* painting = shelf.child("ding72"); painting && e.getStatus(keys::kValmeyreRip) != 0)
        painting->gotoAndStop(2);
    if (Clip* figure = shelf.child("ding103"); figure && e.getStatus(keys::kUlvardCalled) != 0)
        figure->gotoAndStop(2);
}

bool Shelf::onDoor(const WorldItem& object) const {
    return world.clickedOn(object->child("deur1")) || world.clickedOn(object->child("deur2"));
}

void Shelf::clickStellage(const WorldItem& object, int, bool release) {
    if (!object) return;
    Clip& shelf = *object;
    if (!release) {
        grabDoor(object);
        return;
    }
    const ClipPtr can = shelf.childPtr("blikje");
    if (can && tappedShown(world, can.get())) {
        world.objects->getInsideItem(can, kCan, kCanTaken);
    } else if (tappedShown(world, shelf.child("plaatCadeau"))) {
        engine().moveRoom(kGiftView);
        return;
    } else if (!onDoor(object)) {
        const ClipPtr record = shelf.childPtr("plaat");
        Clip* card = shelf.child("card");
        if (record && record->currentFrame() == 1 && !takingRecord_ &&
            world.clickedOn(record.get())) {
            takeRecord(record);
        } else if (card && tappedShown(world, card)) {
            putAway(*card);
            unlockAchievement(engine(), kShelfCard);
        }
    }
    storeDoors(object);
    for (int n = 0; n < kExhibits; ++n)
        if (tappedShown(world, shelf.child("ding" + std::to_string(n)))) {
            engine().moveRoom(n);
            return;
        }
}

// A press on a door: it slides over the middle compartment, as far as the other door's
// closed place. Where the doors overlap, the right door is in front.
void Shelf::grabDoor(const WorldItem& object) {
    Clip& shelf = *object;
    const ClipPtr door1 = shelf.childPtr("deur1");
    const ClipPtr door2 = shelf.childPtr("deur2");
    if (!door1 || !door2) return;
    UnitEngine& e = engine();
    if (world.clickedOn(door2.get())) {
        e.makeDragThing(door2, start1_ + widthOf(*door2, shelf), start2_);
    } else if (world.clickedOn(door1.get())) {
        e.makeDragThing(door1, start1_, start2_ - widthOf(*door1, shelf));
    } else {
        return;
    }
    engine().sounds().playRadio("slider", 0.1, true);
}

// The record rises out of its sleeve and is taken.
void Shelf::takeRecord(const ClipPtr& record) {
    takingRecord_ = true;
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.3);
    const auto taken = [this, ref = platform::ClipRef(record)] {
        if (const ClipPtr r = ref.lock()) r->gotoAndStop(2);
        UnitEngine& e = engine();
        e.setInventory(kRecord);
        e.makeStatus(kRecordTaken);
    };
    const ClipPtr inner = record->childPtr("binnen");
    if (!inner) {
        taken();
        return;
    }
    world.tween(inner, 0.7, {{Prop::Y, -20}}, platform::after(0, Ease::BackOut, taken));
}

void Shelf::storeDoors(const WorldItem& object) {
    const Clip* door1 = object->child("deur1");
    const Clip* door2 = object->child("deur2");
    if (!door1 || !door2 || world.currentPos != kCupboardView) return;
    UnitEngine& e = engine();
    e.makeStatus(kDoor1, std::round(door1->x - start1_));
    e.makeStatus(kDoor2, std::round(door2->x - start2_));
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Shelf>() {
    using namespace words;
    using Unit = office::Shelf;
    static constexpr TapRow taps[] = {
        {W, 55, R, onDoors, MOVE(56)},
        {W, 55, R, onShownGift, MOVE(87)},
        {W, 55, R, always, MOVE(55)},
        {55, 1, PR, always, CLICK(clickStellage)},
        {56, 1, PR, always, CLICK(clickStellage)},
    };
    static constexpr ObjectRow setUp[] = {
        {55, 1, MAKE(makeStellage)},
        {56, 1, MAKE(makeStellage)},
        {ANYWHERE, 55, MAKE(makeStellage)},
    };
    static constexpr ObjectRow everyFrameAfter[] = {{56, 1, SLIDER}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrameAfter = everyFrameAfter};
    return unit;
}
// clang-format on
