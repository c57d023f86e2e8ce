// The application controller on headless backends: start-up, screen switching, the
// pop-up slot, pointer routing, achievements, focus and the phone paths.
#include "core/ScreenTable.h"
#include "core/TimerClass.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

using namespace testing_support;
using core::BaseClass;
using platform::Clip;
using platform::ClipPtr;
using Type = platform::InputEvent::Type;

namespace {

// A plain pop-up: a filled panel, so a tap can land on it.
class PanelPopup : public core::Popup {
public:
    explicit PanelPopup(std::string kind) : Popup(std::move(kind)), clip_(Clip::make("popup")) {
        clip_->graphics().rect(200, 100, 400, 280, platform::Color{0xEAE1D4, 1});
    }
    ClipPtr clip() const override { return clip_; }

private:
    ClipPtr clip_;
};

// The kind is captured by value, so the factory stays valid after the argument is gone. The
// controller handed to the factory is not used.
core::PopupFactory panel(const std::string& kind) {
    return [kind](BaseClass&) { return std::make_unique<PanelPopup>(kind); };
}

// Counts direct children only; a clip of that name deeper in the tree is not found.
int countChildren(const Clip& parent, const std::string& name) {
    int n = 0;
    for (const auto& c : parent.children())
        n += c->name == name ? 1 : 0;
    return n;
}

} // namespace

TEST(Controller, StartsOnTheIntroWithTheOverlaysInPlace) {
    GameFixture game;
    BaseClass& main = game.start();
    EXPECT_EQ(main.currentScreen, "tolvane");
    EXPECT_EQ(main.previousScreen(), "");
    EXPECT_FALSE(main.knoppen->visible) << "no menu on the intro";
    EXPECT_EQ(main.getSetting("platform"), 0);
    // The star exists from the start but is both transparent and hidden; openAchievement is what
    // makes it visible.
    EXPECT_EQ(main.achievementStar()->alpha, 0);
    EXPECT_FALSE(main.achievementStar()->visible);
    ASSERT_TRUE(main.drawnCursor()) << "desktops draw their own pointer";
    EXPECT_EQ(game.sounds.libraryLoads, 2) << "requested at start-up and again after loading";
    // Overlays sit above the running screen.
    const Clip& stage = *game.runtime.stage;
    EXPECT_GT(stage.childIndex(main.drawnCursor()),
              stage.childIndex(main.runningScreen->clip().get()));
}

// At 0.2 s the first fade is halfway to black. The second request is neither queued nor allowed to
// replace the first: after a further 1 s, well past the 0.8 s of a whole fade, "start" is still
// the current screen.
TEST(Controller, ASecondSwitchDuringAFadeIsDropped) {
    GameFixture game;
    BaseClass& main = game.start();
    main.openScreen("start");
    game.wait(0.2);
    main.openScreen("end");
    game.wait(1);
    EXPECT_EQ(main.currentScreen, "start");
    EXPECT_EQ(main.previousScreen(), "tolvane");
    EXPECT_FALSE(main.blackScreen) << "the curtain is gone after 0.4 s each way";
}

// Follows one switch along its time line. At 0.2 s the curtain is half closed over the old screen,
// at 0.41 s the screen has just changed beneath it, and at 0.82 s the curtain is gone. The extra
// 0.01 s in each later step puts the check just past the boundary instead of on it.
TEST(Controller, TheFadeTakesPointFourSecondsEachWay) {
    GameFixture game;
    BaseClass& main = game.start();
    main.openScreen("start");
    game.wait(0.2);
    ASSERT_TRUE(main.blackScreen);
    EXPECT_EQ(main.currentScreen, "tolvane");
    game.wait(0.21);
    EXPECT_EQ(main.currentScreen, "start");
    // A little of the fade back has already run at 0.41 s, so the alpha is compared with a
    // tolerance instead of exactly.
    EXPECT_NEAR(main.blackScreen->alpha, 1, 0.1) << "just starting to fade back";
    game.wait(0.41);
    EXPECT_FALSE(main.blackScreen);
}

// The steps share one game and build on each other: the pause menu returns to "start" only because
// that was the screen before it. Each wait of 1 s outlasts the 0.8 s fade, so a following Back
// does not fall into a running switch.
TEST(Controller, BackNavigation) {
    GameFixture game;
    BaseClass& main = game.start();
    game.send(Type::Back);
    game.wait(1);
    EXPECT_EQ(main.currentScreen, "tolvane") << "Back is ignored on the intro";

    main.openScreenNow("start");
    game.send(Type::Back);
    game.wait(1);
    EXPECT_EQ(main.currentScreen, "pause");
    EXPECT_EQ(main.pauseIcon()->child("icon")->currentFrame(), 2) << "the pause2 icon";
    game.send(Type::Back);
    game.wait(1);
    EXPECT_EQ(main.currentScreen, "start") << "back to the screen before the pause menu";

    // The row has to be there before makePopup asks for its kind, because a kind without a row
    // opens nothing.
    core::ScopedPopupRow row("exit", panel("exit"));
    main.makePopup("exit");
    // Lets the opening animation finish; a pop-up that is still opening cannot be closed.
    game.wait(1);
    game.send(Type::Back);
    game.wait(1);
    EXPECT_FALSE(main.popup) << "Back closes a shown pop-up";
    EXPECT_EQ(main.currentScreen, "start");

    main.openScreenNow("end");
    game.send(Type::Back);
    game.wait(1);
    EXPECT_EQ(main.currentScreen, "end") << "Back is ignored on the end screen";
}

TEST(Controller, APopupTakesTheTapButTheRippleStillShows) {
    GameFixture game;
    BaseClass& main = game.start();
    main.makeProgress("level", 1);
    main.makeProgress("level_pos1", 2); // a wall, with its turn arrows
    main.openScreenNow("manager");
    game.wait(0.5);
    Clip* arrow = main.runningScreen->clip()->child("pijlR");
    ASSERT_NE(arrow, nullptr);
    // The arrow's place is turned into stage coordinates once, and both taps use the same point.
    // The pop-up is then the only thing that differs between them.
    platform::Point onArrow = arrow->localToGlobal({0, 0});
    // Goes through the running screen again at each call, so it reads the present position and not
    // a stored copy. It starts at 2, the value given to "level_pos1"; a tap that reaches the right
    // arrow makes it 3.
    auto position = [&] { return main.runningScreen->scenarioHost()->position().value; };

    core::ScopedPopupRow row("card", panel("card"));
    main.makePopup("card");
    game.tap(onArrow);
    EXPECT_EQ(countChildren(*game.runtime.stage, "part"), 1) << "the tap ripple shows";
    game.wait(0.6);
    EXPECT_EQ(countChildren(*game.runtime.stage, "part"), 0) << "the ripple removes itself";
    EXPECT_EQ(position(), 2) << "the view gets neither the press nor the release";

    // Empties the slot at once, without the closing animation, so the next tap can follow
    // directly.
    main.clearPopup();
    game.tap(onArrow);
    game.wait(0.6);
    EXPECT_EQ(position(), 3);
}

TEST(Controller, PopupsOpenAndCloseWithTheirAnimations) {
    GameFixture game;
    BaseClass& main = game.start();
    main.openScreenNow("manager"); // the intro would move on by itself
    core::ScopedPopupRow row("reset", panel("reset"));
    core::ScopedPopupRow credits("credits_ingame", panel("credits_ingame"));

    main.makePopup("reset");
    ASSERT_TRUE(main.popup);
    EXPECT_EQ(main.popup->clip()->y, 200) << "moves in from 200 lower";
    main.makePopup("credits_ingame");
    // The second request is dropped while the slot is taken, and it is not remembered for later.
    EXPECT_EQ(main.popup->kind(), "reset") << "one pop-up at a time";
    main.removePopup();
    EXPECT_FALSE(main.popup->moving) << "not closable while it opens";
    game.wait(0.75);
    EXPECT_EQ(main.popup->clip()->y, 0);
    main.removePopup();
    // removePopup only starts the closing animation. The pop-up stays in its slot, marked as
    // moving, until the animation has ended, which is why the slot is checked again after 0.75 s.
    EXPECT_TRUE(main.popup->moving);
    game.wait(0.75);
    EXPECT_FALSE(main.popup);

    main.makePopup("credits_ingame");
    // The wait is far longer than the opening animation, so the refusal that follows cannot come
    // from a pop-up that is still opening.
    game.wait(2.1);
    main.removePopup();
    game.wait(1);
    ASSERT_TRUE(main.popup) << "the in-game credits close only by the code that opened them";
    main.clearPopup();
    EXPECT_FALSE(main.popup);

    main.makePopup("no such kind");
    EXPECT_FALSE(main.popup);
}

// The id "3" is recorded as "achievement_3" and forwarded once as an unlock action. A repeat plays
// the star and the sound again but leaves the record and the list of actions alone.
TEST(Controller, ASecondAnnouncementShowsTheStarButRecordsNothingNew) {
    GameFixture game;
    BaseClass& main = game.start();
    main.openAchievement("3");
    EXPECT_TRUE(main.achievementStar()->visible);
    EXPECT_EQ(main.getAchievement("achievement_3"), 1);
    EXPECT_EQ(game.app->entry().actionsAsked().back(), "unlock_achievement playing_card3");
    game.wait(2.1);
    EXPECT_FALSE(main.achievementStar()->visible);
    EXPECT_NEAR(main.achievementStar()->rotation, 270, 1e-9);

    std::size_t actions = game.app->entry().actionsAsked().size();
    main.openAchievement("3");
    // Half a second is within the star's showing time, so a turn started anew would still be under
    // way here. The exact 270 shows that the second showing does not turn it again.
    game.wait(0.5);
    EXPECT_TRUE(main.achievementStar()->visible);
    EXPECT_NEAR(main.achievementStar()->rotation, 270, 1e-9) << "already turned";
    EXPECT_EQ(game.sounds.effects, (std::vector<std::string>{"Gem_Reveal", "Gem_Reveal"}));
    EXPECT_EQ(game.app->entry().actionsAsked().size(), actions) << "nothing forwarded again";
    // "4" is a new achievement, so the missing sound comes from the second argument and not from
    // the rule for repeats.
    main.openAchievement("4", true);
    EXPECT_EQ(game.sounds.effects.size(), 2u) << "silent";
}

// The volume to restore has to be taken anew at every loss of focus. The second half would catch a
// remembered 0.8 being put back into a game that the player has muted since.
TEST(Controller, FocusLossMutesAndRestoresTheVolume) {
    GameFixture game;
    BaseClass& main = game.start();
    game.sounds.volume = 0.8;
    main.focusLost();
    EXPECT_EQ(game.sounds.volume, 0);
    main.focusGained();
    EXPECT_EQ(game.sounds.volume, 0.8);

    game.sounds.volume = 0;
    main.focusLost();
    main.focusGained();
    EXPECT_EQ(game.sounds.volume, 0) << "a muted game stays muted";
}

TEST(Controller, PhonesArmTheBackKeyAndAskForAReviewAtTheEnd) {
    GameFixture game;
    BaseClass& main = game.start(1);
    EXPECT_EQ(main.getSetting("platform"), 1);
    EXPECT_EQ(main.getSetting("quality"), 2) << "phones default to medium quality";
    EXPECT_EQ(game.app->entry().backHandlers(), 1);
    EXPECT_EQ(game.app->native().count("immersive"), 1);
    EXPECT_FALSE(main.drawnCursor()) << "no drawn pointer on phones";
    main.focusGained();
    EXPECT_EQ(game.app->entry().backHandlers(), 2) << "re-armed on activation";

    main.openScreenNow("start");
    game.send(Type::Back);
    game.wait(1);
    EXPECT_EQ(main.currentScreen, "pause") << "one press reaches the controller once";
    // Opening the end screen is enough to ask for the review; the native side counts the calls.
    main.openScreenNow("end");
    EXPECT_EQ(game.app->native().count("review"), 1);
}

// Every case gets a game of its own, because the flags are handed over at start-up. The kiosk
// build has a stopwatch too, but keeps it hidden, and it is the only one of the four with a
// countdown.
TEST(Controller, BuildFlagsPickTheBadgeAndAllowTheTestingSetting) {
    struct Case {
        core::BuildFlags flags;
        int frame;
        bool visible;
    };
    core::BuildFlags translator, testing, press, kiosk;
    translator.translatorBuild = true;
    testing.testingMode = true;
    press.pressBuild = true;
    kiosk.gamescomMode = true;
    for (const Case& c : {Case{translator, 2, true}, Case{testing, 5, true}, Case{press, 3, true},
                          Case{kiosk, 1, false}}) {
        GameFixture game;
        BaseClass& main = game.start(0, c.flags);
        ASSERT_TRUE(main.stopwatch);
        EXPECT_EQ(main.stopwatch->currentFrame(), c.frame);
        EXPECT_EQ(main.stopwatch->visible, c.visible);
        EXPECT_EQ(bool(main.countdown()), c.flags.gamescomMode);
    }

    GameFixture shipped;
    EXPECT_FALSE(shipped.start().stopwatch);
    shipped.base().makeSetting("testingMode", 1);
    // makeSetting saves at once, so the 1 is on disk when the game restarts. The 0 therefore comes
    // from loading without the testing flag, not from a lost save.
    EXPECT_EQ(shipped.restart().getSetting("testingMode"), 0) << "cleared at load";

    core::BuildFlags debugging = testing;
    debugging.debuggerOn = true;
    GameFixture debugGame;
    BaseClass& withDebugger = debugGame.start(0, debugging);
    ASSERT_TRUE(withDebugger.debugOverlay());
    withDebugger.setDebugger("//IV 3 1");
    EXPECT_EQ(withDebugger.debugOverlay()->textField()->text(), "debugger://IV 3 1");

    GameFixture testingGame;
    // The counterpart of the shipped build: with the testing flag the saved setting survives the
    // restart, and it sets "level" to 1 on the way to the manager screen.
    testingGame.start(0, testing).makeSetting("testingMode", 1);
    BaseClass& again = testingGame.restart();
    EXPECT_EQ(again.getSetting("testingMode"), 1);
    testingGame.wait(1);
    EXPECT_EQ(again.currentScreen, "manager") << "the testing setting skips the intro";
    EXPECT_EQ(again.getProgress("level"), 1);
}

// Fifteen minutes are 900 s. The two waits end at 899.5 s and 900.5 s, so the pop-up has to open
// within that one second.
TEST(Controller, TheKioskCountdownOpensItsPopupAfterFifteenMinutes) {
    core::ScopedPopupRow row("gamescom", panel("gamescom"));
    core::BuildFlags kiosk;
    kiosk.gamescomMode = true;
    GameFixture game;
    BaseClass& main = game.start(0, kiosk);
    // Leaves the intro first, which would move on by itself during the long wait. The start screen
    // would not do either, because opening it stops the countdown.
    main.openScreenNow("manager");
    main.countdown()->startTimer();
    game.wait(899.5);
    EXPECT_FALSE(main.popup);
    EXPECT_FALSE(main.stopwatch->visible);
    game.wait(1);
    ASSERT_TRUE(main.popup);
    EXPECT_EQ(main.popup->kind(), "gamescom");
    EXPECT_TRUE(main.stopwatch->visible);
    EXPECT_FALSE(main.countdown()->running());

    main.clearPopup();
    // A countdown that has run out can be started again.
    main.countdown()->startTimer();
    game.wait(10);
    main.openScreenNow("start");
    EXPECT_FALSE(main.countdown()->running()) << "the start screen stops the countdown";
}
