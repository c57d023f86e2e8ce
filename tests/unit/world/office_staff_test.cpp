// How the staff speak: the speaker table (mouth strength, balloon side and place), a head
// without a mouth, and the toastie lunch with its line two seconds later.
#include "office_fixture.h"

#include <cmath>
#include <ostream>
#include <string>

using namespace office_test;

namespace {

// Feeds and addresses the heads in views 60 and 63 through talkNow and feedToastie, then reads the
// outcome from the balloon, the mouth, the cues and the statuses. The Staff fixture turns what is
// on screen into values a test can compare, such as the pointer's side and the mouth's widest
// opening. Lunches run on game time: the toastie is used up at once and the line follows later, so
// the tests step the game between the two.
constexpr int kBrannikView = 60;
constexpr int kIlvanaView = 63;
constexpr int kShrimp = 74;
constexpr int kCheese = 71;

class Staff : public Office {
protected:
    // Looked up afresh on each call, so it belongs to the view now shown and not to one left
    // earlier.
    ClipPtr head() const { return item(1)->childPtr("hoofd"); }

    // Needs a balloon on screen; tests that expect none check balloonKey() instead.
    engine::WolkMC& balloon() const {
        engine::WolkMC* wolk = engine->balloons->wolk();
        EXPECT_TRUE(wolk) << "a balloon is shown";
        return *wolk;
    }

    // The side the shown balloon's pointer leans to: "left", "right", "mid" or "none".
    std::string pointerSide() {
        game.wait(0.4); // the pointer has grown
        Clip* pijl = balloon().clip->child("pijl");
        if (!pijl || !pijl->visible) return "none";
        // The points are written in the balloon's own coordinates and converted to global ones for
        // hitTest, so the balloon's place on screen does not matter.
        const auto inside = [&](double x, double y) {
            return pijl->hitTest(balloon().clip->localToGlobal({x, y}));
        };
        // A leaning pointer covers the test point on one side only. If it covers both or neither,
        // the point at x 0 decides between "mid" and "none".
        if (inside(-6.5, 39) && !inside(6.5, 39)) return "left";
        if (inside(6.5, 39) && !inside(-6.5, 39)) return "right";
        if (inside(0, 39.5)) return "mid";
        return "none";
    }

    // How far the mouth opens at most while the line is spoken.
    double widestOpening(const Clip& mond) {
        // Call this straight after talkNow, while the mouth is still closed, because its present y
        // is taken as the rest position.
        const double rest = mond.y;
        double widest = 0;
        // The cap of 300 frames, five seconds at sixty steps a second, ends the loop even if the
        // talking does not stop.
        for (int frame = 0; frame < 300 && world().objects->talking; ++frame) {
            game.steps(1);
            // The mouth opens upwards, to a smaller y: from a rest of 10, a y of 7 is an opening
            // of 3.
            widest = std::max(widest, rest - mond.y);
        }
        return widest;
    }
};

// The side passed in and the side expected are kept apart because a speaker's entry can override
// the caller: "Brannik_end" is passed "right" but its pointer leans left, with the balloon at 100,
// -150.
struct SpeakerCase {
    const char* prater;
    const char* passedSide;
    double x, y;
    const char* side;
};

void PrintTo(const SpeakerCase& c, std::ostream* os) {
    *os << c.prater << " passing side " << c.passedSide;
}

// clang-format off
const SpeakerCase kSpeakers[] = {
    {"Selwyk",         "mid",   0,   -180, "mid"},
    {"Selwyk_end",     "left",  -50, -150, "right"},
    {"Selwyk_support", "mid",   50,  -150, "right"},
    {"Brannik",        "left",  0,   -180, "left"},
    {"Brannik_end",    "right", 100, -150, "left"},
    {"Ilvana",         "right", 0,   -180, "right"},
    {"Vostrel",        "right", 0,   -180, "right"},
    {"Pervin",         "right", 0,   -180, "right"},
    {"none",           "none",  0,   -180, "none"},
};
// clang-format on

class Speakers : public Staff, public ::testing::WithParamInterface<SpeakerCase> {};

TEST_P(Speakers, SpeakFromTheirPlace) {
    const SpeakerCase& c = GetParam();
    show(kBrannikView);
    // Every row uses the same head and line, so differences in place and side come only from the
    // speaker's name and the side passed.
    world().talkNow(head(), "lunch_line1", c.passedSide, c.prater);
    EXPECT_EQ(balloonKey(), "lunch_line1");
    EXPECT_DOUBLE_EQ(balloon().clip->x, c.x);
    EXPECT_DOUBLE_EQ(balloon().clip->y, c.y);
    EXPECT_EQ(pointerSide(), c.side);
}

// The speaker's name becomes the test's name, which googletest requires to be unique, so a second
// row for one speaker would need another name.
INSTANTIATE_TEST_SUITE_P(Table, Speakers, ::testing::ValuesIn(kSpeakers),
                         [](const auto& row) { return std::string(row.param.prater); });

TEST_F(Staff, BranniksMouthOpensWiderThanVostrels) {
    show(kBrannikView);
    Clip& mond = *head()->child("mond");
    world().talkNow(head(), "Brannik_lunch_Cheese", "left", "Brannik");
    EXPECT_TRUE(world().objects->talking);
    EXPECT_TRUE(played("Brannik_lunch_Cheese")) << "the key names the voice line too";
    const double brannik = widestOpening(mond);
    // Lets the mouth settle, since the next widestOpening call takes its rest position from where
    // the mouth is then.
    game.wait(0.3);
    world().talkNow(head(), "Brannik_lunch_Cheese", "right", "Vostrel");
    const double vostrel = widestOpening(mond);
    // The tiny allowance absorbs floating-point rounding at the limit.
    EXPECT_LE(vostrel, 1.5 + 1e-9) << "strength 0.5 opens at most 1.5";
    EXPECT_GT(brannik, 1.5) << "strength 3 opens up to 4";
    EXPECT_LE(brannik, 4 + 1e-9);
}

TEST_F(Staff, AHeadWithoutAMouthOnlyOpensTheBalloon) {
    show(kBrannikView);
    ClipPtr bare = Clip::make("hoofd");
    item(1)->addChild(bare);
    // Counted before the line, so the later comparison shows that talkNow added no cue, whatever
    // was played on entering the view.
    const std::size_t cues = sounds().cuesPlayed().size();
    world().talkNow(bare, "lunch_line3", "left", "Brannik");
    EXPECT_EQ(balloonKey(), "lunch_line3");
    EXPECT_FALSE(world().objects->talking);
    EXPECT_EQ(sounds().cuesPlayed().size(), cues) << "no voice line";
}

// Without any head not even the balloon opens, unlike a head that merely lacks a mouth.
TEST_F(Staff, NoHeadNoLine) {
    show(kBrannikView);
    world().talkNow(nullptr, "lunch_line3", "left", "Brannik");
    EXPECT_EQ(balloonKey(), "");
}

TEST_F(Staff, AToastieIsEatenAndItsLineComesAfterExactlyTwoSeconds) {
    engine->makeStatus("end_bimlow");
    show(kBrannikView);
    holdItem(kShrimp);
    ASSERT_TRUE(engine->inventory->holds(kShrimp));
    ASSERT_TRUE(world().feedToastie(head(), "Brannik", kShrimp));
    EXPECT_FALSE(engine->inventory->holds(kShrimp)) << "the toastie is used up";
    EXPECT_EQ(engine->selectedNum, -1);
    EXPECT_EQ(engine->getStatus("brannik_lunch"), 1);
    EXPECT_EQ(head()->currentFrame(), 2) << "chewing";
    EXPECT_TRUE(world().objects->talking);
    EXPECT_TRUE(played("Munching_Sounds"));

    // Sixty steps make a second, so 119 steps stop one short of the two seconds and the single
    // step below completes them.
    game.steps(119);
    EXPECT_EQ(head()->currentFrame(), 2) << "still chewing just before two seconds";
    EXPECT_EQ(balloonKey(), "");
    EXPECT_FALSE(played("Brannik_lunch_Shrimp"));
    game.steps(1);
    EXPECT_EQ(head()->currentFrame(), 1);
    EXPECT_EQ(balloonKey(), "lunch_line2");
    EXPECT_TRUE(played("Brannik_lunch_Shrimp"));
    EXPECT_EQ(pointerSide(), "left");
}

TEST_F(Staff, NobodyEatsASecondToastie) {
    // Setting the status stands in for a first toastie already eaten.
    engine->makeStatus("brannik_lunch");
    show(kBrannikView);
    holdItem(kCheese);
    EXPECT_FALSE(world().feedToastie(head(), "Brannik", kCheese));
    EXPECT_TRUE(engine->inventory->holds(kCheese)) << "the toastie stays in the inventory";
    EXPECT_EQ(head()->currentFrame(), 1);
    // Waits past the two seconds after which a lunch line would come, to show that none was
    // scheduled by the refusal.
    game.wait(2.5);
    EXPECT_EQ(balloonKey(), "");
}

TEST_F(Staff, OnlyToastiesAreLunch) {
    show(kBrannikView);
    // The toasties are 71 to 74, so 70 and 75 test both edges of the range; the other three are
    // drinks.
    for (int notAToastie : {3, 6, 40, 70, 75}) {
        holdItem(notAToastie);
        EXPECT_FALSE(world().feedToastie(head(), "Brannik", notAToastie)) << notAToastie;
        EXPECT_TRUE(engine->inventory->holds(notAToastie)) << notAToastie;
    }
    EXPECT_EQ(engine->getStatus("brannik_lunch"), 0);
}

TEST_F(Staff, IlvanaMunchesHerOwnWayAndSpeaksFromTheRight) {
    show(kIlvanaView);
    holdItem(kCheese);
    ASSERT_TRUE(world().feedToastie(head(), "Ilvana", kCheese));
    EXPECT_TRUE(played("Ilvana_Munching"));
    EXPECT_EQ(engine->getStatus("ilvana_lunch"), 1);
    game.wait(2);
    EXPECT_EQ(balloonKey(), "lunch_line1");
    EXPECT_TRUE(played("Ilvana_lunch_Cheese"));
    EXPECT_EQ(pointerSide(), "right");
}

TEST_F(Staff, LeavingWhileChewingDropsTheLineButTheLunchCounts) {
    show(kBrannikView);
    holdItem(kShrimp);
    ASSERT_TRUE(world().feedToastie(head(), "Brannik", kShrimp));
    // Leaves before the two seconds are up. The status survives because it is written when the
    // toastie is handed over, not when the line is spoken.
    show(1);
    game.wait(2.5);
    EXPECT_FALSE(played("Brannik_lunch_Shrimp"));
    EXPECT_EQ(engine->getStatus("brannik_lunch"), 1);
}

TEST_F(Staff, EveryLunchLineHasItsTextAndEveryEaterHisVoice) {
    // A key that comes back from checkWord unchanged counts as having no text.
    for (const char* key : {"lunch_line1", "lunch_line2", "lunch_line3", "lunch_line4"})
        EXPECT_NE(language().checkWord(key), key);
    // Four names times four suffixes give sixteen cues, built the same way as the ones the lunch
    // tests expect, such as "Brannik_lunch_Shrimp".
    for (const char* name : {"Brannik", "Selwyk", "Ilvana", "Pervin"})
        for (const char* suffix :
             {"_lunch_Cheese", "_lunch_Yummy", "_lunch_Favorite", "_lunch_Shrimp"}) {
            const std::string cue = std::string(name) + suffix;
            sounds().playSound(cue, 0);
            game.steps(1);
            EXPECT_TRUE(sounds().getLength(cue).has_value()) << cue << " has a sound";
        }
}

} // namespace
