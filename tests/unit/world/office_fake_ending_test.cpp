// The fake ending (view 81): the closing text with or without the employee's name, and
// "Continue" back to the laptop. Also the show's door, view 8.
#include "office_fixture.h"
#include "world/office/EmployeeName.h"

using namespace office_test;

namespace {

// These tests store an employee name, show the view and compare its text with the translated
// parts. The approval and the name are set before the view is shown. The name itself lives in the
// level status under kEmployeeNameKey, and the EmployeeName tests check that storage without any
// view: a text, a number or a list of bytes under the same key.
constexpr int kFakeEnding = 81;

using FakeEnding = Office;

TEST_F(FakeEnding, NamesTheEmployeeWhenTheNameWasApproved) {
    engine->makeProgress("name_approved");
    office::storeEmployeeName(units(), "Mira");
    show(kFakeEnding);
    EXPECT_EQ(text(1, "txt"), language().checkWord("fake_ending1") + " Mira " +
                                  language().checkWord("fake_ending2"));
}

TEST_F(FakeEnding, ShowsTheTextWithoutANameWhenTheNameWasNotApproved) {
    // The name is stored on purpose: approval alone decides, and without it a different sentence
    // is used, not the first one with a gap.
    office::storeEmployeeName(units(), "Mira");
    show(kFakeEnding);
    EXPECT_EQ(text(1, "txt"), language().checkWord("fake_ending3"));
    EXPECT_EQ(text(1, "txt").find("Mira"), std::string::npos);
    EXPECT_NE(language().checkWord("fake_ending3"), "fake_ending3") << "the text is translated";
}

TEST_F(FakeEnding, ATypedNameIsShownAsTypedNotAsMarkup) {
    engine->makeProgress("name_approved");
    office::storeEmployeeName(units(), "<b>Jo</b> & Ann");
    show(kFakeEnding);
    // Had the name been read as markup, the plain text would have lost the tags.
    EXPECT_NE(text(1, "txt").find(" <b>Jo</b> & Ann "), std::string::npos) << text(1, "txt");
}

TEST_F(FakeEnding, ContinueLeadsBackToTheLaptop) {
    show(kFakeEnding);
    EXPECT_EQ(text(1, "knop.txt"), language().checkWord("Continue"));
    // A tap on the text comes first, to show that the view doesn't leave on just any tap.
    tapOn(part(1, "txt"));
    game.wait(0.5);
    EXPECT_EQ(engine->currentPos, kFakeEnding) << "only the button leads on";
    tapOn(part(1, "knop"));
    game.wait(0.5);
    EXPECT_EQ(engine->currentPos, 7);
}

TEST_F(FakeEnding, TheShowsDoorLeadsToTheStage) {
    show(8);
    tapOn(*item(1));
    game.wait(0.5);
    EXPECT_EQ(engine->currentPos, 10);
}

using EmployeeName = Office;

TEST_F(EmployeeName, RoundTripsThroughTheLevelStatus) {
    EXPECT_EQ(office::employeeName(units()), "") << "none typed yet";
    office::storeEmployeeName(units(), "Zoë O'Neil");
    EXPECT_EQ(office::employeeName(units()), "Zoë O'Neil");
    EXPECT_EQ(engine->getStatusTexts(std::string(office::kEmployeeNameKey)),
              (core::StoreTexts{"Zoë O'Neil"}))
        << "one text, as typed";
    engine->makeStatus(std::string(office::kEmployeeNameKey), 5);
    EXPECT_EQ(office::employeeName(units()), "") << "a number is no name";
}

TEST_F(EmployeeName, TheByteListOfEarlierSavesIsStillRead) {
    const std::string typed = "Zoë <b>";
    auto bytes = std::make_shared<std::vector<int>>();
    for (const char c : typed)
        bytes->push_back(static_cast<unsigned char>(c));
    engine->makeStatusArray(std::string(office::kEmployeeNameKey), bytes);
    EXPECT_EQ(office::employeeName(units()), typed);
    office::storeEmployeeName(units(), "Ann");
    EXPECT_EQ(office::employeeName(units()), "Ann") << "a new name replaces the old form";
    // Storing a name must also remove the list, so that one key never holds two names.
    EXPECT_FALSE(engine->getStatusArray(std::string(office::kEmployeeNameKey)));
}

} // namespace
