// The closed inventory panel twitches when an item goes into a column it hides: from the
// seventh slot on, not for the sixth, and never while the panel is open.
#include "inventory_fixture.h"

#include <ostream>

using namespace inventory_test;

namespace {

constexpr double kNudge = 10; // how far the panel twitches out, in stage units

struct Nudge {
    int slot; // the slot the new item goes into
    bool open;
    bool nudges;
};

std::ostream& operator<<(std::ostream& out, const Nudge& n) {
    return out << "slot " << n.slot << (n.open ? ", the panel open" : ", the panel closed");
}

class InventoryNudge : public Room, public ::testing::WithParamInterface<Nudge> {};

TEST_P(InventoryNudge, OnlyForAHiddenColumnOfTheClosedPanel) {
    const Nudge& n = GetParam();
    for (int item = 40; item < 40 + n.slot - 1; ++item)
        engine().setInventory(item);
    if (n.open) {
        tap(inventory().tab()->localToGlobal({0, 0}));
        ASSERT_TRUE(inventory().isOpen());
    }
    game.wait(1);
    const double before = inventory().clip()->x;
    engine().setInventory(80);
    ASSERT_EQ(inventory().itemIn(n.slot), 80);
    game.wait(0.2); // the twitch's way out
    EXPECT_NEAR(inventory().clip()->x, n.nudges ? before - kNudge : before, 0.5);
    game.wait(0.25);
    EXPECT_NEAR(inventory().clip()->x, before, 1e-9) << "and back";
}

INSTANTIATE_TEST_SUITE_P(BothSides, InventoryNudge,
                         ::testing::Values(Nudge{1, false, false}, Nudge{6, false, false},
                                           Nudge{7, false, true}, Nudge{12, false, true},
                                           Nudge{13, false, true}, Nudge{8, true, false}));

} // namespace
