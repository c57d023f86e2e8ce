// One check for the move of the route rows into the units: the tables joined from the
// units' declarations hold every row of the tables as they were written before, once, and
// wherever two rows can take the same tap, set-up or frame they come in the same order.
#include "engine/wereld1Routes.h"

#include <gtest/gtest.h>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::routes::old {
// The old tables keep the names of the joined ones, so a namespace of their own lets a test set
// old::tapRows() beside tapRows(). The spans only view the rows and do not own them.
std::span<const TapRow> tapRows();
std::span<const ObjectRow> setUpRows();
std::span<const ObjectRow> updateRows(int group);
std::span<const TextRow> textRows();
} // namespace engine::routes::old

namespace {

using namespace engine::routes;

// Tries the positions one by one through matchesPosition instead of comparing a with b, so two
// different values that cover a common view also meet. Positions above 200 are not tried, so the
// bound must cover the highest one in use.
bool positionsMeet(int a, int b) {
    for (int p = 1; p <= 200; ++p)
        if (matchesPosition(a, p) && matchesPosition(b, p)) return true;
    return false;
}
bool objectsMeet(int a, int b) {
    return a == kAnyObject || b == kAnyObject || a == b;
}
// Only a first-frame row and a later-frame row exclude each other; any other pair, equal values
// included, can apply at the same moment.
bool whensMeet(When a, When b) {
    return !((a == When::firstFrame && b == When::laterFrame) ||
             (a == When::laterFrame && b == When::firstFrame));
}

// Decides what counts as the same row. A field added to TapRow or its action must be added here
// too, or a difference in it goes unnoticed.
bool same(const TapRow& a, const TapRow& b) {
    return a.position == b.position && a.object == b.object && a.taps == b.taps &&
           a.when == b.when && a.action.kind == b.action.kind &&
           a.action.handler == b.action.handler && a.action.objectOnly == b.action.objectOnly &&
           a.action.target == b.action.target && a.action.name == b.action.name;
}
bool same(const ObjectRow& a, const ObjectRow& b) {
    return a.position == b.position && a.object == b.object && a.handler == b.handler &&
           a.name == b.name;
}
// The taps field is left out, so two rows that differ only there still count as meeting and must
// keep their order.
bool meet(const TapRow& a, const TapRow& b) {
    return positionsMeet(a.position, b.position) && objectsMeet(a.object, b.object) &&
           whensMeet(a.when, b.when);
}
bool meet(const ObjectRow& a, const ObjectRow& b) {
    return positionsMeet(a.position, b.position) && objectsMeet(a.object, b.object);
}

// Where each old row stands in the joined table; every old row is there exactly once.
template <class Row, class Joined>
std::vector<std::size_t> placesOf(std::span<const Row> old, const Joined& joined) {
    // Copied so that rows can be reached by index; the joined table then needs to offer no more
    // than begin and end.
    const std::vector<Row> built(joined.begin(), joined.end());
    // Together with the single match asked of each old row below, equal sizes leave no room for an
    // added row, as long as the old rows all differ.
    EXPECT_EQ(built.size(), old.size());
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < old.size(); ++i) {
        // Starts one past the last index, so a row that is not found gets a place behind all the
        // others, and the count of 0 reports it.
        std::size_t found = built.size(), count = 0;
        for (std::size_t j = 0; j < built.size(); ++j)
            if (same(old[i], built[j])) {
                found = j;
                ++count;
            }
        EXPECT_EQ(count, 1u) << "old row " << i + 1 << " (" << old[i].position << ", "
                             << old[i].object << ")";
        // Added even after a failed check, so that places[i] keeps belonging to old[i].
        places.push_back(found);
    }
    return places;
}

// Compares order only for pairs that can meet. If old rows 1 and 2 meet, places 5 and 9 pass and 9
// and 5 fail; two rows that never meet may change places freely.
template <class Row, class Joined>
void expectSameDecisions(std::span<const Row> old, const Joined& joined) {
    const std::vector<std::size_t> places = placesOf(old, joined);
    for (std::size_t i = 0; i < old.size(); ++i)
        for (std::size_t j = i + 1; j < old.size(); ++j)
            if (meet(old[i], old[j])) {
                // Strictly less, so two old rows that were matched to one and the same joined row
                // fail as well.
                EXPECT_LT(places[i], places[j]) << "old rows " << i + 1 << " and " << j + 1;
            }
}

TEST(RoutesAsBefore, TheTapTableDecidesAsBefore) {
    expectSameDecisions(old::tapRows(), tapRows());
}

TEST(RoutesAsBefore, TheSetUpTableDecidesAsBefore) {
    expectSameDecisions(old::setUpRows(), setUpRows());
}

TEST(RoutesAsBefore, ThePerFrameGroupsDecideAsBefore) {
    // Each group is compared by itself; the order between a row of group 1 and one of group 2 is
    // not looked at.
    for (int group = 1; group <= 2; ++group)
        expectSameDecisions(old::updateRows(group), updateRows(group));
}

TEST(RoutesAsBefore, TheTextTableIsAsBefore) {
    // Both iterators must come from the same lasting table, since textRows() is called twice here.
    const std::vector<TextRow> built(textRows().begin(), textRows().end());
    // Stops the test on a difference, because the loop uses the same index in both tables. Here
    // the order must match row for row, whether rows meet or not.
    ASSERT_EQ(built.size(), old::textRows().size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(built[i].position, old::textRows()[i].position);
        EXPECT_EQ(built[i].object, old::textRows()[i].object);
        EXPECT_EQ(built[i].typed, old::textRows()[i].typed);
        EXPECT_EQ(built[i].erased, old::textRows()[i].erased);
    }
}

} // namespace

namespace {

// The podium's two tables as they were: the tap's order with the view each miniature
// leads to, and the set-up's order (0: a step of its own).
struct OldLead {
    std::string_view child;
    int position;
};
constexpr OldLead kOldLeads[] = {
    {"balloons", 11},  {"cards", 12},     {"hats", 16},   {"flowers", 18}, {"tellen", 22},
    {"tijger", 24},    {"boxes", 26},     {"swords", 28}, {"deur", 30},    {"spullen", 35},
    {"crash", 33},     {"gooier", 40},    {"lampen", 42}, {"dieren", 44},  {"pheasant", 47},
    {"duif", 31},      {"wisselaar", 34}, {"pigeon", 37}, {"gat", 29},     {"spiegel", 48},
    {"watertank", 36}, {"letters", 0},
};
// Of the children in the table above only deur has no entry here. Each position other than 0
// equals the child's lead there, as with hats, 16 in both.
constexpr OldLead kOldPreparations[] = {
    {"balloons", 11},  {"hats", 16},    {"flowers", 0},    {"tellen", 22}, {"spullen", 0},
    {"letters", 0},    {"gooier", 40},  {"dieren", 44},    {"crash", 33},  {"swords", 28},
    {"watertank", 36}, {"duif", 31},    {"wisselaar", 34}, {"pigeon", 37}, {"gat", 29},
    {"boxes", 26},     {"spiegel", 48}, {"cards", 12},     {"tijger", 24}, {"pheasant", 47},
    {"lampen", 42},
};

TEST(RoutesAsBefore, TheMiniaturesLeadAndArePreparedAsBefore) {
    std::vector<MiniatureRow> built(miniatureRows().begin(), miniatureRows().end());
    // With the one match asked of each old child below, this rules out a miniature that the old
    // table did not have.
    ASSERT_EQ(built.size(), std::size(kOldLeads));
    for (const OldLead& lead : kOldLeads) {
        int found = 0;
        for (const MiniatureRow& row : built)
            if (row.child == lead.child) {
                ++found;
                EXPECT_EQ(row.lead, lead.position) << lead.child;
            }
        EXPECT_EQ(found, 1) << lead.child;
    }
    for (const MiniatureRow& row : built) {
        // Stays null for a child that had no preparation, which is a different case from position
        // 0.
        const OldLead* prepared = nullptr;
        for (const OldLead& p : kOldPreparations)
            if (p.child == row.child) prepared = &p;
        // Three outcomes: deur is not listed and expects none; flowers has 0 and expects a step of
        // its own, though it leads to 18; hats has 16 and expects the set-up of the view it leads
        // to.
        if (!prepared) {
            EXPECT_EQ(row.preparation, MiniatureRow::Preparation::none) << row.child;
        } else if (prepared->position == 0) {
            EXPECT_EQ(row.preparation, MiniatureRow::Preparation::own) << row.child;
            EXPECT_TRUE(row.prepare) << row.child;
        } else {
            EXPECT_EQ(row.preparation, MiniatureRow::Preparation::leadsSetUp) << row.child;
            // In this case the row's lead also names the view to prepare, so it has to equal the
            // old preparation's position.
            EXPECT_EQ(row.lead, prepared->position) << row.child;
        }
    }
}

TEST(RoutesAsBefore, AFreshPerformanceClearsTheSameStatuses) {
    // Brackets mark a status that is reset as an array, so it cannot pass for a plain value of the
    // same name.
    std::set<std::string> old = {"bimlow_shows_cards", "boxes_win",        "tijger_win",
                                 "spullen_step",       "swords_win",       "pheasant_win",
                                 "mammoth_end",        "bimlow_in_water",  "bimlow_out_water",
                                 "sleutels_water",     "spiegel_end",      "spiegel_started",
                                 "spiegel_step",       "spiegel_selected", "wisselaar_win",
                                 "pigeon_sing",        "pigeon_fat",       "pigeon_win",
                                 "pigeon_nummer",      "bimlow_gat",       "win",
                                 "lampen_win",         "tellen_frame",     "tellen_stap",
                                 "balloon_frame",      "card_step",        "dieren_step",
                                 "dieren_beurten",     "wisselaar_lijf",   "wisselaar_benen",
                                 "wisselaar_hoofd",    "wisselaar_arm1",   "wisselaar_arm2",
                                 "[pigeon_notes]"};
    for (int n = 1; n <= 4; ++n)
        old.insert("wisselaar_lamp" + std::to_string(n));
    for (int n = 2; n <= 6; ++n)
        old.insert("hat_fallen" + std::to_string(n));
    for (int n = 1; n <= 3; ++n)
        old.insert("ketting" + std::to_string(n));
    // Listed singly because the numbers have gaps: a run from 11 to 33 would also bring in
    // lamp_on14 to lamp_on20.
    for (int lamp : {11, 12, 13, 21, 22, 23, 31, 32, 33})
        old.insert("lamp_on" + std::to_string(lamp));
    // A set, so neither the order of the resets nor a key named twice matters, only which keys are
    // cleared.
    std::set<std::string> built;
    for (const StatusReset& reset : statusResets()) {
        const std::string key(reset.key);
        if (reset.kind == StatusReset::Kind::value) built.insert(key);
        if (reset.kind == StatusReset::Kind::array) built.insert("[" + key + "]");
        // Both ends are included: the key ketting with first 1 and last 3 gives ketting1, ketting2
        // and ketting3.
        if (reset.kind == StatusReset::Kind::numbered)
            for (int n = reset.first; n <= reset.last; ++n)
                built.insert(key + std::to_string(n));
    }
    // Fails both for a status no longer cleared and for one newly cleared.
    EXPECT_EQ(built, old);
}

} // namespace
