// The kitchen's rules as tables of their preconditions (view 52): the coffee machine
// brews only with the cup and the capsule in, the mug gives tea only with its bag and the
// water in, and the kettle pours only once it leans past 40 degrees. Each precondition is
// left out in turn; with all of them the rule fires.
#include "office_fixture.h"

#include <ostream>

using namespace office_test;

namespace {

// Each test writes the statuses a scene needs, shows view 52, then taps or drags one part as a
// player would and reads back frames, cues, statuses and the inventory. The statuses must be
// written before show, because the view takes its starting state from them. The Kitchen fixture
// adds two helpers to Office, and each of the three tables feeds one parameterized test, whose
// last columns are the expected outcome.
constexpr int kKitchen = 52;
constexpr int kEmptyCup = 2;
constexpr int kCoffee = 3;
constexpr int kTea = 6;
constexpr int kCoffeeMachine = 1;
constexpr int kKettle = 2;

class Kitchen : public Office {
protected:
    // Scans the slots from 1 up to and including kSlots, so an item counts wherever it landed.
    bool holds(int number) const {
        for (int slot = 1; slot <= engine::Inventory::kSlots; ++slot)
            if (engine->inventory->itemIn(slot) == number) return true;
        return false;
    }
    // With on false the key is left alone, not reset to 0, so a false column means a status this
    // test never set.
    void setIf(bool on, const char* key) {
        if (on) engine->makeStatus(key);
    }
};

// --- the coffee machine ---

struct Brew {
    const char* what;
    bool cup, capsule;
    bool brews;
};

// googletest prints the parameter with this operator, so a failing row shows its name and not raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Brew& b) {
    return out << b.what;
}

class CoffeeBrew : public Kitchen, public ::testing::WithParamInterface<Brew> {};

TEST_P(CoffeeBrew, ClosingTheLeverBrewsOnlyWithTheCupAndTheCapsuleIn) {
    const Brew& b = GetParam();
    setIf(b.cup, "cup_placed");
    setIf(b.capsule, "capsule_placed");
    // Starts with the lever up, which is frame 2 and the state in which "hendel2" is there to be
    // tapped.
    engine->makeStatus("koffie_open");
    show(kKitchen);
    ASSERT_EQ(item(kCoffeeMachine)->currentFrame(), 2) << "the lever is up";
    tapOn(part(kCoffeeMachine, "hendel2"));
    EXPECT_EQ(item(kCoffeeMachine)->currentFrame(), 1) << "the lever is down again";
    // The lever comes down in all four rows; only the brewing depends on the cup and the capsule.
    EXPECT_EQ(engine->getStatus("koffie_open"), 0);
    EXPECT_EQ(engine->getStatus("koffie_gezet") != 0, b.brews);
    EXPECT_EQ(played("CoffeeMachine_Run"), b.brews);
}

INSTANTIATE_TEST_SUITE_P(Preconditions, CoffeeBrew,
                         ::testing::Values(Brew{"nothing in", false, false, false},
                                           Brew{"no capsule", true, false, false},
                                           Brew{"no cup", false, true, false},
                                           Brew{"cup and capsule", true, true, true}));

TEST_F(Kitchen, TheCupTakenBackIsCoffeeOnlyOnceTheMachineRan) {
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made ? "brewed" : "not brewed");
        engine->makeStatus("cup_placed");
        // The first round writes an explicit 0 and the second a 1, so each round states its own
        // value.
        engine->makeStatus("koffie_gezet", made ? 1 : 0);
        show(kKitchen);
        tapOn(part(kCoffeeMachine, "cup"));
        EXPECT_EQ(engine->getStatus("cup_placed"), 0);
        EXPECT_EQ(holds(kCoffee), made);
        EXPECT_EQ(holds(kEmptyCup), !made);
        // Empties the inventory between rounds: the empty cup from the first would otherwise make
        // holds(kEmptyCup) true in the second, where it must be false.
        engine->inventory->removeItem(1);
        // Leaves the kitchen so that the next round enters it with its own statuses.
        show(51);
    }
}

// --- the mug of tea ---

struct Tea {
    const char* what;
    bool mug, bag, water;
    bool tea;
};

std::ostream& operator<<(std::ostream& out, const Tea& t) {
    return out << t.what;
}

class MugOfTea : public Kitchen, public ::testing::WithParamInterface<Tea> {};

TEST_P(MugOfTea, IsTakenOnlyWithItsBagAndTheWaterIn) {
    const Tea& t = GetParam();
    setIf(t.mug, "mug_placed");
    setIf(t.bag, "tea_bag");
    setIf(t.water, "tea_in_mug");
    show(kKitchen);
    // Stops the row here if the mug's visibility does not follow mug_placed, since the checks
    // after the tap would then prove nothing.
    ASSERT_EQ(part(kKettle, "mok").visible, t.mug);
    tapOn(part(kKettle, "mok"));
    EXPECT_EQ(holds(kTea), t.tea);
    // The mug stays only if it was there and was not taken: "no water" gives true && !false, so it
    // remains, while the full row gives true && !true, so it is gone.
    EXPECT_EQ(engine->getStatus("mug_placed") != 0, t.mug && !t.tea) << "the mug stays put";
    EXPECT_EQ(part(kKettle, "mok").visible, t.mug && !t.tea);
}

INSTANTIATE_TEST_SUITE_P(Preconditions, MugOfTea,
                         ::testing::Values(Tea{"no mug", false, true, true, false},
                                           Tea{"no tea bag", true, false, true, false},
                                           Tea{"no water", true, true, false, false},
                                           Tea{"only the mug", true, false, false, false},
                                           Tea{"mug, bag and water", true, true, true, true}));

// --- the kettle's lean ---

struct Lean {
    double degrees; // negative: to the left, over the mug
    bool mug;
    bool pours;
};

std::ostream& operator<<(std::ostream& out, const Lean& l) {
    return out << l.degrees << " degrees" << (l.mug ? " over the mug" : " without the mug");
}

class KettleLean : public Kitchen, public ::testing::WithParamInterface<Lean> {};

// The kettle leans half a degree for each unit it is dragged to the left; it is held
// there until it has caught up with the pointer.
TEST_P(KettleLean, PoursOnlyPastFortyDegrees) {
    const Lean& l = GetParam();
    setIf(l.mug, "mug_placed");
    show(kKitchen);
    Clip& kettle = part(kKettle, "binnen");
    Clip& water = *kettle.child("water");
    // The grip point is the middle of the kettle while it still stands upright, so it is worked
    // out before the drag tilts it.
    const platform::Rect box = kettle.bounds();
    const platform::Point from{box.x + box.width / 2, box.y + box.height / 2};
    // Dividing by half a degree per unit turns the lean into a distance: -45 / 0.5 is -90, so the
    // pointer moves 90 units to the left.
    const platform::Point to{from.x + l.degrees / 0.5, from.y};
    game.send(platform::InputEvent::Type::PointerDown, from);
    ASSERT_TRUE(engine->drag.dragging()) << "the kettle is picked up";
    game.send(platform::InputEvent::Type::PointerMove, to);
    game.wait(1.5);
    // The half degree of tolerance cannot carry a row over the limit, as the nearest rows, -35 and
    // -45, are five degrees away from it.
    EXPECT_NEAR(kettle.rotation, l.degrees, 0.5);
    EXPECT_EQ(water.alpha > 0, l.pours) << "the stream";
    EXPECT_EQ(played("WarmWater_Pour"), l.pours);
    // Pouring and filling are separate results: at -45 without the mug the water runs and is
    // heard, yet tea_in_mug stays unset.
    EXPECT_EQ(engine->getStatus("tea_in_mug") != 0, l.pours && l.mug);
    game.send(platform::InputEvent::Type::PointerUp, to);
    game.wait(1);
    EXPECT_NEAR(kettle.rotation, 0, 1e-6) << "let go, it stands up again";
    EXPECT_DOUBLE_EQ(water.alpha, 0);
}

INSTANTIATE_TEST_SUITE_P(Threshold, KettleLean,
                         ::testing::Values(Lean{-20, true, false}, Lean{-35, true, false},
                                           Lean{-45, true, true}, Lean{-60, true, true},
                                           Lean{-45, false, true}));

} // namespace
