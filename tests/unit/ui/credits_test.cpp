// The credits: the layout of the game's table and of small tables, the translators'
// columns, translated headings and the endless scroll.
#include "popups_fixture.h"
#include "ui/CreditsMC.h"
#include "ui/PopupMC.h"
#include "ui/TextMC.h"

using namespace popups_test;
using ui::CreditsMC;

namespace {

// Rows and entries are counted from 0 throughout, with a row's heading, if it has one, as entry 0.
class CreditsTest : public MenuTest {
protected:
    // An entry that is not there fails the test but does not stop it; 0 is returned so that the
    // comparisons after it can still run.
    static double yOf(const CreditsMC& c, int row, int index) {
        const CreditsMC::Entry* e = c.entry(row, index);
        EXPECT_NE(e, nullptr) << "row " << row << " entry " << index;
        return e ? e->at.y : 0;
    }
    // Follows the pointers unchecked, so it may be asked only for entries that exist and have a
    // text.
    static const ui::TextMC& textOf(const CreditsMC& c, int row, int index) {
        return *c.entry(row, index)->text;
    }
    // Reads what the text field displays, after translation and without markup, whereas txt holds
    // the string with its tags. A text with no field yet gives an empty string.
    static std::string shownText(const ui::TextMC& t) {
        return t.field() && t.field()->textField() ? t.field()->textField()->plainText() : "";
    }
};

TEST_F(CreditsTest, TheGameTableHasItsRowsAndEndsAt3420) {
    const CreditsMC::Table& table = CreditsMC::table();
    ASSERT_EQ(table.size(), 27u);
    // Names per row (after the heading), as the credits promise them.
    const std::vector<std::size_t> sizes = {1, 1, 3, 2, 2, 2, 6, 1, 2, 4, 10, 1, 2, 22,
                                            1, 4, 1, 6, 1, 9, 1, 4, 1, 2, 1,  1, 1};
    // The sizes count all entries of a row, blanks and heading included: "Translators" with its
    // empty entry counts as 2. The message numbers rows from 1, unlike the indices used elsewhere.
    for (std::size_t r = 0; r < table.size(); ++r)
        EXPECT_EQ(table[r].size(), sizes[r]) << "row " << r + 1;
    EXPECT_EQ(table[12], (std::vector<std::string>{"Translators", ""}));
    EXPECT_EQ(table[21][0], "Credits_Assets")
        << "the fonts', the SoundFont's and the recordings' authors";
    EXPECT_EQ(table[23], (std::vector<std::string>{"", "Credits_Ending"}));
    EXPECT_EQ(table[25], std::vector<std::string>{"logo"});

    start();
    CreditsMC credits(base());
    // The scrolling test below builds its end position on this same height, so a longer table
    // changes both.
    EXPECT_EQ(credits.height(), 3420);
    const CreditsMC::Entry* logo = credits.entry(25, 0);
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(logo->logo);
    EXPECT_EQ(logo->logo->y, logo->at.y);
    EXPECT_EQ(textOf(credits, 25, 0).txt, "") << "the logo's place is a blank line";
}

TEST_F(CreditsTest, TheTranslatorsStandInThreeColumnsThatStartOnOneLine) {
    start();
    CreditsMC credits(base());
    const int row = 13;
    // The 22 names run down the columns in order: entries 0 to 6, 7 to 14 and 15 to 21. Names
    // stand 30 apart, so the seventh in a column is 6 * 30 = 180 below the top and the eighth 210.
    const double top = yOf(credits, row, 0);
    EXPECT_EQ(yOf(credits, row, 7), top);
    EXPECT_EQ(yOf(credits, row, 15), top);
    EXPECT_EQ(credits.entry(row, 0)->at.x, -200);
    EXPECT_EQ(credits.entry(row, 7)->at.x, 0);
    EXPECT_EQ(credits.entry(row, 15)->at.x, 200);
    EXPECT_EQ(credits.entry(row, 21)->at.x, 200);
    EXPECT_EQ(yOf(credits, row, 6), top + 180) << "seven names in the first column";
    EXPECT_EQ(yOf(credits, row, 14), top + 210) << "eight in the second";
    EXPECT_EQ(yOf(credits, row, 21), top + 180) << "seven in the third";
    EXPECT_EQ(textOf(credits, row, 0).txt, CreditsMC::table()[13][0])
        << "the first translator is a name, not a heading";
    // "Translators" and its empty entry pull the names up under the heading.
    EXPECT_EQ(top - yOf(credits, 12, 0), 65);
}

TEST_F(CreditsTest, HeadingsAreBoldAloneAndUnderlinedOverNames) {
    start();
    CreditsMC credits(base());
    // Row 0 has a heading and no names, row 2 a heading with names under it; that alone picks bold
    // at size 22 or underlined at size 17.
    const ui::TextMC& alone = textOf(credits, 0, 0);
    EXPECT_EQ(alone.txt, "<b>Developed and created by</b>");
    EXPECT_EQ(alone.letter_size, 22);
    EXPECT_EQ(alone.breed, 600);
    const ui::TextMC& over = textOf(credits, 2, 0);
    EXPECT_EQ(over.txt, "<u>Co-founders</u>");
    EXPECT_EQ(over.letter_size, 17);
    const ui::TextMC& name = textOf(credits, 2, 1);
    EXPECT_EQ(name.txt, CreditsMC::table()[2][1]);
    EXPECT_EQ(name.uitlijnen, "center");
    // The usual step of 30 and 5 more after the heading.
    EXPECT_EQ(yOf(credits, 2, 1) - yOf(credits, 2, 0), 35) << "a small gap under the heading";
    EXPECT_EQ(yOf(credits, 2, 2) - yOf(credits, 2, 1), 30);
}

TEST_F(CreditsTest, HeadingsAndKeysAmongTheNamesAreTranslated) {
    start();
    loadShippedTexts();
    {
        CreditsMC credits(base());
        EXPECT_EQ(shownText(textOf(credits, 7, 0)), "Music and sound");
        EXPECT_EQ(shownText(textOf(credits, 23, 1)), "Thank you for coming to the show!");
        // A name that is no translation key comes through unchanged.
        EXPECT_EQ(shownText(textOf(credits, 10, 1)), CreditsMC::table()[10][1]);
    }
    // The first credits are gone by now; a second set is built after the switch and takes its
    // texts in the new language.
    language().setLanguageNum(services::kDutch);
    CreditsMC credits(base());
    EXPECT_EQ(shownText(textOf(credits, 7, 0)), "Muziek en geluid");
    EXPECT_EQ(shownText(textOf(credits, 2, 0)), "Medeoprichters");
}

TEST_F(CreditsTest, SmallTablesFollowTheSameSteps) {
    start();
    // A heading with an empty entry, a row of names, a blank row, an untranslated key.
    CreditsMC credits(base(), {{"Heading", ""}, {"Title", "Ann", "Bob"}, {""}, {"no_such_key"}});
    EXPECT_EQ(yOf(credits, 0, 0), 70);
    EXPECT_EQ(yOf(credits, 0, 1), 65);  // 70 - 40 + 30 + 5
    EXPECT_EQ(yOf(credits, 1, 0), 135); // 65 + 40 + 30
    // 135 + 30 + 5 under the heading, then 30 more for the second name.
    EXPECT_EQ(yOf(credits, 1, 1), 170);
    EXPECT_EQ(yOf(credits, 1, 2), 200);
    // A blank row takes the same 70 as any new row: 200 + 70 = 270, and 340 for the row after it.
    // The height is the place of the last row, with nothing added below.
    EXPECT_EQ(yOf(credits, 2, 0), 270);
    EXPECT_EQ(yOf(credits, 3, 0), 340);
    EXPECT_EQ(credits.height(), 340);
    EXPECT_EQ(shownText(textOf(credits, 3, 0)), "no_such_key");
}

TEST_F(CreditsTest, TheCreditsScrollForEverAndComeBackEvery35Seconds) {
    start();
    base().makePopup("credits");
    auto& popup = dynamic_cast<ui::PopupMC&>(*base().popup);
    // Held by reference through the whole test, so the column has to come back by moving this same
    // clip, not by being built again.
    const platform::Clip& column = *popup.credits()->clip();
    const double end = -3420 - 500;
    // From 200 down to -3920 is 4120 in 35 seconds, about 117.7 a second. y falls as the credits
    // rise, so a tenth of a second takes about 11.8 off it.
    const double speed = (200 - end) / 35; // per second
    EXPECT_EQ(column.y, 200);
    game().wait(17.5);
    EXPECT_NEAR(column.y, (200 + end) / 2, 1) << "at constant speed";
    // 34.9 s in all, a tenth of a second before the end of the pass.
    game().wait(17.4);
    EXPECT_NEAR(column.y, end + 0.1 * speed, 1);
    game().wait(0.2); // 35.1 s
    EXPECT_NEAR(column.y, 200 - 0.1 * speed, 1) << "the first heading is back at its place";
    // One full pass later, at 70.1 s, the column must stand where it stood at 35.1 s; a gap or a
    // pause between passes would show here.
    game().wait(35);
    EXPECT_NEAR(column.y, 200 - 0.1 * speed, 1) << "and again";
}

} // namespace
