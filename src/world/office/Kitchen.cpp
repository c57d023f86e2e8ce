// The kitchen counter (view 51). The cupboards open and shut with a tap and hold the
// things the drinks and the lunch are made of ("ding" + the item's number). The fridge's
// top door opens at once; the big door needs its handle, which Pervin brings. The small
// coffee machine, kettle and grill lead to their own views. While the office smokes, so
// does the grill.
#include "Kitchen.h"

#include "CoffeeMachine.h"
#include "Kettle.h"
#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <array>
#include <string>

namespace engine::office {

namespace {

using platform::Prop;

constexpr int kMachineView = 52;
constexpr int kGrillView = 54;
constexpr int kPlantView = 92;
constexpr int kLetterView = 110;
// Inventory number, compared in fitHandle with the item the player has selected.
constexpr int kFridgeHandle = 18;

// Cupboards and both fridge doors share these two frame numbers. The tap code reads the current
// frame to choose between opening and shutting, so the frame and the stored status must change
// together.
constexpr int kClosed = 1;
constexpr int kOpen = 2;
constexpr int kGrillSmoking = 3;

// Set once the handle is fitted, whatever the door does; whether the big door stands open is kept
// in kBigDoorKey.
constexpr const char* kHandleKey = "klarstein_open";
constexpr const char* kTopDoorKey = "klarstein1";
constexpr const char* kBigDoorKey = "klarstein2";
constexpr const char* kFirstOpenKey = "klarstein_first";

constexpr std::array kLunchKeys = {"brannik_lunch", "selwyk_lunch", "ilvana_lunch", "pervin_lunch"};

constexpr double kFarAway = 1000;
constexpr double kCupboardVolume = 0.7;

// Cupboard 3 gives "keuken_kast3", which is nonzero while that cupboard is open.
std::string cupboardKey(int n) {
    return "keuken_kast" + std::to_string(n);
}
// The key holds the item number but not the cupboard, so an item number may occur in one cupboard
// only: a second "ding5" elsewhere would vanish along with the first.
std::string cupboardThingKey(int item) {
    return "kast_ding" + std::to_string(item);
}
std::string fridgeThingKey(int item) {
    return "klarstein_ding" + std::to_string(item);
}

// The children named `prefix` + a number ("kast3", "ding40"), with their numbers.
template <class Step>
void eachNumbered(const platform::Clip& clip, std::string_view prefix, Step step) {
    // Children whose name gives no number come back negative and are skipped. The step returns
    // true to end the walk and false to go on to the next child.
    for (const platform::ClipPtr& child : clip.children())
        if (const int n = numberAfter(child->name, prefix); n >= 0)
            if (step(n, child)) return;
}

// Plays the sound only; the caller sets the frame and the status.
void doorOpens(const UnitEngine& engine) {
    engine.sounds().playSound(anyOf(engine.random(), "Closet_Door_Opens", 3), kCupboardVolume);
}
void doorShuts(const UnitEngine& engine) {
    engine.sounds().playSound(anyOf(engine.random(), "Drawer_End", 5), kCupboardVolume);
}

} // namespace

// Rebuilds the whole counter from the stored statuses, both in its own view and where it appears
// as object 51, so everything shown here must be derivable from a status.
void Kitchen::makeKeuken(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& screen = engine();
    const platform::Clip& kitchen = *object;
    if (const platform::ClipPtr plant = kitchen.childPtr("plant");
        plant && screen.getStatus(keys::kPlantDown) != 0) {
        plant->visible = false;
        plant->x = kFarAway;
    }
    if (const platform::ClipPtr machine = kitchen.childPtr("koffie"))
        world.unit<CoffeeMachine>().makeKoffie(asObject(machine, 1));
    // The small kettle goes through the same setup as object 2 of view 52, so its mug and tea bag
    // follow the same statuses.
    if (const platform::ClipPtr kettle = kitchen.childPtr("waterkoker"))
        world.unit<Kettle>().makeWaterkoker(asObject(kettle, 2));
    smokeTheGrill(kitchen);
    eachNumbered(kitchen, "kast", [this, &screen](int n, const platform::ClipPtr& cupboard) {
        // The frame is set before the contents are dressed, so that dressCupboard works on the
        // children of the frame that will be shown.
        cupboard->gotoAndStop(screen.getStatus(cupboardKey(n)) != 0 ? kOpen : kClosed);
        dressCupboard(*cupboard);
        return false;
    });
    if (const platform::ClipPtr fridge = kitchen.childPtr("klarstein")) dressFridge(*fridge);
}

// The small grill shows its lid; it smokes while the office does, or once two of the
// staff have had their toasties before the smoke came.
void Kitchen::smokeTheGrill(const platform::Clip& kitchen) {
    const platform::ClipPtr grill = kitchen.childPtr("grill");
    if (!grill) return;
    const UnitEngine& screen = engine();
    const int lid = screen.getStatus(keys::kGrillLid);
    // A lid status of 0 has no frame of its own and shows frame 1; a positive status is used
    // directly as the frame number.
    grill->gotoAndStop(lid > 0 ? lid : 1);
    int fed = 0;
    for (const char* key : kLunchKeys)
        fed += screen.getStatus(key) != 0 ? 1 : 0;
    const int rook = screen.getStatus(keys::kRook);
    // With kRook at 0 and two lunch keys set, fed is 2 and the grill smokes; with one key set it
    // does not. At 1 it smokes whatever the count, and at any other value it never does, even with
    // all four fed.
    if (rook != 1 && !(rook == 0 && fed >= 2)) return;
    // Replaces the lid frame set above, and comes before the puffs are looked up because they are
    // sought in the smoking frame.
    grill->gotoAndStop(kGrillSmoking);
    for (const char* name : {"r1", "r2", "r3"})
        if (const platform::ClipPtr puff = grill->childPtr(name)) rise(puff);
}

// A puff of smoke rises and grows, and starts again.
void Kitchen::rise(const platform::ClipPtr& puff) {
    // Back to the start values first, since this method also runs at the end of each rise.
    puff->y = 0;
    puff->scaleX = puff->scaleY = 1;
    // Drawn once and used for both axes, so the puff keeps its proportions; a new size is drawn on
    // each round.
    const double scale = randomIn(engine().random(), 3, 6);
    world.tween(puff, randomIn(engine().random(), 4, 6),
                {{Prop::Y, -250}, {Prop::ScaleX, scale}, {Prop::ScaleY, scale}},
                timing(randomIn(engine().random(), 0, 2), platform::Ease::QuadOut,
                       [this, ref = platform::ClipRef(puff)] {
                           // The callback holds only a reference that must be locked, so the loop
                           // ends by itself once the puff no longer exists.
                           if (const platform::ClipPtr p = ref.lock()) rise(p);
                       }));
}

// What was taken from an open cupboard stays gone.
void Kitchen::dressCupboard(const platform::Clip& cupboard) const {
    const UnitEngine& screen = engine();
    eachNumbered(cupboard, "ding", [&screen](int item, const platform::ClipPtr& thing) {
        thing->visible = screen.getStatus(cupboardThingKey(item)) == 0;
        return false;
    });
}

// Sets things, doors, letter and handle purely from the statuses. Anyone changing a door must
// store its status before calling this, or the door jumps back to its former frame.
void Kitchen::dressFridge(const platform::Clip& fridge) const {
    const UnitEngine& screen = engine();
    eachNumbered(fridge, "ding", [&screen](int item, const platform::ClipPtr& thing) {
        thing->visible = screen.getStatus(fridgeThingKey(item)) == 0;
        return false;
    });
    if (const platform::ClipPtr top = fridge.childPtr("deur1"))
        top->gotoAndStop(screen.getStatus(kTopDoorKey) != 0 ? kOpen : kClosed);
    const platform::ClipPtr big = fridge.childPtr("deur2");
    if (!big) return;
    big->gotoAndStop(screen.getStatus(kBigDoorKey) != 0 ? kOpen : kClosed);
    // The letter belongs to the shut door and shows only once the game has ended; tapFridgeDoors
    // likewise looks for it only on the closed frame.
    if (big->currentFrame() == kClosed)
        if (const platform::ClipPtr letter = big->childPtr("brief"))
            letter->visible = screen.getProgress(keys::kGameEnded) != 0;
    if (const platform::ClipPtr handle = big->childPtr("handle"))
        handle->visible = screen.getStatus(kHandleKey) != 0;
}

// Acts on release only, and the first part that responds ends the tap. The order matters:
// cupboards come before the fridge, and fitting the handle before the doors, so the tap that fits
// the handle does not open the door as well.
void Kitchen::clickKeuken(const WorldItem& object, int selectedNum, bool release) {
    if (!release || !object) return;
    UnitEngine& screen = engine();
    const platform::Clip& kitchen = *object;
    const auto on = [this, &kitchen](const char* part) {
        const platform::ClipPtr p = kitchen.childPtr(part);
        return visible(p) && world.clickedOn(p.get());
    };
    if (on("koffie") || on("waterkoker")) {
        screen.moveRoom(kMachineView);
        return;
    }
    if (on("grill")) {
        screen.moveRoom(kGrillView);
        return;
    }
    if (on("plant")) {
        screen.moveRoom(kPlantView);
        return;
    }
    if (tapCupboards(kitchen)) return;
    const platform::ClipPtr fridge = kitchen.childPtr("klarstein");
    if (!fridge) return;
    if (takeFromFridge(*fridge) || fitHandle(*fridge, selectedNum)) return;
    tapFridgeDoors(*fridge);
}

// A shut cupboard opens; in an open one its door shuts it, and a thing in it is taken.
bool Kitchen::tapCupboards(const platform::Clip& kitchen) {
    UnitEngine& screen = engine();
    bool acted = false;
    eachNumbered(kitchen, "kast", [&](int n, const platform::ClipPtr& cupboard) {
        // A cupboard that was not hit leaves the walk running, so the next one is tried.
        if (!world.clickedOn(cupboard.get())) return false;
        if (cupboard->currentFrame() == kClosed) {
            cupboard->gotoAndStop(kOpen);
            dressCupboard(*cupboard);
            screen.makeStatus(cupboardKey(n));
            doorOpens(engine());
            return acted = true;
        }
        // The door is tested before the contents, so where the two overlap the tap shuts the
        // cupboard and takes nothing.
        const platform::ClipPtr door = cupboard->childPtr("deur");
        if (door && world.clickedOn(door.get())) {
            cupboard->gotoAndStop(kClosed);
            screen.makeStatus(cupboardKey(n), 0);
            doorShuts(engine());
            return acted = true;
        }
        eachNumbered(*cupboard, "ding", [&](int item, const platform::ClipPtr& thing) {
            if (!visible(thing) || !world.clickedOn(thing.get())) return false;
            thing->visible = false;
            screen.makeStatus(cupboardThingKey(item));
            // The number in the clip's name is also the inventory number: tapping "ding5" sets
            // "kast_ding5" and gives item 5.
            screen.setInventory(item);
            return acted = true;
        });
        // Still false when the tap hit an open cupboard but neither its door nor a visible thing;
        // the walk then goes on, and clickKeuken may still try the fridge.
        return acted;
    });
    return acted;
}

// A thing on a shelf of the fridge, where no door is in front of it.
bool Kitchen::takeFromFridge(const platform::Clip& fridge) {
    // A hit on either door, open or shut, takes nothing here and is left to fitHandle and
    // tapFridgeDoors.
    for (const char* door : {"deur1", "deur2"}) {
        const platform::ClipPtr d = fridge.childPtr(door);
        if (d && world.clickedOn(d.get())) return false;
    }
    bool taken = false;
    eachNumbered(fridge, "ding", [&](int item, const platform::ClipPtr& thing) {
        if (!visible(thing) || !world.clickedOn(thing.get())) return false;
        thing->visible = false;
        engine().makeStatus(fridgeThingKey(item));
        engine().setInventory(item);
        return taken = true;
    });
    return taken;
}

// Pervin's handle fits the big door.
bool Kitchen::fitHandle(const platform::Clip& fridge, int selectedNum) {
    UnitEngine& screen = engine();
    if (screen.getStatus(kHandleKey) != 0 || selectedNum != kFridgeHandle) return false;
    // The handle may be used anywhere on the fridge, not just on the big door. A visible thing
    // under the tap goes first, because takeFromFridge has already run.
    if (!world.clickedOn(&fridge)) return false;
    screen.makeStatus(kHandleKey);
    // Shown directly, as dressFridge is not called here. The big door keeps its frame and needs
    // another tap to open.
    if (const platform::ClipPtr handle = partOf(fridge, "deur2.handle")) handle->visible = true;
    engine().sounds().playSound("FridgeHandle_Fix", 0.9);
    screen.useItem();
    return true;
}

bool Kitchen::tapFridgeDoors(const platform::Clip& fridge) {
    UnitEngine& screen = engine();
    const bool handle = screen.getStatus(kHandleKey) != 0;
    if (const platform::ClipPtr top = fridge.childPtr("deur1"); top && world.clickedOn(top.get())) {
        // The state the door is going to: from the closed frame this is true, so the door goes to
        // frame 2 and the status to 1.
        const bool open = top->currentFrame() == kClosed;
        top->gotoAndStop(open ? kOpen : kClosed);
        screen.makeStatus(kTopDoorKey, open ? 1 : 0);
        open ? doorOpens(engine()) : doorShuts(engine());
        // Must follow makeStatus, because dressFridge sets the door's frame again from the status.
        dressFridge(fridge);
        return true;
    }
    const platform::ClipPtr big = fridge.childPtr("deur2");
    if (!big || !world.clickedOn(big.get())) return false;
    if (big->currentFrame() == kClosed) {
        const platform::ClipPtr letter = big->childPtr("brief");
        // Tested before the handle, so the letter can be read even when the big door cannot yet be
        // opened.
        if (visible(letter) && world.clickedOn(letter.get())) {
            screen.moveRoom(kLetterView);
            return true;
        }
        if (!handle) return false;
        big->gotoAndStop(kOpen);
        screen.makeStatus(kBigDoorKey);
        // The special sound plays on the first opening only; this key is not cleared when the door
        // shuts, so later openings use the ordinary door sound.
        if (screen.getStatus(kFirstOpenKey) == 0) {
            screen.makeStatus(kFirstOpenKey);
            engine().sounds().playSound("FridgeDoor_Open", 0.9);
        } else {
            doorOpens(engine());
        }
        dressFridge(fridge);
        return true;
    }
    if (!handle) return false;
    big->gotoAndStop(kClosed);
    screen.makeStatus(kBigDoorKey, 0);
    doorShuts(engine());
    // Brings the letter back on the shut door if the game has ended.
    dressFridge(fridge);
    return true;
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Kitchen>() {
    using namespace words;
    using Unit = office::Kitchen;
    static constexpr TapRow taps[] = {
        {W, 51, R, onPlant, MOVE(92)},
        {W, 51, R, always, MOVE(51)},
        {51, 1, R, always, CLICK(clickKeuken)},
    };
    static constexpr ObjectRow setUp[] = {
        {51, 1, MAKE(makeKeuken)},
        {ANYWHERE, 51, MAKE(makeKeuken)},
    };
    // A shut cupboard answers as a whole, an open one by its door and what lies in it; the
    // fridge by its doors, and by the things behind a door while that door is open.
    static constexpr TapPart tapParts[] = {
        {51, 1, 0, 0, "grill koffie waterkoker plant klarstein.deur1 klarstein.deur2.brief klarstein.deur2"},
        {51, 1, 1, 1, "kast0", "kast0"},
        {51, 1, 2, 2, "kast0.ding4 kast0.ding2 kast0.deur", "kast0"},
        {51, 1, 1, 1, "kast1", "kast1"},
        {51, 1, 2, 2, "kast1.ding5 kast1.deur", "kast1"},
        {51, 1, 1, 1, "kast2", "kast2"},
        {51, 1, 2, 2, "kast2.ding51 kast2.deur", "kast2"},
        {51, 1, 1, 1, "kast3", "kast3"},
        {51, 1, 2, 2, "kast3.deur", "kast3"},
        {51, 1, 2, 2, "klarstein.ding40", "klarstein.deur1"},
        {51, 1, 2, 2, "klarstein.ding41 klarstein.ding42 klarstein.ding43 klarstein.ding44", "klarstein.deur2"},
    };
    // The tables are static, so the unit and the reference returned to the engine stay valid after
    // this function ends.
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp, .tapParts = tapParts};
    return unit;
}
// clang-format on
