// The hat maze on its shipped art: which hats take the dove in, across the half turn of
// the angles, and what a wrong hat or a partner hat does with it.
#include "show_fixture.h"
#include "world/stage/HatMaze.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <string>

using show_test::Show;

namespace {

class HatMaze : public Show {
protected:
    void SetUp() override {
        engine().makeStatus("bimlow_level", 10);
        room.show(31);
    }
    platform::Clip& hat(int n) { return *part("h" + std::to_string(n)); }
    platform::Clip& dove() { return *part("duif"); }
    // The dove set flying at the hat from 60 away, along `heading`.
    void flyAt(int n, double heading) {
        const double r = heading * std::numbers::pi / 180;
        dove().x = hat(n).x - 60 * std::cos(r);
        dove().y = hat(n).y - 60 * std::sin(r);
        dove().rotation = heading;
        dove().visible = true;
    }
    bool feathers() { return part("veer0") != nullptr; }
};

TEST_F(HatMaze, TheDoveGoesInOnlyThroughTheOpening) {
    struct Case {
        const char* what;
        int hat;
        double rotation; // of the hat; its opening faces rotation - 90
        double heading;  // of the dove
        bool goesIn;
    } cases[] = {
        {"straight into the opening", 5, 0, 90, true},
        {"14 degrees off", 5, 0, 104, true},
        {"15 degrees off", 5, 0, 105, false},
        {"into the back of the hat", 5, 180, 90, false},
        {"either side of the half turn", 3, 175, -85, true},
        {"either side of zero", 7, -5, 95, true},
        {"a hat turned past a full turn", 1, 350, 80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        room.show(31);
        hat(c.hat).rotation = c.rotation;
        flyAt(c.hat, c.heading);
        room.game.wait(0.45);
        if (c.goesIn) {
            const platform::Clip& partner = hat(c.hat + 1);
            EXPECT_TRUE(dove().visible);
            EXPECT_DOUBLE_EQ(dove().scaleX, 1);
            EXPECT_NEAR(std::abs(dove().x - partner.x) + std::abs(dove().y - partner.y), 0, 40)
                << "out of the partner hat h" << c.hat + 1;
            EXPECT_DOUBLE_EQ(dove().rotation, partner.rotation - 90);
            EXPECT_FALSE(feathers());
        } else {
            EXPECT_TRUE(feathers());
            EXPECT_FALSE(dove().visible);
        }
    }
}

TEST_F(HatMaze, APartnerHatTakesTheDoveBackWithoutFeathers) {
    hat(4).rotation = 0;
    flyAt(4, 90);
    room.game.wait(0.45);
    EXPECT_FALSE(dove().visible);
    EXPECT_FALSE(feathers());
    EXPECT_DOUBLE_EQ(dove().x, hat(0).x);
    EXPECT_DOUBLE_EQ(dove().y, hat(0).y);
    tap("h0");
    EXPECT_TRUE(dove().visible) << "the dove starts again from the start hat";
    EXPECT_DOUBLE_EQ(dove().rotation, hat(0).rotation - 90);
}

TEST_F(HatMaze, AHatLetGoOverTheStartHatOnlySettles) {
    // A press on a hat and a release over the start hat only turn the hat.
    platform::Clip& held = hat(2);
    room.press(*spotOn(held));
    room.game.steps(10);
    EXPECT_EQ(unit<engine::stage::HatMaze>().heldHat(), &held);
    room.release(*spotOn(hat(0)));
    room.game.wait(0.4);
    EXPECT_EQ(unit<engine::stage::HatMaze>().heldHat(), nullptr);
    EXPECT_FALSE(dove().visible);
    EXPECT_DOUBLE_EQ(std::fmod(held.rotation, 22.5), 0);
    room.game.steps(10);
    const double settled = held.rotation;
    room.game.steps(10);
    EXPECT_DOUBLE_EQ(held.rotation, settled) << "the hat stops turning once let go";
}

} // namespace
