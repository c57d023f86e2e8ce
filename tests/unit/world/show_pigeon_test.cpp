// The pigeon trick: which note a line may go on to, and the line kept across visits.
#include "show_fixture.h"
#include "world/stage/PigeonTrick.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

using engine::stage::PigeonTrick;
using show_test::Show;

namespace {

// One line through all sixteen notes.
const std::vector<int> kWholeLine = {22, 11, 12, 21, 32, 31, 41, 42,
                                     33, 44, 43, 34, 24, 13, 14, 23};

struct Link {
    int note;
    int first, second; // the notes it leads on to, 0 off the grid
};

class PigeonLinks : public ::testing::TestWithParam<Link> {};

TEST_P(PigeonLinks, EachNoteLeadsOnAlongItsOwnLine) {
    const Link link = GetParam();
    const auto next = PigeonTrick::linkedNotes(link.note);
    EXPECT_EQ(next[0], link.first);
    EXPECT_EQ(next[1], link.second);
}

INSTANTIATE_TEST_SUITE_P(Grid, PigeonLinks,
                         ::testing::Values(Link{11, 0, 12},  // across, 10 is no note
                                           Link{12, 0, 21},  // up right (3) or down left
                                           Link{22, 11, 33}, // up left or down right
                                           Link{31, 21, 41}, // up or down
                                           Link{44, 43, 0},  // across, 45 is no note
                                           Link{43, 34, 0},  // 52 is no note
                                           Link{10, 0, 0},   // no note at all
                                           Link{55, 0, 0}),
                         [](const auto& row) { return "note" + std::to_string(row.param.note); });

TEST(PigeonRule, ALineGoesOnlyWhereItsLastNoteLeads) {
    EXPECT_TRUE(PigeonTrick::leadsOn(11, 12));
    EXPECT_FALSE(PigeonTrick::leadsOn(12, 11)) << "12 leads on along its diagonal only";
    EXPECT_FALSE(PigeonTrick::leadsOn(12, 13));
    EXPECT_TRUE(PigeonTrick::leadsOn(12, 21));
    EXPECT_FALSE(PigeonTrick::leadsOn(11, 10)) << "off the grid";
}

TEST(PigeonRule, OneLineRunsThroughAllSixteenNotes) {
    EXPECT_EQ(std::set<int>(kWholeLine.begin(), kWholeLine.end()).size(), 16u);
    for (std::size_t n = 1; n < kWholeLine.size(); ++n)
        EXPECT_TRUE(PigeonTrick::leadsOn(kWholeLine[n - 1], kWholeLine[n]))
            << kWholeLine[n - 1] << " to " << kWholeLine[n];
}

class Pigeon : public Show {
protected:
    // The pigeon has sung; the line so far is `line`.
    void singingWith(const std::vector<int>& line) {
        engine().makeStatus("pigeon_sing");
        engine().makeStatusArray("pigeon_notes", std::make_shared<std::vector<int>>(line));
        engine().makeStatus("pigeon_nummer", line.empty() ? -1 : line.back());
        room.show(37);
    }
    void tapNote(int number) { tap("n" + std::to_string(number)); }
    PigeonTrick& pigeon() { return unit<PigeonTrick>(); }
    std::vector<int> storedLine() {
        core::StoreList list = engine().getStatusArray("pigeon_notes");
        return list ? *list : std::vector<int>{};
    }
};

TEST_F(Pigeon, ALineBegunGoesOnFromItsLastNoteOnTheNextVisit) {
    singingWith({22, 11, 12});
    EXPECT_EQ(pigeon().lastNote(), 12);
    EXPECT_DOUBLE_EQ(part("n11")->alpha, 0.5);
    EXPECT_DOUBLE_EQ(part("n21")->alpha, 1);
    EXPECT_EQ(object().child("duif")->currentFrame(), 2);
    tapNote(21);
    EXPECT_EQ(storedLine(), (std::vector<int>{22, 11, 12, 21}));
    EXPECT_EQ(status("pigeon_nummer"), 21);
}

TEST_F(Pigeon, AUsedNoteBreaksTheLine) {
    singingWith({21, 32, 33, 22});
    tapNote(11);
    ASSERT_EQ(pigeon().lastNote(), 11);
    tapNote(12);
    tapNote(21); // linked from 12, but already in the line
    EXPECT_EQ(pigeon().lastNote(), -1);
    EXPECT_EQ(status("pigeon_nummer"), -1);
    EXPECT_TRUE(storedLine().empty());
    room.game.wait(1.1);
    EXPECT_DOUBLE_EQ(part("n21")->alpha, 1) << "every note comes out fresh";
}

TEST_F(Pigeon, TheWholeLineMakesThePigeonFat) {
    singingWith({});
    for (int note : kWholeLine)
        tapNote(note);
    EXPECT_EQ(status("pigeon_fat"), 1);
    EXPECT_EQ(object().child("duif")->currentFrame(), 7);
    room.game.wait(0.4);
    EXPECT_DOUBLE_EQ(part("n23")->alpha, 0);
    tapNote(23); // the notes are gone with the song
    EXPECT_EQ(status("pigeon_nummer"), 23);
}

TEST_F(Pigeon, AStoredLineWithStrangeNumbersKeepsOnlyItsNotes) {
    singingWith({7, 11, 99});
    EXPECT_EQ(pigeon().line(), (std::vector<int>{11}));
    EXPECT_DOUBLE_EQ(part("n11")->alpha, 0.5);
}

TEST_F(Pigeon, OnThePodiumTheMiniatureShowsTheLineBegun) {
    engine().makeStatus("pigeon_sing");
    engine().makeStatusArray("pigeon_notes", std::make_shared<std::vector<int>>(kWholeLine));
    podiumAt(16);
    tap("gordijn1"); // the curtain opens and the podium is set up once more
    EXPECT_DOUBLE_EQ(part("bimlow.pigeon.n11")->scaleX, 0.6);
    EXPECT_DOUBLE_EQ(part("bimlow.pigeon.n11")->alpha, 0.5);
}

} // namespace
