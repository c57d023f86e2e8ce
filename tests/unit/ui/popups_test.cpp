// The pop-ups on the headless game: every kind's contents, the backdrop and its taps,
// the question buttons side by side, quitting and the reset with its tick box.
#include "core/GameStores.h"
#include "core/ScreenTable.h"
#include "platform/Trace.h"
#include "popups_fixture.h"
#include "ui/ButtonMC.h"
#include "ui/CreditsMC.h"
#include "ui/PopupMC.h"
#include "ui/TextMC.h"

using namespace popups_test;
using platform::Clip;
using platform::Point;
using ui::ButtonMC;
using ui::PopupMC;

namespace {

// Two tests put this point to different uses: a tap that closes the pop-up, and the place of a
// button on the screen below.
constexpr Point kCorner{60, 420}; // on the backdrop, far from every widget

// Tests reach a pop-up in two ways. A PopupMC built as a local variable is enough to read contents
// and layout; tests that need taps, closing or a reset go through open(), which puts the pop-up
// under the controller in base().popup.
class PopupTest : public MenuTest {
protected:
    // Opens a pop-up through the controller and lets it finish appearing.
    PopupMC& open(const std::string& kind) {
        // A request made while another pop-up is up is dropped, so the previous one has to be gone
        // before open() is called, or the old kind comes back from here.
        base().makePopup(kind);
        // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and
        // this function returns a reference.
        EXPECT_TRUE(base().popup) << kind;
        // Long enough for the opening to end; until then taps on the backdrop are ignored. The
        // same 0.75 s also covers the closing, which takes at most 0.7 s.
        game().wait(0.75);
        return shown();
    }
    // The cast throws std::bad_cast if the controller holds another type. The reference lives no
    // longer than the pop-up, so fetch it again after one has closed.
    PopupMC& shown() { return dynamic_cast<PopupMC&>(*base().popup); }

    // Looks up a button by the state it is in now, so the tick box is found as "vinkOff" before a
    // tap and as "vinkOn" after it. The first match wins; null means no match.
    static ButtonMC* button(const PopupMC& popup, const std::string& label) {
        for (const auto& b : popup.buttons())
            if (b->stateName() == label) return b.get();
        return nullptr;
    }
    // A failed ASSERT here leaves this helper but not the calling test, which then goes on without
    // the tap.
    void tapButton(const PopupMC& popup, const std::string& label) {
        ButtonMC* b = button(popup, label);
        ASSERT_NE(b, nullptr) << label;
        game().tap(at(*b->clip));
    }
    std::vector<std::string> textKeys(const PopupMC& popup) {
        std::vector<std::string> keys;
        for (const auto& t : popup.texts())
            keys.push_back(t->txt);
        return keys;
    }

    // The stores as the save file holds them now.
    core::GameStores saved() {
        // Loads from the save file instead of copying base().stores, so a test can tell what was
        // written from what has changed in memory alone.
        core::GameStores stores;
        core::amf::ObjectPtr record = base().saveFile().load();
        std::string why;
        // The && skips fromRecord when there is no record; the expectation then fails with an
        // empty reason and the stores returned are freshly constructed ones.
        EXPECT_TRUE(record && stores.fromRecord(*record, why)) << why;
        return stores;
    }
};

TEST_F(PopupTest, EveryPopupHasTheDarkBackdropBelowAMiddleGroup) {
    start();
    for (const char* kind :
         {"exit", "reset", "credits", "credits_ingame", "achievement_card", "gamescom"}) {
        PopupMC popup(base(), kind);
        Clip& backdrop = *popup.backdrop();
        // Index 0 is the bottom of the display list, so the group is drawn over the backdrop.
        EXPECT_EQ(popup.clip()->childIndex(&backdrop), 0) << kind;
        // Measured in the backdrop's own space, so where the pop-up stands does not matter: each
        // side runs from -1000 to 2000.
        const platform::Rect r = backdrop.bounds(&backdrop);
        EXPECT_EQ(r.x, -1000);
        EXPECT_EQ(r.y, -1000);
        EXPECT_EQ(r.width, 3000);
        EXPECT_EQ(r.height, 3000);
        EXPECT_DOUBLE_EQ(backdrop.alpha, std::string(kind) == "credits_ingame" ? 0.5 : 0.92)
            << kind;
        EXPECT_EQ(popup.content()->x, 400);
        EXPECT_EQ(popup.content()->y, 240);
    }
}

TEST_F(PopupTest, TheExitQuestionNamesThePlaceThePlayerIsIn) {
    // The cases sit on both sides of each border: 9 is office and 10 is not, 50 is not and 51 is.
    // 81 is an exception inside the upper office range, which 112 shows going on after it.
    const struct {
        int position;
        const char* key;
    } cases[] = {
        {0, "ExitQuestion"},        // not in the game yet
        {10, "ExitQuestion"},       // the podium
        {50, "ExitQuestion"},       // the last stage view
        {81, "ExitQuestion"},       // the show's fake ending
        {1, "ExitQuestionOffice"},  // a wall
        {9, "ExitQuestionOffice"},  // the last of the walls' numbers
        {51, "ExitQuestionOffice"}, // a close-up
        {112, "ExitQuestionOffice"},
    };
    start();
    // Positions are kept per level under a key ending in the level number, so level 1 makes
    // level_pos1 the entry that counts.
    base().makeProgress("level", 1);
    for (const auto& c : cases) {
        base().makeProgress("level_pos1", c.position);
        // Built anew for each case, after the position is set, since the question is chosen from
        // the progress of that moment.
        PopupMC exit(base(), "exit");
        EXPECT_EQ(textKeys(exit), std::vector<std::string>{c.key}) << "position " << c.position;
    }
}

TEST_F(PopupTest, EachKindBuildsItsOwnContents) {
    start();
    {
        PopupMC exit(base(), "exit");
        EXPECT_EQ(textKeys(exit), std::vector<std::string>{"ExitQuestion"});
        EXPECT_EQ(exit.texts()[0]->clip->y, -50);
        // ASSERT, because the lines below index into the list.
        ASSERT_EQ(exit.buttons().size(), 2u);
        EXPECT_EQ(exit.buttons()[0]->stateName(), "Yes");
        EXPECT_EQ(exit.buttons()[1]->stateName(), "No");
        for (const auto& b : exit.buttons())
            EXPECT_EQ(b->clip->y, 50);
        EXPECT_EQ(exit.tickBox(), nullptr);
    }
    {
        PopupMC reset(base(), "reset");
        EXPECT_EQ(textKeys(reset),
                  (std::vector<std::string>{"ResetQuestion", "clear achievements"}));
        const ui::TextMC& tickText = *reset.texts()[1];
        EXPECT_EQ(tickText.uitlijnen, "left");
        // The label starts 20 to the right of the tick box, which stands at x -100.
        EXPECT_EQ(tickText.clip->x, -80);
        EXPECT_EQ(tickText.clip->y, -15);
        ASSERT_NE(reset.tickBox(), nullptr);
        EXPECT_EQ(reset.tickBox()->clip->x, -100);
        EXPECT_EQ(reset.tickBox()->clip->y, 0);
        EXPECT_EQ(reset.tickBox()->icon()->currentLabel(), "vinkOff");
        // The tick box is in the same list as the answers, which is what lets tapButton() find it.
        EXPECT_EQ(reset.buttons().size(), 3u) << "the tick box, Yes and No";
    }
    for (const char* kind : {"credits", "credits_ingame"}) {
        PopupMC credits(base(), kind);
        ASSERT_NE(credits.credits(), nullptr) << kind;
        EXPECT_EQ(credits.credits()->clip()->parent(), credits.content());
        EXPECT_EQ(credits.credits()->clip()->y, 200) << "scrolling from the start";
        EXPECT_TRUE(credits.buttons().empty());
    }
    {
        // Has to be set before the pop-up is built: number 7 selects both frame 7 of the art and
        // the text key "playing_card7".
        base().makeProgress("achievement_card_num", 7);
        PopupMC card(base(), "achievement_card");
        Clip* art = card.content()->child("card");
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->symbol()->name, "playingCardMC");
        EXPECT_EQ(art->currentFrame(), 7);
        EXPECT_EQ(art->y, -20);
        EXPECT_EQ(textKeys(card), std::vector<std::string>{"playing_card7"});
        EXPECT_EQ(card.texts()[0]->clip->y, 140);
    }
    // A known kind without contents and an unknown name end the same way, with an empty group and
    // no exception.
    for (const char* kind : {"gamescom", "a kind nobody asked for"}) {
        PopupMC bare(base(), kind);
        EXPECT_EQ(bare.content()->numChildren(), 0) << kind;
    }
}

TEST_F(PopupTest, QuestionButtonsStandSideBySideEightyApartWhateverTheirWidths) {
    start();
    struct Case {
        std::string first, second;
    };
    // The swapped pair and the very unequal ones would show up a layout that assumes equal widths
    // or a fixed order.
    for (const Case& c : {Case{"Yes", "No"}, Case{"No", "Yes"}, Case{"A rather long label", "OK"},
                          Case{"X", "Another long one"}}) {
        ButtonMC a(base(), {c.first}, {}, {});
        ButtonMC b(base(), {c.second}, {}, {});
        PopupMC::sideBySide(a, b);
        // Neither has a parent, so their bounds are in the space they are placed in.
        const platform::Rect left = a.clip->bounds();
        const platform::Rect right = b.clip->bounds();
        // Worked example: widths 100 and 60 plus the gap make 240, so the first runs from -120 to
        // -20 and the second from 60 to 120. The pair as a whole is centred, not the gap.
        EXPECT_NEAR(right.x - left.right(), 80, 1e-9) << c.first << " / " << c.second;
        EXPECT_NEAR(left.x, -right.right(), 1e-9) << "centred on the middle";
        // Two buttons of zero width could pass both checks above, so the width is checked too.
        EXPECT_GT(PopupMC::buttonWidth(a), 0);
    }
}

TEST_F(PopupTest, OnlyOnePopupAtATime) {
    start();
    open("exit");
    base().makePopup("reset");
    base().makePopup("credits");
    EXPECT_EQ(base().popup->kind(), "exit");
    int popups = 0;
    // Counts on the stage itself, as a second clip could hang there without base().popup showing
    // it.
    for (const auto& c : game().runtime.stage->children())
        popups += c->name == "popup" ? 1 : 0;
    EXPECT_EQ(popups, 1);
}

TEST_F(PopupTest, BackdropTapsCountOnlyOnceThePopupIsFullyShownAndNotClosing) {
    start();
    base().makePopup("exit");
    game().wait(0.1); // the back ease brings it to full opacity after about 0.23 s
    game().tap(kCorner);
    // Had the tap at 0.1 s counted, the pop-up would be gone by now, 0.7 s after it.
    game().wait(0.7);
    ASSERT_TRUE(base().popup) << "a tap while it opens does nothing";
    EXPECT_FALSE(base().popup->moving);

    game().tap(kCorner);
    EXPECT_TRUE(base().popup->moving);
    game().wait(0.4);
    game().tap(kCorner); // while it closes
    // 0.4 and 0.3 make the 0.7 s of one closing. If the second tap had started the closing again,
    // the pop-up would still be up here.
    game().wait(0.3);
    EXPECT_FALSE(base().popup) << "closed 0.7 s after the first tap, not later";
}

TEST_F(PopupTest, ATapOnTheQuestionOrOnAButtonIsNotATapOnTheBackdrop) {
    start();
    PopupMC& popup = open("reset");
    const Clip& question = *popup.texts()[0]->clip;
    // The text's position is converted to stage coordinates, with 10 added downwards to land on
    // the text itself.
    game().tap(question.localToGlobal({0, 10}));
    // Longer than a closing takes, so a pop-up still present proves that none was started.
    game().wait(0.8);
    ASSERT_TRUE(base().popup) << "the question text is part of the pop-up";

    tapButton(popup, "vinkOff");
    game().wait(0.8);
    ASSERT_TRUE(base().popup);
    EXPECT_EQ(shown().tickBox()->waarde, 1);
    EXPECT_EQ(shown().tickBox()->icon()->currentLabel(), "vinkOn");
    tapButton(shown(), "vinkOn");
    EXPECT_EQ(shown().tickBox()->waarde, 0) << "the tick box toggles back";
}

TEST_F(PopupTest, TheScreenBelowGetsNoButtonPresses) {
    start();
    bool pressed = false;
    ButtonMC below(base(), {"OK"}, [&](const ui::Params&) { pressed = true; }, {});
    below.clip->x = kCorner.x;
    below.clip->y = kCorner.y;
    // The button becomes part of the running screen, so it lies under the pop-up opened next.
    base().runningScreen->clip()->addChild(below.clip);
    open("gamescom");
    game().tap(kCorner);
    EXPECT_FALSE(pressed);
    EXPECT_TRUE(base().popup->moving) << "the bare backdrop closes on a tap";
    game().wait(0.75);
    EXPECT_FALSE(base().popup);
    // The same tap now gets through, which proves that the button works and that the pop-up was
    // what held the first one back.
    game().tap(kCorner);
    EXPECT_TRUE(pressed);
}

TEST_F(PopupTest, ExitYesQuitsAtOnceAndNoCloses) {
    start();
    PopupMC& popup = open("exit");
    tapButton(popup, "No");
    EXPECT_FALSE(game().system.quitRequested());
    game().wait(0.75);
    EXPECT_FALSE(base().popup);

    // The first pop-up is gone, so its reference is no longer valid and a new one is opened.
    // Quitting is checked without any wait.
    tapButton(open("exit"), "Yes");
    EXPECT_TRUE(game().system.quitRequested());
}

TEST_F(PopupTest, TheClosingCreditsIgnoreTheBackdropAndKeepTheCornerButtonsOnTop) {
    start();
    // Not through open(), whose 0.75 s wait is too short for this 2 s fade.
    base().makePopup("credits_ingame");
    game().wait(1);
    EXPECT_LT(base().popup->clip()->alpha, 0.9) << "fading in over 2 s";
    game().wait(1.1);
    const Clip& stage = *game().runtime.stage;
    // A higher child index is drawn later, so the corner buttons stay visible over the credits.
    EXPECT_GT(stage.childIndex(base().knoppen.get()), stage.childIndex(base().popup->clip().get()));
    game().tap(kCorner);
    game().wait(1);
    ASSERT_TRUE(base().popup);
    EXPECT_FALSE(base().popup->moving);

    // The credits from the menu close on a tap beside the column, not on a line of it.
    base().clearPopup();
    // The closing credits had to be cleared first: they ignore taps on the backdrop, and open()
    // gets no new pop-up while one is up.
    PopupMC& credits = open("credits");
    const ui::TextMC& heading = *credits.credits()->entry(0, 0)->text;
    // The credits scroll, so the heading's place is worked out at the moment of the tap.
    game().tap(heading.clip->localToGlobal({0, 12}));
    game().wait(0.75);
    ASSERT_TRUE(base().popup);
    game().tap(kCorner);
    game().wait(0.75);
    EXPECT_FALSE(base().popup);
}

TEST_F(PopupTest, AKindWithoutContentsIsABareBackdropThatATapCloses) {
    start();
    // Supplies the factory with which the controller can make this kind. It is a named variable so
    // that it lasts until the end of the test.
    core::ScopedPopupRow row("fair_extra", [](core::BaseClass& m) {
        return std::make_unique<PopupMC>(m, "fair_extra");
    });
    open("fair_extra");
    EXPECT_EQ(shown().content()->numChildren(), 0);
    const auto& trace = platform::traceLines();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "pop-up fair_extra has no contents"),
              trace.end());
    game().tap(kCorner);
    game().wait(0.75);
    EXPECT_FALSE(base().popup);
}

// --- the reset ---

class ResetTest : public PopupTest {
protected:
    // A game under way: progress, a level status, an item, a found and blinked card
    // and chosen settings, all saved; music and ambience playing.
    void playSomeGame() {
        // Each value set below differs from what a reset leaves behind, so an entry that was
        // skipped would show.
        start();
        base().makeProgress("level", 3);
        base().makeProgress("achievement_unlocked3", 1);
        base().stores.statusArray[1].set("bimlow_level", 7);
        base().stores.inventNumArray[2] = 5;
        base().makeAchievement("achievement_3", 1);
        base().makeAchievement("achievement_knipper2", 1);
        base().makeSetting("language", 4);
        // Without this save, the file would hold no old values and the later checks on it could
        // not tell whether the reset had written anything.
        base().saveToDisk();
        sounds().playMusic(3);
        sounds().playAmbient("ambience1");
        sounds().setAmbientNum(2);
    }
    void answerYes(bool tick) {
        PopupMC& popup = open("reset");
        // The tick has to come before the answer, because Yes acts on the state of the box at that
        // moment.
        if (tick) tapButton(popup, "vinkOff");
        tapButton(shown(), "Yes");
    }
};

TEST_F(ResetTest, WithoutTheTickBoxTheGameStartsOverAndTheCardsStay) {
    playSomeGame();
    answerYes(false);
    EXPECT_EQ(base().getProgress("level"), 0);
    EXPECT_EQ(base().stores.statusArray[1].get("bimlow_level"), 0);
    EXPECT_EQ(base().stores.inventNumArray[2], 0);
    EXPECT_EQ(base().getAchievement("achievement_3"), 1);
    EXPECT_EQ(base().getAchievement("achievement_knipper2"), 1);
    EXPECT_EQ(base().getSetting("language"), 4) << "settings are kept";
    // Silence reads as 0 for music but as -1 for ambience.
    EXPECT_EQ(sounds().musicNum(), 0) << "the music stops";
    EXPECT_EQ(sounds().ambientNum(), -1) << "and the ambience";

    // Read before any time passes, so a save that waited for the screen switch would be noticed.
    const core::GameStores file = saved();
    EXPECT_EQ(file.progressArray.get("level"), 0) << "the reset is saved at once";
    EXPECT_EQ(file.statusArray[1].get("bimlow_level"), 0);
    EXPECT_EQ(file.achievementArray.get("achievement_3"), 1);
    EXPECT_EQ(file.settingArray.get("language"), 4);

    game().wait(0.85);
    EXPECT_EQ(base().currentScreen, "start");
    EXPECT_FALSE(base().popup) << "the screen switch clears the pop-up";
}

TEST_F(ResetTest, WithTheTickBoxTheCardsAndTheirBlinksGoToo) {
    playSomeGame();
    answerYes(true);
    EXPECT_EQ(base().getProgress("level"), 0);
    EXPECT_EQ(base().getAchievement("achievement_3"), 0);
    EXPECT_EQ(base().getAchievement("achievement_knipper2"), 0);
    EXPECT_EQ(base().getSetting("language"), 4);

    const core::GameStores file = saved();
    EXPECT_EQ(file.progressArray.get("level"), 0);
    EXPECT_EQ(file.achievementArray.get("achievement_3"), 1)
        << "the emptied card store is written with the next save";
    base().saveToDisk();
    EXPECT_EQ(saved().achievementArray.get("achievement_3"), 0);
}

TEST_F(ResetTest, NoLeavesEverythingAsItWas) {
    playSomeGame();
    PopupMC& popup = open("reset");
    // Ticked on purpose: answering No must drop this choice as well, leaving the cards alone.
    tapButton(popup, "vinkOff");
    tapButton(shown(), "No");
    game().wait(0.75);
    EXPECT_FALSE(base().popup);
    EXPECT_EQ(base().getProgress("level"), 3);
    EXPECT_EQ(base().getAchievement("achievement_3"), 1);
    EXPECT_EQ(sounds().musicNum(), 3);
    EXPECT_EQ(base().currentScreen, "start");
}

} // namespace
