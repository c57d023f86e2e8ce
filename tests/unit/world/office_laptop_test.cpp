// The laptop's rules a scenario shows badly: the programming puzzle's error text for
// every slot, the typed text counted in characters (not bytes), and the laptop screen
// by the phase of the day.
#include "office_fixture.h"
#include "world/office/Keyboard.h"
#include "world/office/LaptopParts.h"
#include "world/office/ProgrammingScreen.h"

#include <vector>

using namespace office_test;
using engine::office::ProgrammingScreen;

namespace {

// Compares the puzzle and text helpers with fixed examples, then takes one office through the
// phases of its day. The puzzle's error text has one digit for each of slots 1 to 7, and solved
// must agree with all seven being 1. In the phase test the statuses pile up, so the order of its
// steps matters.
TEST(ProgrammingError, NamesEachWrongSlotAndNeverSlotZero) {
    // In the first row slots 1 and 5 hold the right values, 1 and 3, so only the first and fifth
    // digits are 1.
    const struct {
        std::vector<int> slots;
        const char* text;
    } cases[] = {
        {{0, 1, 3, 2, 7, 3, 6, 5}, "Error #1000100"}, // the program as it starts
        {{0, 1, 2, 1, 1, 3, 4, 4}, "Error #1111111"},
        {{5, 1, 2, 1, 1, 3, 4, 4}, "Error #1111111"}, // slot 0 is not checked
        {{0, 1, 2, 1, 1, 3, 0, 0}, "Error #1111100"},
        {{0, 4, 2, 1, 1, 3, 4, 1}, "Error #0111110"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProgrammingScreen::errorText(c.slots), c.text);
        // The std::string makes this compare characters; two const char pointers would compare
        // addresses.
        EXPECT_EQ(ProgrammingScreen::solved(c.slots), std::string(c.text) == "Error #1111111");
    }
}

TEST(TypedText, CountsAndErasesWholeCharacters) {
    using engine::office::characterCount;
    using engine::office::withoutLastCharacter;
    EXPECT_EQ(characterCount(""), 0);
    EXPECT_EQ(characterCount("Mira"), 4);
    // In UTF-8 this is four bytes but three characters, so a byte count would give 4.
    EXPECT_EQ(characterCount("Zoë"), 3);
    EXPECT_EQ(characterCount("金田"), 2);
    EXPECT_EQ(characterCount("🎩x"), 2);
    EXPECT_EQ(withoutLastCharacter("Zoë"), "Zo");
    EXPECT_EQ(withoutLastCharacter("金田"), "金");
    EXPECT_EQ(withoutLastCharacter("a🎩"), "a");
    EXPECT_EQ(withoutLastCharacter(""), "");
}

using LaptopScreen = Office;

TEST_F(LaptopScreen, FollowsTheLatestPhase) {
    using namespace engine::office;
    EXPECT_EQ(laptopScreenFrame(units(), false), kScreenBeforeStick);
    EXPECT_EQ(laptopScreenFrame(units(), true), kScreenStickIn);
    engine->makeStatus("end_bimlow");
    EXPECT_EQ(laptopScreenFrame(units(), true), kScreenAfterShow);
    engine->makeProgress("game_ended");
    EXPECT_EQ(laptopScreenFrame(units(), true), kScreenAfterEnd);
    engine->makeStatus("secret_stick");
    // The stick argument is false here, yet the second stick's screen wins over the ended game.
    EXPECT_EQ(laptopScreenFrame(units(), false), kScreenSecondStick);
    language().setLanguageNum(2);
    EXPECT_EQ(laptopScreenFrame(units(), false), kScreenSecondStickChinese);
    language().setLanguageNum(0);
    // Clearing the status falls back to the ended game's screen, because that progress is still
    // set.
    engine->makeStatus("secret_stick", 0);
    EXPECT_EQ(laptopScreenFrame(units(), false), kScreenAfterEnd) << "the stick taken out";
}

} // namespace
