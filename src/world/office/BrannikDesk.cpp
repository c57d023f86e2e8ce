// Brannik at his desk (view 60, and his desk object 60 on wall 1). He wants a soda; once
// the whole team has its drinks he looks at a bug in the programming (his screen, view
// 61); when it is solved he holds out the USB stick that publishes the game. After the
// show he waits for his lunch.
#include "BrannikDesk.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

using platform::Prop;

constexpr int kView = 60;
constexpr int kWall = 1;
constexpr int kScreenView = 61;
constexpr int kPhoneView = 62;
constexpr int kPapersView = 88;

constexpr int kSoda = 40;
constexpr int kUsbStick = 10;

// The desk's frames through the day.
constexpr int kWithSoda = 2;
constexpr int kAfterSoda = 3;
// makeBrannik() compares these numbers with <, so they have to keep rising in the order of the
// story; it moves the desk forwards only.
constexpr int kLooksAtTheBug = 5;
constexpr int kHoldsTheStick = 6;
constexpr int kHandingOver = 7;
constexpr int kStickGiven = 8;
constexpr int kAwayInTheSmoke = 10;
constexpr int kAfterTheEnd = 11;

constexpr double kLineDelay = 0.5;

// The drink: arm, hand and head lean back, he gulps, and all three come back.
constexpr double kLean = 0.3;
constexpr double kArmLean = -60;
constexpr double kHeadLean = -30;
constexpr double kGulp = 1;

} // namespace

// A line spoken by itself on entering the view, unless one is being spoken then.
void BrannikDesk::sayLater(const platform::ClipPtr& head, const char* line) {
    // The callback runs after this method has returned, so it holds its own copy of head. The line
    // is kept as a bare pointer and must outlive the delay, as the string literals passed here do.
    world.later(kLineDelay, [this, head, line] {
        if (!talking()) world.talkNow(head, line);
    });
}

void BrannikDesk::makeBrannik(const WorldItem& object) {
    if (!object) return;
    UnitEngine& screen = engine();
    const bool inView = world.currentPos == kView;
    const int frame = object->currentFrame();

    if (set(keys::kBrannikDrink) && set(keys::kSelwykDrink) && set(keys::kIlvanaDrink) &&
        frame < kLooksAtTheBug) {
        screen.setFrame(object, kLooksAtTheBug);
        if (inView) sayLater(object->childPtr("hoofd"), "Brannik_programming_look");
    } else if (frame == kWithSoda) {
        screen.setFrame(object, kAfterSoda);
    }
    if (set(keys::kProgrammed) && object->currentFrame() < kHoldsTheStick) {
        screen.setFrame(object, kHoldsTheStick);
        if (inView) sayLater(object->childPtr("hoofd"), "Brannik_programming_thanks");
    }
    if (set(keys::kRookCrow) && object->currentFrame() < kAwayInTheSmoke)
        screen.setFrame(object, kAwayInTheSmoke);
    else if (screen.getProgress(keys::kGameEnded) != 0 && object->currentFrame() < kAfterTheEnd)
        screen.setFrame(object, kAfterTheEnd);
}

void BrannikDesk::clickBrannik(const WorldItem& object, int selectedNum, bool release) {
    if (!release || !object) return;
    UnitEngine& screen = engine();
    const int frame = object->currentFrame();
    const platform::ClipPtr head = object->childPtr("hoofd");
    const bool headAtRest = head && head->currentFrame() == 1;
    const auto on = [this, &object](const char* part) {
        const platform::ClipPtr p = object->childPtr(part);
        return visible(p) && world.clickedOn(p.get());
    };

    typing_.toggle(*object);

    if (drinkSoda(object, selectedNum)) return;
    if (frame == kWithSoda && !drinken_ && !talking()) {
        chug(object);
        return;
    }
    if (frame == kWithSoda && drinken_ && !praten_ && !talking() && headAtRest) {
        praten_ = true;
        say(object, "Brannik_refreshing");
        return;
    }
    if (on("scherm")) {
        screen.moveRoom(kScreenView);
        return;
    }
    if (frame == kLooksAtTheBug && !talking()) {
        say(object, "Brannik_programming_look");
        return;
    }
    if (frame == kHoldsTheStick && on("hand") && !talking()) {
        handOverStick(object);
        return;
    }
    if (on("phone")) {
        screen.moveRoom(kPhoneView);
        return;
    }
    if (on("briefje")) {
        screen.moveRoom(kPapersView);
        return;
    }
    if (!set(keys::kBrannikLunch) && !talking() && world.feedToastie(head, speaker_, selectedNum))
        return;
    if (set(keys::kEndBimlow) && !set(keys::kBrannikLunch) && !talking()) {
        say(object, "Brannik_lunch");
        return;
    }
    if (!set(keys::kBrannikDrink)) {
        if (talking()) return;
        if (step_ == 0) say(object, "Brannik_bug");
        if (step_ == 1) say(object, "Brannik_drink");
        ++step_;
        return;
    }
    if ((!set(keys::kSelwykDrink) || !set(keys::kIlvanaDrink)) && !talking() && headAtRest &&
        !drinken_ && step_ == 0) {
        step_ = 1;
        say(object, "Brannik_everyone");
    }
}

// The soda can handed over: he opens it.
bool BrannikDesk::drinkSoda(const WorldItem& object, int selectedNum) {
    if (selectedNum != kSoda) return false;
    UnitEngine& screen = engine();
    screen.useItem();
    screen.setFrame(object, kWithSoda);
    engine().sounds().playSound("Open_Soda_Can", 0.8);
    screen.makeStatus(keys::kBrannikDrink);
    return true;
}

void BrannikDesk::chug(const WorldItem& object) {
    drinken_ = true;
    const platform::ClipPtr arm = object->childPtr("drink_arm");
    const platform::ClipPtr hand = object->childPtr("drink_hand");
    const platform::ClipPtr head = object->childPtr("hoofd");
    const auto lean = [this](const platform::ClipPtr& part, double angle,
                             std::function<void()> after = {}) {
        if (part) world.tween(part, kLean, {{Prop::Rotation, angle}}, then(std::move(after)));
    };
    const auto comeBack = [this, lean, arm, hand, head] {
        lean(arm, 0);
        lean(hand, 0);
        lean(head, 0, [head] {
            if (head) head->gotoAndStop(1);
        });
    };
    lean(arm, kArmLean);
    lean(hand, kArmLean);
    if (!head) return;
    lean(head, kHeadLean, [this, head, comeBack] {
        head->gotoAndStop(2);
        engine().sounds().playSound("Brannik_Chugging_Coke", 1);
        world.later(kGulp, comeBack);
    });
}

// The programming is done: he hands over the stick that publishes the game.
void BrannikDesk::handOverStick(const WorldItem& object) {
    UnitEngine& screen = engine();
    screen.setFrame(object, kStickGiven, kWall);
    object->gotoAndStop(kHandingOver);
    screen.setInventory(kUsbStick);
    say(object, "Brannik_programming_usb");
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::BrannikDesk>() {
    using namespace words;
    using Unit = office::BrannikDesk;
    static constexpr TapRow taps[] = {
        {W, 60, R, always, MOVE(60)},
        {60, 1, R, always, CLICK(clickBrannik)},
    };
    static constexpr ObjectRow setUp[] = {
        {W, 60, MAKE(makeBrannik)},
        {60, 1, MAKE(makeBrannik)},
    };
    static constexpr UnitDeclaration unit{.taps = taps, .setUp = setUp};
    return unit;
}
// clang-format on
