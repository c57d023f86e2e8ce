// The tables joined from the units' declarations: each unit is registered once, rows that
// could take the same object in the same view never come from two units (so the order of
// registration decides nothing but that a view's own row comes before a row for every
// view), and every miniature of the podium leads to a view that takes it.
#include "engine/wereld1Routes.h"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace {

using namespace engine::routes;

bool positionsMeet(int a, int b) {
    if (a == kAnyPosition || b == kAnyPosition) return true;
    const auto wall = [](int p) { return p >= 1 && p <= 4; };
    if (a == kWalls) return b == kWalls || wall(b);
    if (b == kWalls) return wall(a);
    return a == b;
}
bool objectsMeet(int a, int b) {
    return a == kAnyObject || b == kAnyObject || a == b;
}
bool framesMeet(When a, When b) {
    return !((a == When::firstFrame && b == When::laterFrame) ||
             (a == When::laterFrame && b == When::firstFrame));
}

// Each pair of rows of two units that could take the same object: only a view's own row
// before a row for every view.
template <class Row, class Meet>
void expectNoRowsMeetAcrossUnits(std::span<const Row> UnitDeclaration::*part, Meet meet) {
    for (std::size_t u = 0; u < units().size(); ++u)
        for (std::size_t v = u + 1; v < units().size(); ++v)
            for (const Row& a : units()[u].declaration().*part)
                for (const Row& b : units()[v].declaration().*part) {
                    if (!meet(a, b)) continue;
                    const bool viewFirst = a.position > 0 && b.position == kAnyPosition;
                    EXPECT_TRUE(viewFirst)
                        << units()[u].name << " and " << units()[v].name << " both take object "
                        << a.object << " at " << a.position << " / " << b.position;
                }
}

TEST(UnitRegistry, EachUnitIsRegisteredOnce) {
    std::set<std::string_view> names;
    for (const RegisteredUnit& unit : units())
        EXPECT_TRUE(names.insert(unit.name).second) << unit.name;
}

TEST(UnitRegistry, NoTwoUnitsTakeTheSameTap) {
    expectNoRowsMeetAcrossUnits<TapRow>(
        &UnitDeclaration::taps, [](const TapRow& a, const TapRow& b) {
            return positionsMeet(a.position, b.position) && objectsMeet(a.object, b.object) &&
                   framesMeet(a.when, b.when);
        });
}

TEST(UnitRegistry, NoTwoUnitsSetUpTheSameObject) {
    const auto meet = [](const ObjectRow& a, const ObjectRow& b) {
        return positionsMeet(a.position, b.position) && objectsMeet(a.object, b.object);
    };
    expectNoRowsMeetAcrossUnits<ObjectRow>(&UnitDeclaration::setUp, meet);
    expectNoRowsMeetAcrossUnits<ObjectRow>(&UnitDeclaration::everyFrame, meet);
    expectNoRowsMeetAcrossUnits<ObjectRow>(&UnitDeclaration::everyFrameAfter, meet);
}

// A miniature leads to a view whose object 1 takes taps, and one set up by its lead's
// set-up has a row there.
TEST(UnitRegistry, EveryMiniatureLeadsToAViewThatTakesIt) {
    std::set<std::string_view> children;
    for (const MiniatureRow& miniature : miniatureRows()) {
        EXPECT_TRUE(children.insert(miniature.child).second) << miniature.child << " twice";
        if (miniature.preparation == MiniatureRow::Preparation::own) {
            EXPECT_TRUE(miniature.prepare) << miniature.child;
        }
        if (miniature.lead == 0) continue;
        bool tapped = false;
        for (const TapRow& row : tapRows())
            tapped = tapped || (row.position == miniature.lead && matchesObject(row.object, 1));
        EXPECT_TRUE(tapped) << miniature.child << " leads to view " << miniature.lead
                            << ", which takes no tap";
        if (miniature.preparation != MiniatureRow::Preparation::leadsSetUp) continue;
        bool setUp = false;
        for (const ObjectRow& row : setUpRows())
            setUp = setUp || (row.position == miniature.lead && matchesObject(row.object, 1));
        EXPECT_TRUE(setUp) << miniature.child << ": view " << miniature.lead
                           << " has no set-up row for its object 1";
    }
}

} // namespace
