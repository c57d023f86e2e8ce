// The storage room. Its lock takes the key from the bin (item 30): the key goes in, a
// second tap turns it, and pressing the handle opens the door. Inside, a tap pushes the
// box of decorations forward and opens it; five balloons fly out one tap at a time, then
// the first garland comes out, and then the second.
#include "StorageRoom.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/TxtHandler.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr const char* kOpen = "storage_open";
constexpr const char* kRecordTaken = "storage1_gepakt";
constexpr const char* kBrushTaken = "storage2_gepakt";
constexpr const char* kBoxFrame = "doos_storage";
constexpr const char* kBalloonsOut = "doos_balloon";
constexpr int kKey = 30;
constexpr int kRecord = 23;
constexpr int kBrush = 35;
constexpr int kGarland = 37;
constexpr int kStorageWall = 2;
// 85 is both the door object on the wall and the view of its lock; 86 is the view of the room
// behind it.
constexpr int kDoorObject = 85;
constexpr int kRoomView = 86;
constexpr int kDorrinView = 90;

// Frames of the lock (view 85).
constexpr int kLocked = 1;
constexpr int kKeyIn = 2;
constexpr int kUnlocked = 3;
constexpr double kHandleDown = 50;

// Frames of the room and of the box.
constexpr int kRoomOpen = 2;
constexpr int kDorrinInside = 5;
// Shut, open with balloons, first garland rising, one garland left, second garland rising. Frame
// 6, reached as kSecondGarland + 1, has no name here and no tap action.
constexpr int kBoxShut = 1;
constexpr int kBoxOpen = 2;
constexpr int kFirstGarland = 3;
constexpr int kOneGarlandLeft = 4;
constexpr int kSecondGarland = 5;
constexpr int kBalloons = 5;

// Callers pass the result of child() straight in, so a null field is accepted and skipped.
void fit(const services::Language& language, Clip* field, const char* key) {
    if (field) services::TxtHandler::fitTxt(language, *field, language.checkWord(key));
}

} // namespace

// --- the lock ---

void StorageRoom::clickKlink(const WorldItem& object, int selectedNum, bool release) {
    // The frame is read once, before any setFrame, so one release moves the lock on by one step at
    // most: 1 to 2, then 2 to 3, and the door opens on a later press and release.
    if (!object) return;
    UnitEngine& e = engine();
    const ClipPtr handle = object->childPtr("klink");
    const int frame = object->currentFrame();
    if (release && frame == kLocked) {
        const bool testing = e.getSetting("testingMode") != 0;
        if (selectedNum != kKey && !testing) return;
        e.setFrame(object, kKeyIn);
        // Testing mode gets here without the key, so an item is used up only when it really is the
        // key.
        if (selectedNum == kKey) e.useItem();
        engine().sounds().playSound("Key_Insert", 0.8);
        return;
    }
    if (release && frame == kKeyIn) {
        e.setFrame(object, kUnlocked);
        if (const ClipPtr keyhole = object->childPtr("gat"))
            world.tweenFrom(keyhole, 0.7, {{Prop::Rotation, keyhole->rotation - 90}},
                            platform::after(0, Ease::ElasticOut));
        engine().sounds().playSound("Key_Turn", 0.8);
        // The press before this release may have pushed the handle down. It springs back here
        // because the return below skips the door step.
        if (handleTurned_ && handle) turnHandle(handle, 0);
        return;
    }
    if (!release) {
        if (handle && world.clickedOn(handle.get())) turnHandle(handle, kHandleDown);
        return;
    }
    // A release counts for the handle only if a press on it came first; letting go elsewhere on
    // the view does nothing.
    if (!handleTurned_ || !handle) return;
    turnHandle(handle, 0);
    if (frame == kUnlocked) openDoor();
}

void StorageRoom::turnHandle(const ClipPtr& handle, double to) {
    // The flag follows the target angle, 50 for down and 0 for up, and changes at once rather than
    // when the tween ends, so a quick press and release still opens the door.
    handleTurned_ = to != 0;
    world.tween(handle, 0.3, {{Prop::Rotation, to}});
    engine().sounds().playSound(anyOf(engine().random(), "Key_Press", 5), 0.5);
}

// Frame 2 on door object 85 makes the wall's tap lead to the room (86) instead of the lock (85).
// Both frames and the status are set before moveRoom, so that wall 2 is shown with the door
// already open.
void StorageRoom::openDoor() {
    UnitEngine& e = engine();
    e.setOtherFrame(kDoorObject, kRoomOpen, kStorageWall);
    e.setOtherFrame(1, kRoomOpen, kRoomView);
    e.makeStatus(kOpen);
    engine().sounds().playSound("Door_Opens", 0.8);
    e.moveRoom(kStorageWall);
}

// --- the room ---

void StorageRoom::makeStorage(const WorldItem& object) {
    // Serves both the door object on the walls and the room in view 86, so each part is looked up
    // and may be absent. The frame is settled first, so that what is hidden below belongs to the
    // frame shown.
    if (!object) return;
    UnitEngine& e = engine();
    Clip& room = *object;
    if (e.getSetting("testingMode") != 0 && e.getProgress(keys::kGameEnded) != 0 &&
        room.currentFrame() == 1)
        room.gotoAndStop(kRoomOpen);
    if (e.getStatus(keys::kDorrinCalled) != 0 && e.getStatus(keys::kTapeUsed) == 0) {
        room.gotoAndStop(kDorrinInside);
        if (Clip* glasses = room.find("dorrin.bril"))
            glasses->visible = e.getStatus(keys::kGlassesOff) == 0;
        if (Clip* wig = room.find("dorrin.pruik")) wig->visible = e.getStatus(keys::kWigOff) == 0;
    }
    if (Clip* record = room.child("ding1"); record && e.getStatus(kRecordTaken) != 0)
        record->visible = false;
    if (Clip* brush = room.child("ding2"); brush && e.getStatus(kBrushTaken) != 0)
        brush->visible = false;
    if (Clip* box = room.child("doos")) {
        // Status 0 means the box was never opened and gives the shut frame. Saved values are 2, 4
        // and 6; the rising frames 3 and 5 are not saved.
        const int frame = e.getStatus(kBoxFrame);
        box->gotoAndStop(frame > 0 ? frame : kBoxShut);
        // tapBox reads x != 0 as not yet pushed forward, so an opened box must stand at 0 or its
        // next tap would push it again. A push without opening is not saved.
        if (frame >= kBoxOpen) box->x = 0;
        fit(engine().language(), box->child("txt"), "sign_stuff");
    }
    fit(engine().language(), room.child("txt"), "sign_storage");
}

void StorageRoom::clickStorage(const WorldItem& object, int, bool release) {
    if (!release || !object) return;
    Clip& room = *object;
    if (tappedShown(world, room.child("dorrin"))) {
        engine().moveRoom(kDorrinView);
        return;
    }
    const ClipPtr record = room.childPtr("ding1");
    const ClipPtr brush = room.childPtr("ding2");
    // The status key passed along is the one makeStorage checks to hide the item on later views.
    if (record && tappedShown(world, record.get()))
        world.objects->getInsideItem(record, kRecord, kRecordTaken);
    else if (brush && tappedShown(world, brush.get()))
        world.objects->getInsideItem(brush, kBrush, kBrushTaken);
    const ClipPtr box = room.childPtr("doos");
    if (box && !boxBusy_ && world.clickedOn(box.get())) tapBox(object, box);
}

void StorageRoom::tapBox(const WorldItem& object, const ClipPtr& box) {
    UnitEngine& e = engine();
    // The first tap only pushes the box. While it slides x is still not 0, so boxBusy_ holds off
    // further taps that would start the push over.
    if (box->x != 0) {
        boxBusy_ = true;
        world.tween(box, 0.5, {{Prop::X, 0}},
                    platform::after(0, Ease::QuadOut, [this] { boxBusy_ = false; }));
        engine().sounds().playSound("Woosh9", 0.5);
        return;
    }
    switch (box->currentFrame()) {
    case kBoxShut:
        box->gotoAndStop(kBoxOpen);
        e.makeStatus(kBoxFrame, kBoxOpen);
        engine().sounds().playSound("Woosh4", 0.5);
        return;
    case kBoxOpen:
        // Counts 0 to 4 each release a balloon, so five taps do; the sixth finds 5 and lifts the
        // first garland.
        if (e.getStatus(kBalloonsOut) < kBalloons) {
            releaseBalloon(box);
            return;
        }
        liftGarland(object, box, kFirstGarland);
        e.makeStatus(keys::kBalloonsInRoom);
        return;
    case kOneGarlandLeft:
        liftGarland(object, box, kSecondGarland);
        return;
    default:
        return;
    }
}

// A balloon flies up out of the box.
void StorageRoom::releaseBalloon(const ClipPtr& box) {
    const ClipPtr balloon = box->childPtr("balloon");
    UnitEngine& e = engine();
    // Counted before the clip is looked up, so the box still gets on to its garlands if there is
    // no balloon to show.
    e.makeStatus(kBalloonsOut, e.getStatus(kBalloonsOut) + 1);
    engine().sounds().playSound(anyOf(engine().random(), "Balloon_Squeak", 13), 0.9);
    if (!balloon) return;
    // One clip plays all five balloons. Its resting place is kept from the first flight, because
    // each flight ends 300 higher; without the reset the second would start there and end 600 up.
    if (!balloonHome_) balloonHome_ = Place{balloon->x, balloon->y};
    balloon->x = balloonHome_->x;
    balloon->y = balloonHome_->y;
    balloon->rotation = 0;
    balloon->visible = true;
    balloon->gotoAndStop(randomBetween(engine().random(), 1, 4));
    world.tween(balloon, randomIn(engine().random(), 0.6, 0.9),
                {{Prop::X, balloon->x + randomIn(engine().random(), -20, 20)},
                 {Prop::Y, balloon->y - 300},
                 {Prop::Rotation, randomIn(engine().random(), 0, 1000)}});
}

// A garland pops up out of the box and is taken; the box shows one fewer.
void StorageRoom::liftGarland(const WorldItem&, const ClipPtr& box, int frame) {
    // Taps are held off until the garland is taken, so one lift cannot hand out two.
    boxBusy_ = true;
    box->gotoAndStop(frame);
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.3);
    // Runs when the garland has risen. Frame 3 becomes 4 and 5 becomes 6, and the new frame is
    // saved together with giving the item; until then the saved frame is still the one before the
    // lift. The box is held weakly, and if it is gone nothing is saved or given.
    const auto taken = [this, ref = platform::ClipRef(box), frame] {
        boxBusy_ = false;
        const ClipPtr b = ref.lock();
        if (!b) return;
        b->gotoAndStop(frame + 1);
        UnitEngine& e = engine();
        e.makeStatus(kBoxFrame, frame + 1);
        e.setInventory(kGarland);
    };
    const ClipPtr garland = box->childPtr("vlaggetjes");
    // With no garland clip to animate, the item is given at once; otherwise boxBusy_ would stay
    // set and block the box.
    if (!garland) {
        taken();
        return;
    }
    world.tweenFrom(garland, 0.7, {{Prop::Y, -24}}, platform::after(0, Ease::BackOut, taken));
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::StorageRoom>() {
    using namespace words;
    using Unit = office::StorageRoom;
    // The lock needs presses as well as releases, because the handle goes down on one and up on
    // the other. clickStorage gets both too and ignores the presses.
    static constexpr TapRow taps[] = {
        {W, 85, R, hasDorrin, MOVE(90)},
        {W, 85, R, firstFrame, MOVE(85)},
        {W, 85, R, laterFrame, MOVE(86)},
        {85, 1, PR, always, CLICK(clickKlink)},
        {86, 1, PR, always, CLICK(clickStorage)},
    };
    // One builder for the door on the wall and the room inside keeps the two showing the same
    // state.
    static constexpr ObjectRow setUp[] = {
        {W, 85, MAKE(makeStorage)},
        {86, 1, MAKE(makeStorage)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
