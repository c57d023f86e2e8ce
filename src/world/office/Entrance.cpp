// The entrance. Once the cake has been ordered it knocks at the door; the door opens on
// its cart, which a tap rolls inside. Once the office is clean and decorated the guests
// knock; the door opens on them, the first guest speaks twice, and the third tap lets
// them all walk in, which starts the party.
#include "Entrance.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <string>

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr int kEntranceView = 59;

// Frames of the entrance view.
constexpr int kDoorClosed = 1;
constexpr int kOpenOnCake = 2;
constexpr int kOpenOnGuests = 5;

constexpr double kHandleTurned = 40;
constexpr double kHandleSeconds = 0.3;
constexpr double kCartRoll = 600;
constexpr double kGroupDrop = 100;
constexpr int kGuests = 20; // p0 to p19 walk in
constexpr double kBob = 7;
constexpr double kWalkOn = 450;

// What a guest says on reaching the doorway, and how loud.
struct DoorLine {
    int guest;
    const char* key;
    double volume;
};
constexpr DoorLine kDoorLines[] = {
    {3, "people_at_door1", 0.3},
    {7, "people_at_door4", 0.5},
    {11, "people_at_door5", 0.3},
};

bool shown(const Clip* part) {
    return part && part->visible;
}

ClipPtr guest(const Clip& people, int index) {
    return people.childPtr("p" + std::to_string(index));
}

ClipPtr headOf(const Clip* guestClip) {
    const Clip* body = guestClip ? guestClip->child("binnen") : nullptr;
    return body ? body->childPtr("hoofd") : nullptr;
}

} // namespace

// --- the door on the wall ---

void Entrance::makeIngang(const WorldItem& object) {
    if (!object) return;
    UnitEngine& e = engine();
    if (e.getStatus(keys::kAllVuilnis) != 0 && e.getStatus(keys::kVlaggen1) != 0 &&
        e.getStatus(keys::kVlaggen2) != 0 && e.getStatus(keys::kPeopleArrive) == 0)
        e.makeStatus(keys::kPeopleArrive);
    if (Clip* people = object->child("people")) {
        people->visible =
            e.getStatus(keys::kPeopleArrive) != 0 && e.getStatus(keys::kAllPeople) == 0;
        if (people->visible) engine().sounds().playSound("Knock_Door2", 0.9);
    }
    if (Clip* cake = object->child("taart")) {
        cake->visible =
            e.getStatus(keys::kTaartOrdered) != 0 && e.getStatus(keys::kTaartInRoom) == 0;
        if (cake->visible) engine().sounds().playSound("Knock_Door1", 0.9);
    }
}

void Entrance::clickIngang(const WorldItem&, int, bool release) {
    if (release) engine().moveRoom(kEntranceView);
}

// --- the entrance view ---

void Entrance::makeDelivery(const WorldItem& object) {
    if (!object) return;
    const UnitEngine& e = engine();
    if (Clip* cart = object->child("taartwagen"))
        cart->visible =
            e.getStatus(keys::kTaartOrdered) != 0 && e.getStatus(keys::kTaartInRoom) == 0;
    Clip* people = object->child("people");
    if (!people) return;
    people->visible = e.getStatus(keys::kPeopleArrive) != 0 && e.getStatus(keys::kAllPeople) == 0;
    if (!people->visible) return;
    for (int i = 0; i < kGuests; ++i) {
        const ClipPtr g = guest(*people, i);
        if (!g) continue;
        g->stop();
        if (const ClipPtr head = headOf(g.get())) head->stop();
    }
    people->y += kGroupDrop;
}

void Entrance::clickDelivery(const WorldItem& object, int, bool release) {
    if (!object) return;
    turnHandle(object, release);
    if (!release) return;
    const UnitEngine& e = engine();
    const int frame = object->currentFrame();
    if (frame == kDoorClosed) {
        if (world.clickedOn(object->child("klink"))) openDoor(object);
    } else if (frame == kOpenOnCake) {
        const ClipPtr cart = object->childPtr("taartwagen");
        if (cart && shown(cart.get()) && e.getStatus(keys::kTaartInRoom) == 0 &&
            world.clickedOn(cart.get()))
            rollCartIn(cart);
    } else if (frame >= kOpenOnGuests) {
        if (e.getStatus(keys::kAllPeople) == 0 && !world.objects->talking && !walking_)
            greet(object);
    }
}

// The door handle turns down on a press and springs back on the release.
void Entrance::turnHandle(const WorldItem& object, bool release) {
    if (object->currentFrame() != kDoorClosed) return;
    Clip* handle = object->child("klink");
    const ClipPtr inner = handle ? handle->childPtr("binnen") : nullptr;
    if (!inner) return;
    if (!release && world.clickedOn(handle)) {
        handleTurned_ = true;
        world.tween(inner, kHandleSeconds, {{Prop::Rotation, kHandleTurned}});
        engine().sounds().playSound(anyOf(engine().random(), "Key_Press", 5), 0.2);
    } else if (release && handleTurned_) {
        handleTurned_ = false;
        world.tween(inner, kHandleSeconds, {{Prop::Rotation, 0}});
        engine().sounds().playSound(anyOf(engine().random(), "Key_Press", 5), 0.2);
    }
}

void Entrance::openDoor(const WorldItem& object) {
    if (shown(object->child("taartwagen"))) {
        object->gotoAndStop(kOpenOnCake);
        engine().sounds().playSound("Door_Opens", 0.8);
    } else if (shown(object->child("people"))) {
        object->gotoAndStop(kOpenOnGuests);
        engine().sounds().playSound("Door_Opens", 0.8);
        engine().sounds().stopClip();
    }
}

void Entrance::rollCartIn(const ClipPtr& cart) {
    if (cartRolling_) return;
    cartRolling_ = true;
    world.tween(cart, 5, {{Prop::X, cart->x + kCartRoll}});
    engine().makeStatus(keys::kTaartInRoom);
    engine().sounds().playSound("Squeaky_Cart_Fade", 0.8);
}

// The first guest speaks at the door twice; the third tap lets everyone in.
void Entrance::greet(const WorldItem& object) {
    Clip* people = object->child("people");
    if (!people || !people->visible) return;
    const ClipPtr first = guest(*people, 0);
    ++doorTaps_;
    if (doorTaps_ <= 2) {
        if (!first) return;
        first->gotoAndStop(2);
        world.talkNow(headOf(first.get()), doorTaps_ == 1 ? "people_at_door8" : "people_at_door2",
                      "right", "Vostrel");
        return;
    }
    walkIn(*people);
}

void Entrance::walkIn(Clip& people) {
    walking_ = true;
    engine().sounds().playSound("People_Enter_Office", 0.9);
    for (int i = 0; i < kGuests; ++i)
        if (const ClipPtr g = guest(people, i)) walkGuest(people, g, i);
}

// Guest i starts i seconds after the walk began: bobbing, it walks to the doorway (x 0),
// comes to the front and walks on out of the view to the side it did not come from.
void Entrance::walkGuest(Clip& people, const ClipPtr& g, int index) {
    const double start = index;
    platform::TweenOptions bob = platform::after(start, Ease::QuadInOut);
    bob.yoyo = true;
    bob.repeat = -1;
    world.tween(g, 0.2, {{Prop::Y, g->y - kBob}}, std::move(bob));

    const double toDoorway = index == 0 ? 0.2 : 1;
    const double side = g->x < 0 ? kWalkOn : -kWalkOn;
    const platform::ClipRef groupRef = people.weak_from_this();
    const platform::ClipRef guestRef = g;
    world.tween(g, toDoorway, {{Prop::X, 0}},
                platform::after(start, Ease::Linear, [this, groupRef, guestRef, index, side] {
                    const ClipPtr group = groupRef.lock();
                    const ClipPtr me = guestRef.lock();
                    if (!group || !me) return;
                    group->bringToFront(me.get());
                    if (Clip* first = group->child("p0"); first && first != me.get())
                        group->bringToFront(first);
                    world.tween(me, 2, {{Prop::X, side}}, platform::after(0, Ease::Linear));
                    reachDoorway(index);
                }));
}

void Entrance::reachDoorway(int index) {
    for (const DoorLine& line : kDoorLines)
        if (line.guest == index) sayLine(world, line.key, -100, -200, "none", line.volume);
    UnitEngine& e = engine();
    e.makeStatus(keys::kAllPeople);
    e.makeProgress(keys::kEndScene);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Entrance>() {
    using namespace words;
    using Unit = office::Entrance;
    static constexpr TapRow taps[] = {
        {W, 59, R, always, CLICK(clickIngang)},
        {59, 1, PR, always, CLICK(clickDelivery)},
    };
    static constexpr ObjectRow setUp[] = {
        {ANYWHERE, 59, MAKE(makeIngang)},
        {59, 1, MAKE(makeDelivery)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
