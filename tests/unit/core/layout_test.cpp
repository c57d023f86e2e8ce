// Screen layout: edge overlays in the true corners of the visible screen, and the
// correction that keeps overlays from growing with the screen.
#include "core/ScreenHandler.h"
#include "platform/Clip.h"
#include "platform/Trace.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using core::ScreenHandler;
using core::ScreenInfo;
using platform::Clip;

namespace {

// Checks where ScreenHandler puts an edge overlay and how far it shrinks it, against results
// worked out by hand. The sample screens feed two tables: one runs through setPlace, which moves
// and scales an item, the other through setSize, which may only scale. Positions are in units of
// an 800 x 480 design area, so a negative coordinate lies left of it or above it. In the notes
// below, r is the fit ratio, the smaller of width / 800 and height / 480, and v is r after its
// cap. The last tests call cap and fitRatio directly and cover a missing item and a screen of size
// 0.
constexpr int kDesktop = 0, kAndroid = 1, kIos = 2;
// The tables give expected values to three decimals, so rounding alone can put them off by 0.0005;
// the tolerance has to stay above that.
constexpr double kTol = 1e-3;
// Where a test item starts, so axes an anchor leaves alone can be told apart.
constexpr double kStartX = 123, kStartY = 45;

// Sizes go in as given, also for a device held upright, so swapping width and height is left to
// ScreenHandler.
ScreenInfo screen(double width, double height, int platformId, bool fullScreen) {
    ScreenInfo info;
    info.fullWidth = width;
    info.fullHeight = height;
    info.platform = platformId;
    info.fullScreen = fullScreen;
    return info;
}

// One row for setPlace: the inputs, then the position and scale the item must end with. An axis
// the anchor leaves alone expects kStartX or kStartY.
struct PlaceCase {
    const char* what;
    ScreenInfo info;
    std::string place;
    // The correction sets how much of v the scale takes back: scale = 1 / (1 + correction * (v -
    // 1)). With v 2.2, a correction of 0.2 gives 1 / 1.24, 1 gives 1 / 2.2, and 0 leaves the scale
    // at 1.
    double correction, margin;
    double x, y, scale;
};

// GoogleTest prints a failing parameter through this operator; without it the row would show as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const PlaceCase& c) {
    return os << c.what;
}

// Desktop 1920x1080 full screen: r 2.25, v capped at 2.2, 26.67 units of world beside the
// design area, margin 30 / 2.2 = 13.64 units.
const ScreenInfo kDesktopFull = screen(1920, 1080, kDesktop, true);
// Same size as kDesktopFull, but rows with it expect the edges of the design area itself and scale
// 1: up_right with margin 30 gives x = 800 - 30 = 770.
const ScreenInfo kDesktopWindow = screen(1920, 1080, kDesktop, false);
// Desktop 1920x1200 full screen: r 2.4, v 2.2, 10 units of world above and below.
const ScreenInfo kDesktopTall = screen(1920, 1200, kDesktop, true);
// Android 1600x900: r 1.875, v 1, 26.67 units beside; phones use the edges even in a window.
const ScreenInfo kPhone = screen(1600, 900, kAndroid, false);
// Measured as 1600 x 900 after the swap, so it must give the same result as kPhone.
const ScreenInfo kPhoneUpright = screen(900, 1600, kAndroid, false);
const ScreenInfo kPhoneWide = screen(2400, 1080, kAndroid, false); // 133.33 units beside
// iPad 2048x1536: no wider than the stage's shape, so v may reach 1.3; 60 units above/below.
const ScreenInfo kIpad = screen(2048, 1536, kIos, true);
// 1536 / 2048 and 2048 / 1536 are both below 800 / 480 = 1.667, so the cap is 1.3 whichever way
// the sizes are read.
const ScreenInfo kIpadUpright = screen(1536, 2048, kIos, true);
const ScreenInfo kIpadSmall = screen(1024, 768, kIos, true); // r 1.28, below the cap
// iPhone 2532x1170: wider than the stage's shape, so the phone cap of 1 holds; r 2.4375,
// 119.38 units beside.
const ScreenInfo kIphone = screen(2532, 1170, kIos, true);
// Held upright the unswapped sizes pass the narrow-screen test, so the 1.3 cap applies.
const ScreenInfo kIphoneUpright = screen(1170, 2532, kIos, true);

// An edge position is the design edge moved out by the extra world, then back in by margin / v.
// Desktop full up_right: x = 800 + 26.667 - 13.636 = 813.030. Desktop tall up: y = -10 + 13.636 =
// 3.636. The iPhone held upright mixes swapped geometry with the 1.3 cap: 800 + 119.385 - 23.077 =
// 896.308. The correction plays no part in the position. The rows copy the screens, so those must
// be defined above this table.
const std::vector<PlaceCase> kPlaceCases = {
    {"phone up_right", kPhone, "up_right", 1, 30, 796.667, 30, 1},
    {"phone held upright is swapped first", kPhoneUpright, "up_right", 1, 30, 796.667, 30, 1},
    {"phone down", kPhone, "down", 1, 30, kStartX, 450, 1},
    {"phone right", kPhone, "right", 1, 30, 796.667, kStartY, 1},
    {"wide phone up_left", kPhoneWide, "up_left", 1, 30, -103.333, 30, 1},
    {"desktop full up_right", kDesktopFull, "up_right", 1, 30, 813.030, 13.636, 1 / 2.2},
    {"desktop full up_right, correction 0.2", kDesktopFull, "up_right", 0.2, 30, 813.030, 13.636,
     1 / 1.24},
    {"desktop full up_right, correction 0", kDesktopFull, "up_right", 0, 30, 813.030, 13.636, 1},
    {"desktop full middle only scales", kDesktopFull, "middle", 1, 30, kStartX, kStartY, 1 / 2.2},
    {"desktop full empty anchor only scales", kDesktopFull, "", 1, 30, kStartX, kStartY, 1 / 2.2},
    {"desktop tall down_left", kDesktopTall, "down_left", 1, 30, 13.636, 476.364, 1 / 2.2},
    {"desktop tall up", kDesktopTall, "up", 1, 30, kStartX, 3.636, 1 / 2.2},
    {"desktop tall margin 10", kDesktopTall, "up_left", 1, 10, 4.545, -5.455, 1 / 2.2},
    {"window up_right", kDesktopWindow, "up_right", 1, 30, 770, 30, 1},
    {"window up_left", kDesktopWindow, "up_left", 1, 30, 30, 30, 1},
    {"window down_left", kDesktopWindow, "down_left", 1, 30, 30, 450, 1},
    {"window down", kDesktopWindow, "down", 1, 30, kStartX, 450, 1},
    {"window up", kDesktopWindow, "up", 1, 30, kStartX, 30, 1},
    {"window right", kDesktopWindow, "right", 1, 30, 770, kStartY, 1},
    {"window margin is in design units", kDesktopWindow, "up_right", 1, 10, 790, 10, 1},
    {"window middle keeps scale 1", kDesktopWindow, "mid", 0.5, 30, kStartX, kStartY, 1},
    {"ipad gets the narrow-screen cap", kIpad, "up_right", 1, 30, 776.923, -36.923, 1 / 1.3},
    {"ipad upright", kIpadUpright, "up_right", 1, 30, 776.923, -36.923, 1 / 1.3},
    {"small ipad keeps its ratio", kIpadSmall, "middle", 1, 30, kStartX, kStartY, 1 / 1.28},
    {"iphone gets the phone cap", kIphone, "up_right", 1, 30, 889.385, 30, 1},
    {"iphone upright tests the unswapped sizes", kIphoneUpright, "up_right", 1, 30, 896.308, 23.077,
     1 / 1.3},
};

class ScreenHandlerPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(ScreenHandlerPlace, MovesAndScalesTheItem) {
    const PlaceCase& c = GetParam();
    auto item = Clip::make("overlay");
    item->x = kStartX;
    item->y = kStartY;
    ScreenHandler::setPlace(c.info, item.get(), c.place, c.correction, c.margin);
    EXPECT_NEAR(item->x, c.x, kTol);
    EXPECT_NEAR(item->y, c.y, kTol);
    // Both axes are held to one value, since an overlay must shrink without being distorted.
    EXPECT_NEAR(item->scaleX, c.scale, kTol);
    EXPECT_NEAR(item->scaleY, c.scale, kTol);
}

INSTANTIATE_TEST_SUITE_P(Layout, ScreenHandlerPlace, testing::ValuesIn(kPlaceCases));

struct SizeCase {
    const char* what;
    ScreenInfo info;
    double correction;
    double scale;
};

std::ostream& operator<<(std::ostream& os, const SizeCase& c) {
    return os << c.what;
}

const std::vector<SizeCase> kSizeCases = {
    {"desktop full is capped at 1.9", kDesktopFull, 1, 1 / 1.9},
    {"desktop full, correction 0.5", kDesktopFull, 0.5, 1 / 1.45},
    {"small desktop keeps its ratio", screen(1024, 600, kDesktop, true), 1, 1 / 1.25},
    {"desktop upright is not swapped", screen(1080, 1920, kDesktop, true), 1, 1 / 1.35},
    {"desktop window", kDesktopWindow, 1, 1},
    {"ipad is capped at 1.2", kIpad, 1, 1 / 1.2},
    {"iphone gets the phone cap", kIphone, 1, 1},
    {"android gets the phone cap", screen(1600, 900, kAndroid, true), 1, 1},
    {"ipad outside full screen", screen(2048, 1536, kIos, false), 1, 1},
};

class ScreenHandlerSize : public testing::TestWithParam<SizeCase> {};

TEST_P(ScreenHandlerSize, ScalesTheItemOnly) {
    const SizeCase& c = GetParam();
    auto item = Clip::make("cursor");
    item->x = kStartX;
    item->y = kStartY;
    ScreenHandler::setSize(c.info, *item, c.correction);
    EXPECT_NEAR(item->scaleX, c.scale, kTol);
    EXPECT_NEAR(item->scaleY, c.scale, kTol);
    // Compared exactly, because setSize must leave the position alone rather than compute it
    // again.
    EXPECT_EQ(item->x, kStartX);
    EXPECT_EQ(item->y, kStartY);
}

INSTANTIATE_TEST_SUITE_P(Layout, ScreenHandlerSize, testing::ValuesIn(kSizeCases));

TEST(ScreenHandlerTest, CapsDependOnUse) {
    using Use = ScreenHandler::Use;
    // A ratio of 3 is above the caps tested here, so the cap itself comes back.
    EXPECT_DOUBLE_EQ(ScreenHandler::cap(kDesktopFull, Use::Size, 3), 1.9);
    EXPECT_DOUBLE_EQ(ScreenHandler::cap(kDesktopFull, Use::Place, 3), 2.2);
    EXPECT_DOUBLE_EQ(ScreenHandler::cap(kIpad, Use::Size, 3), 1.2);
    EXPECT_DOUBLE_EQ(ScreenHandler::cap(kIpad, Use::Place, 3), 1.3);
    EXPECT_DOUBLE_EQ(ScreenHandler::cap(kIphone, Use::Place, 3), 1);
    // A ratio below the cap passes unchanged: min(0.75, 1) = 0.75.
    EXPECT_DOUBLE_EQ(ScreenHandler::cap(kPhone, Use::Place, 0.75), 0.75);
}

TEST(ScreenHandlerTest, FitRatioTakesTheTighterAxis) {
    // Height is the limit here, min(2, 1.875); in the next line it is width, min(2.4, 2.5).
    EXPECT_DOUBLE_EQ(ScreenHandler::fitRatio(1600, 900, 800, 480), 1.875);
    EXPECT_DOUBLE_EQ(ScreenHandler::fitRatio(1920, 1200, 800, 480), 2.4);
}

// A caller whose overlay is missing may pass none: the call returns without a word.
TEST(ScreenHandlerTest, NoItemIsIgnored) {
    // The trace outlives a single test, so earlier lines must go before it is compared with an
    // empty list.
    platform::clearTrace();
    ScreenHandler::setPlace(kDesktopFull, nullptr, "up_right");
    ScreenHandler::setPlace(kPhone, nullptr);
    ScreenHandler::setPlace(screen(0, 0, kAndroid, true), nullptr, "up_right");
    EXPECT_EQ(platform::traceLines(), std::vector<std::string>{})
        << "not even a screen without a size is looked at";
}

TEST(ScreenHandlerTest, ScreenWithoutSizeStaysOnTheDesignArea) {
    platform::clearTrace();
    auto item = Clip::make("overlay");
    ScreenHandler::setPlace(screen(0, 0, kAndroid, true), item.get(), "up_right");
    // With no extra world and v 1, the default margin gives x = 800 - 30 = 770 and y = 30.
    EXPECT_DOUBLE_EQ(item->x, 770);
    EXPECT_DOUBLE_EQ(item->y, 30);
    EXPECT_DOUBLE_EQ(item->scaleX, 1);
    ScreenHandler::setSize(screen(0, 0, kDesktop, true), *item);
    EXPECT_DOUBLE_EQ(item->scaleX, 1);
    EXPECT_FALSE(platform::traceLines().empty());
}

} // namespace
