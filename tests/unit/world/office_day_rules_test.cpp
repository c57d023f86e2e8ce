// The office day's phase rules as tables of their preconditions: the guests knock once
// the rubbish is in the bin and both garlands hang, the cake's cart knocks between its
// order and its coming in, the bin's last piece of rubbish finishes the cleaning, the
// plant falls at the fourth pull, and the staff's lines of the day follow the phase.
#include "office_fixture.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

using namespace office_test;

namespace {

constexpr int kEntranceWall = 4; // the wall with the entrance door, object 59
constexpr int kDoor = 59;
constexpr int kBinView = 53;
constexpr int kPlantView = 92;
constexpr int kIlvanaView = 63;
constexpr int kSelwykView = 65;
constexpr int kPervinView = 58;

class OfficeDay : public Office {
protected:
    void setAll(const std::vector<std::string>& keys) {
        for (const std::string& key : keys)
            engine->makeStatus(key);
    }
};

template <class Case>
class DayTable : public OfficeDay, public ::testing::WithParamInterface<Case> {};

// --- the guests at the door ---

struct Guests {
    const char* what;
    std::vector<std::string> keys;
    bool come;
};

std::ostream& operator<<(std::ostream& out, const Guests& g) {
    return out << g.what;
}

using GuestsKnock = DayTable<Guests>;

TEST_P(GuestsKnock, OnlyOnceTheOfficeIsCleanAndBothGarlandsHang) {
    const Guests& g = GetParam();
    setAll(g.keys);
    show(kEntranceWall);
    EXPECT_EQ(engine->getStatus("people_arrive") != 0, g.come);
    EXPECT_EQ(part(kDoor, "people").visible, g.come);
    EXPECT_EQ(played("Knock_Door2"), g.come);
}

INSTANTIATE_TEST_SUITE_P(
    Preconditions, GuestsKnock,
    ::testing::Values(Guests{"nothing done", {}, false},
                      Guests{"no rubbish in the bin", {"vlaggen1", "vlaggen2"}, false},
                      Guests{"no first garland", {"all_vuilnis", "vlaggen2"}, false},
                      Guests{"no second garland", {"all_vuilnis", "vlaggen1"}, false},
                      Guests{
                          "clean and decorated", {"all_vuilnis", "vlaggen1", "vlaggen2"}, true}));

TEST_F(OfficeDay, GuestsWhoAllCameInKnockNoMore) {
    setAll({"all_vuilnis", "vlaggen1", "vlaggen2", "all_people"});
    show(kEntranceWall);
    EXPECT_NE(engine->getStatus("people_arrive"), 0);
    EXPECT_FALSE(part(kDoor, "people").visible);
    EXPECT_FALSE(played("Knock_Door2"));
}

// --- the cake at the door ---

struct Cake {
    const char* what;
    std::vector<std::string> keys;
    bool knocks;
};

std::ostream& operator<<(std::ostream& out, const Cake& c) {
    return out << c.what;
}

using CakeKnocks = DayTable<Cake>;

TEST_P(CakeKnocks, BetweenItsOrderAndItsComingIn) {
    const Cake& c = GetParam();
    setAll(c.keys);
    show(kEntranceWall);
    EXPECT_EQ(part(kDoor, "taart").visible, c.knocks);
    EXPECT_EQ(played("Knock_Door1"), c.knocks);
}

INSTANTIATE_TEST_SUITE_P(
    Preconditions, CakeKnocks,
    ::testing::Values(Cake{"not ordered", {}, false}, Cake{"ordered", {"taart_ordered"}, true},
                      Cake{"in the office", {"taart_ordered", "taart_in_room"}, false}));

// --- the rubbish in the bin ---

constexpr int kRubbish[] = {8, 9, 11, 34};

struct Rubbish {
    int dropped;
    int missing; // a piece of rubbish still out of the bin, 0 none
};

std::ostream& operator<<(std::ostream& out, const Rubbish& r) {
    out << "item " << r.dropped << " dropped";
    if (r.missing) out << ", item " << r.missing << " still out";
    return out;
}

using LastRubbish = DayTable<Rubbish>;

TEST_P(LastRubbish, FinishesTheCleaningAndDropsTheKey) {
    const Rubbish& r = GetParam();
    for (const int other : kRubbish)
        if (other != r.dropped && other != r.missing)
            engine->makeStatus("vuilnis" + std::to_string(other));
    show(kBinView);
    engine->setFrame(item(1), 2); // the lid open
    holdItem(r.dropped);
    tapOn(*item(1));
    EXPECT_NE(engine->getStatus("vuilnis" + std::to_string(r.dropped)), 0);
    const bool all = r.missing == 0;
    EXPECT_EQ(engine->getStatus("all_vuilnis") != 0, all);
    EXPECT_EQ(engine->getStatus("sleutel_gevallen") != 0, all);
    game.wait(1);
    EXPECT_EQ(part(1, "sleutel").visible, all) << "the storage key slides out";
}

// Each piece last in, and each piece dropped while another is still out.
INSTANTIATE_TEST_SUITE_P(Preconditions, LastRubbish,
                         ::testing::Values(Rubbish{8, 0}, Rubbish{9, 0}, Rubbish{11, 0},
                                           Rubbish{34, 0}, Rubbish{34, 8}, Rubbish{8, 9},
                                           Rubbish{9, 11}, Rubbish{11, 34}));

// --- the plant ---

using PlantPulls = DayTable<int>;

TEST_P(PlantPulls, ThePressAfterThreePullsThrowsItOver) {
    const int pulls = GetParam();
    show(kPlantView);
    for (int n = 0; n < pulls; ++n)
        tapOn(*item(1));
    EXPECT_EQ(engine->getStatus("plant_gevallen"), 0) << "pulls alone never throw it";
    const platform::Rect box = item(1)->bounds();
    game.send(platform::InputEvent::Type::PointerDown,
              {box.x + box.width / 2, box.y + box.height / 2});
    game.steps(1);
    EXPECT_EQ(engine->getStatus("plant_gevallen") != 0, pulls >= 3) << pulls << " pulls before";
}

INSTANTIATE_TEST_SUITE_P(Threshold, PlantPulls, ::testing::Values(2, 3));

// --- the staff's line of the day ---

struct Phase {
    const char* what;
    int view;                      // the desk's view; the desk is object 1
    std::vector<std::string> keys; // the phase, beside what the desk's earlier lines need
    const char* line;
};

std::ostream& operator<<(std::ostream& out, const Phase& p) {
    return out << p.what;
}

using StaffDay = DayTable<Phase>;

// What each desk has had before its day lines come (its drink, its lunch, its jokes),
// so that a tap on the head says the line of the afternoon's phase: the first whose key
// is set and whose next key is not.
TEST_P(StaffDay, SaysTheLineOfThePhase) {
    const Phase& p = GetParam();
    if (p.view == kIlvanaView) setAll({"ilvana_drink", "ilvana_lunch"});
    if (p.view == kSelwykView) setAll({"selwyk_drink", "selwyk_lunch", "deermask_joke"});
    if (p.view == kPervinView)
        setAll({"end_bimlow", "pervin_says_sorry", "pervin_gepakt", "pervin_lunch"});
    setAll(p.keys);
    show(p.view);
    if (p.view == kIlvanaView) engine->setFrame(item(1), 2); // the coffee on her desk
    game.wait(1);
    tapOn(part(1, "hoofd"));
    EXPECT_EQ(balloonKey(), p.line);
}

const std::vector<std::string> kCleanOffice = {"wind",         "taart_ordered", "ilvana_cake",
                                               "brush_gepakt", "piece_gepakt",  "all_vuilnis"};
std::vector<std::string> cleanAnd(std::initializer_list<const char*> more) {
    std::vector<std::string> keys = kCleanOffice;
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Phases, StaffDay, ::testing::Values(
    Phase{"Ilvana before the smoke", kIlvanaView, {}, ""},
    Phase{"Ilvana, the smoke out", kIlvanaView, {"wind"}, "Ilvana_cake"},
    Phase{"Ilvana, the cake ordered", kIlvanaView, {"wind", "taart_ordered"}, "Ilvana_piece"},
    Phase{"Ilvana, her cake had", kIlvanaView,
          {"wind", "taart_ordered", "ilvana_cake", "brush_gepakt"}, "Ilvana_cleaning"},
    Phase{"Ilvana, the office clean", kIlvanaView, cleanAnd({}), "Ilvana_decorate"},
    Phase{"Ilvana, one garland", kIlvanaView, cleanAnd({"vlaggen1"}), "Ilvana_decorate"},
    Phase{"Ilvana, the other garland", kIlvanaView, cleanAnd({"vlaggen2"}), "Ilvana_decorate"},
    Phase{"Ilvana, both garlands", kIlvanaView, cleanAnd({"vlaggen1", "vlaggen2"}),
          "Ilvana_arrive"},
    Phase{"Selwyk, the smoke out", kSelwykView, {"wind"}, "Selwyk_cake"},
    Phase{"Selwyk, the cake ordered", kSelwykView, {"wind", "taart_ordered"}, "Selwyk_candles"},
    Phase{"Selwyk, a piece taken", kSelwykView, {"wind", "taart_ordered", "piece_gepakt"},
          "Selwyk_cleaning"},
    Phase{"Selwyk, the office clean", kSelwykView, cleanAnd({}), "Selwyk_decorate"},
    Phase{"Selwyk, one garland", kSelwykView, cleanAnd({"vlaggen2"}), "Selwyk_decorate"},
    Phase{"Selwyk, both garlands", kSelwykView, cleanAnd({"vlaggen1", "vlaggen2"}),
          "Selwyk_arrive"},
    Phase{"Pervin, the smoke out", kPervinView, {"wind"}, "Pervin_cake"},
    Phase{"Pervin, the cake ordered", kPervinView, {"wind", "taart_ordered"}, ""},
    Phase{"Pervin, Ilvana's cake had", kPervinView, {"wind", "taart_ordered", "ilvana_cake"},
          "Pervin_cleaning"},
    Phase{"Pervin, one garland", kPervinView, cleanAnd({"vlaggen1"}), "Pervin_decorate"},
    Phase{"Pervin, both garlands", kPervinView, cleanAnd({"vlaggen1", "vlaggen2"}),
          "Pervin_arrive"}));
// clang-format on

// Her screen shows the promotion once the guests are in, and after the whole game.
TEST_F(OfficeDay, IlvanasScreenShowsThePromotionFromTheGuestsOrTheGamesEnd) {
    struct Case {
        const char* what;
        const char* status;
        const char* progress;
        bool promotion;
    };
    for (const Case& c :
         {Case{"the afternoon", "", "", false}, Case{"the guests are in", "all_people", "", true},
          Case{"the game is over", "", "game_ended", true}}) {
        SCOPED_TRACE(c.what);
        engine->makeStatus("all_people", 0);
        engine->makeProgress("game_ended", 0);
        if (*c.status) engine->makeStatus(c.status);
        if (*c.progress) engine->makeProgress(c.progress);
        show(kIlvanaView);
        EXPECT_EQ(item(1)->currentFrame() == 10, c.promotion);
        engine->setFrame(item(1), 1);
        show(51);
    }
}

} // namespace
