// The task board: rows and strike lines through the phases of the day, the board gone
// while the guests are in, the employee of the month after the end, and its taps.
#include "office_fixture.h"
#include "world/office/EmployeeName.h"

#include <bitset>
#include <ostream>
#include <string>
#include <vector>

using namespace office_test;

namespace {

// The tests set status and progress keys, show the board's view and read the named parts of object
// 1. Keys come before the view, so the board is checked as it is on entry. Two frames matter:
// frame 1 holds the task list, and frame 2, after game_ended, holds the name, the card and the
// envelope. While the guests are in, the board is moved far off to x 100000.
constexpr int kBoard = 57;
// In this view the board is the object numbered 57, the same number as its own view, hence
// item(kBoard) after showing the wall.
constexpr int kWallOfTheBoard = 3;

// A moment of the day: the keys set, and which of rows 1 to 9 show their text and their
// strike line (bit N-1 for row N).
struct Phase {
    // Also the last part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::vector<const char*> keys;
    // Read from the right: 0b000001111 is rows 1 to 4. In the same way the strikes 0b001101111 are
    // rows 1 to 4, 6 and 7, with row 5 still open.
    std::bitset<9> rows;
    std::bitset<9> strikes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Phase.
void PrintTo(const Phase& phase, std::ostream* os) {
    *os << phase.name;
}

// Row 5 is struck only with all four: ThreeLunches leaves out the last and keeps 0b000001111. This
// list and kShowDone must stand above kPhases, since globals in one file are initialised in order
// and the table copies from both.
const std::vector<const char*> kLunches = {"brannik_lunch", "selwyk_lunch", "ilvana_lunch",
                                           "pervin_lunch"};

// Takes the first list by value, so the shared lists stay as they are.
std::vector<const char*> with(std::vector<const char*> keys, const std::vector<const char*>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

const std::vector<const char*> kShowDone = {"brannik_drink", "selwyk_drink", "ilvana_drink",
                                            "usb_in", "end_bimlow"};

// clang-format off
const Phase kPhases[] = {
    {"Arrival",            {},                                  0b000001111, 0b000000001},
    {"OneDrinkOfTwo",      {"brannik_drink"},                   0b000001111, 0b000000001},
    {"BothDrinks",         {"brannik_drink", "selwyk_drink"},   0b000001111, 0b000000011},
    {"StickInTheLaptop",   {"usb_in"},                          0b000001111, 0b000000101},
    // Rows 5 to 9 come with the end of the show, even if nothing else was done.
    {"ShowEndedAlone",     {"end_bimlow"},                      0b111111111, 0b000001001},
    {"ShowEnded",          kShowDone,                           0b111111111, 0b000001111},
    {"ThreeLunches",       with(kShowDone, {"brannik_lunch", "selwyk_lunch", "ilvana_lunch"}),
                                                                0b111111111, 0b000001111},
    {"AllLunches",         with(kShowDone, kLunches),           0b111111111, 0b000011111},
    {"CakeAndBin",         with(kShowDone, {"taart_ordered", "all_vuilnis"}),
                                                                0b111111111, 0b001101111},
    {"OneGarland",         with(kShowDone, {"vlaggen1"}),       0b111111111, 0b000001111},
    {"BothGarlands",       with(kShowDone, {"vlaggen1", "vlaggen2"}),
                                                                0b111111111, 0b010001111},
    // The tasks are crossed off as they are done, not in order.
    {"GarlandsBeforeCake", {"end_bimlow", "vlaggen1", "vlaggen2"},
                                                                0b111111111, 0b010001001},
};
// clang-format on

class BoardPhases : public Office, public ::testing::WithParamInterface<Phase> {};

TEST_P(BoardPhases, ShowsItsRowsAndCrossesOffWhatIsDone) {
    const Phase& phase = GetParam();
    for (const char* key : phase.keys)
        engine->makeStatus(key);
    show(kBoard);
    Clip& board = *item(1);
    EXPECT_EQ(board.currentFrame(), 1);
    for (int row = 1; row <= 9; ++row) {
        const std::string n = std::to_string(row);
        // Row 1 is bit 0 and row 9 is bit 8.
        const std::size_t bit = static_cast<std::size_t>(row - 1);
        EXPECT_EQ(part(1, "txt" + n).visible, phase.rows[bit]) << "row " << row;
        EXPECT_EQ(part(1, "streep" + n).visible, phase.strikes[bit]) << "line " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Day, BoardPhases, ::testing::ValuesIn(kPhases),
                         [](const auto& phase) { return std::string(phase.param.name); });

using Board = Office;

TEST_F(Board, RowsReadTheirTasksAndTheLinesAreAsLongAsTheText) {
    // Rows 5 to 9 are out only once this is set.
    engine->makeStatus("end_bimlow");
    show(kBoard);
    EXPECT_EQ(text(1, "txt0"), language().checkWord("whiteboard0"));
    // If the look-up merely handed the key back, the check above would pass on a board without
    // texts; this one would not.
    EXPECT_NE(language().checkWord("whiteboard0"), "whiteboard0") << "the board has its texts";
    for (int row = 1; row <= 9; ++row) {
        const std::string n = std::to_string(row);
        EXPECT_EQ(text(1, "txt" + n), "-" + language().checkWord("whiteboard" + n));
        const Clip& field = part(1, "txt" + n);
        const double width = field.textField()->textWidth();
        // Rules out an empty text, for which a line of no length would satisfy the next check.
        EXPECT_GT(width, 20) << "row " << row;
        // A text 200 wide gives scale 1, one 100 wide gives 0.5.
        EXPECT_DOUBLE_EQ(part(1, "streep" + n).scaleX, width * 0.005) << "row " << row;
    }
}

TEST_F(Board, IsGoneWhileTheGuestsAreIn) {
    statuses({"end_bimlow", "people_arrive", "all_people"});
    show(kBoard);
    // The board is moved away, not hidden, and keeps its task list frame, so a check of visible
    // would not tell.
    EXPECT_EQ(item(1)->x, 100000);
    EXPECT_EQ(item(1)->currentFrame(), 1);

    show(kWallOfTheBoard);
    EXPECT_EQ(item(kBoard)->x, 100000) << "the board on the wall too";
}

TEST_F(Board, StandsOnItsWallBeforeTheGuestsCome) {
    // Arrival alone does not take the board away; the test above adds all_people and end_bimlow.
    engine->makeStatus("people_arrive");
    show(kWallOfTheBoard);
    ASSERT_TRUE(item(kBoard));
    EXPECT_EQ(item(kBoard)->x, item(kBoard).startX);
}

TEST_F(Board, AfterTheEndShowsYouAsEmployeeOfTheMonthWithoutAnApprovedName) {
    statuses({"end_bimlow", "all_people"});
    // The guests' status is still set, so this shows that the end of the game outweighs it.
    engine->makeProgress("game_ended");
    // A name is stored but name_approved is not set, so the board must fall back on the word for
    // YOU.
    office::storeEmployeeName(units(), "Mira");
    show(kBoard);
    Clip& board = *item(1);
    EXPECT_EQ(board.currentFrame(), 2);
    EXPECT_NE(board.x, 100000) << "back after the party";
    EXPECT_EQ(text(1, "naam"), language().checkWord("YOU"));
    EXPECT_EQ(text(1, "txt"), language().checkWord("sign_month"));
    EXPECT_TRUE(part(1, "card").visible);
    EXPECT_EQ(part(1, "card.binnen").currentFrame(), 6) << "the board's card is achievement 6";
}

TEST_F(Board, AfterTheEndShowsTheApprovedNameAsTyped) {
    engine->makeProgress("game_ended");
    engine->makeProgress("name_approved");
    // The tag and the ampersand would be lost or changed if the name were read as markup.
    office::storeEmployeeName(units(), "Mira <b>& Co");
    show(kBoard);
    EXPECT_EQ(text(1, "naam"), "Mira <b>& Co");
}

TEST_F(Board, TheCardRisesAndWinsAchievementSixOnce) {
    engine->makeProgress("game_ended");
    show(kBoard);
    Clip& card = part(1, "card");
    // Taken before the tap, as the card moves from then on; a smaller y is higher up.
    const double restY = card.y;
    tapOn(card);
    EXPECT_EQ(engine->currentPos, kBoard) << "a tap on the card is not a tap on the envelope";
    game.wait(0.3);
    EXPECT_LT(card.y, restY) << "rising";
    EXPECT_TRUE(card.visible);
    EXPECT_EQ(engine->getProgress("achievement_unlocked6"), 0) << "not before the card is away";
    // With the 0.3 above this makes 0.8 seconds, by which time the card is gone and the win is
    // recorded, in the engine's progress and in the game's own achievements.
    game.wait(0.5);
    EXPECT_FALSE(card.visible);
    EXPECT_EQ(engine->getProgress("achievement_unlocked6"), 1);
    EXPECT_EQ(game.base().getAchievement("achievement_6"), 1);

    // Leaving and coming back sets the board up again, so the card must stay hidden by what was
    // recorded, not by its finished movement.
    show(kWallOfTheBoard);
    show(kBoard);
    EXPECT_FALSE(part(1, "card").visible) << "a won card never shows again";
}

TEST_F(Board, TheEnvelopeOpensTheLetter) {
    engine->makeProgress("game_ended");
    show(kBoard);
    tapOn(part(1, "envelop"));
    game.wait(0.5);
    EXPECT_EQ(engine->currentPos, 110);
}

TEST_F(Board, ATapOnTheTaskListDoesNothing) {
    show(kBoard);
    // Row 3 is one of the four rows shown with no keys set. The wait equals the one in which the
    // envelope changes the view, so a late change would be noticed.
    tapOn(part(1, "txt3"));
    game.wait(0.5);
    EXPECT_EQ(engine->currentPos, kBoard);
}

} // namespace
