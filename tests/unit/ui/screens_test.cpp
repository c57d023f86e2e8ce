// The studio intro, the start screen and the end screen on the headless game.
#include "screens_fixture.h"
#include "ui/ButtonMC.h"
#include "ui/endScreen.h"
#include "ui/startScreen.h"
#include "ui/tolvaneScreen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

using namespace screens_test;
using platform::Clip;
using platform::InputEvent;

namespace {

// The film part `name` of the running intro.
Clip* filmPart(core::BaseClass& main, const char* name) {
    // The lookup starts from runningScreen, so it works only while the intro is open. A film
    // without that part gives null, as does a screen without a film, which is why callers assert
    // before they dereference.
    Clip* film = main.runningScreen->clip()->child("film");
    return film ? film->child(name) : nullptr;
}

} // namespace

// --- the intro ---

TEST_F(ScreensTest, TheIntroRunsAboutEightSecondsThenFadesToTheStartScreen) {
    core::BaseClass& main = start();
    ASSERT_EQ(main.currentScreen, "tolvane");
    EXPECT_EQ(played("tolvane_sound"), 1);
    EXPECT_FALSE(main.knoppen->visible) << "no corner buttons during the film";
    Clip* cover = filmPart(main, "blackScreen");
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->alpha, 1) << "the film starts covered";

    game().wait(1.4);
    EXPECT_EQ(cover->alpha, 0) << "opened from 1 s over 0.3 s";
    game().wait(5.7); // 7.1 s
    EXPECT_GT(cover->alpha, 0) << "closing again from 7 s";
    game().wait(0.8); // 7.9 s
    EXPECT_EQ(main.currentScreen, "tolvane");
    EXPECT_FALSE(main.blackScreen);
    // The switch shows in two steps: blackScreen is set as it begins, while currentScreen keeps
    // its old name until the new screen opens. At 7.9 s neither has changed, at 8.1 s the first
    // has, and by 8.5 s the name has followed.
    game().wait(0.2); // 8.1 s
    EXPECT_TRUE(main.blackScreen) << "the switch to the start screen starts at 8 s";
    game().wait(0.4); // 8.5 s
    EXPECT_EQ(main.currentScreen, "start");
}

TEST_F(ScreensTest, TheIntroRunsOnTimeThroughTheBackKeyAndEarlyTaps) {
    core::BaseClass& main = start();
    const platform::Point middle{400, 240};
    // In its first second nothing skips the film; the Back key never does.
    game().tap(middle);
    game().send(platform::InputEvent::pressed(platform::Key::Space));
    game().send(platform::InputEvent::pressed(platform::Key::Enter));
    game().wait(0.9);
    // The rounds end at 1.4 s, 1.9 s and so on up to 6.9 s, so the Back key is tried both inside
    // and well past the first second, and the last check still comes before the switch at 8 s.
    for (int i = 0; i < 12; ++i) {
        game().send(InputEvent::Type::Back);
        game().wait(0.5);
        ASSERT_EQ(main.currentScreen, "tolvane") << "after " << 0.9 + (i + 1) * 0.5 << " s";
        ASSERT_FALSE(main.blackScreen) << "no switch asked for";
    }
    // 0.9 + 6 + 1.6 gives 8.5 s, the moment by which an untouched intro has changed screens.
    game().wait(1.6);
    EXPECT_EQ(main.currentScreen, "start") << "on time";
}

TEST_F(ScreensTest, ATapOrAKeySkipsTheIntroFromItsSecondSecond) {
    // The empty entry stands for a tap and must stay first: its round calls start(), and the key
    // rounds restart the game made there.
    const std::vector<std::optional<platform::Key>> ways = {
        std::nullopt, platform::Key::Space, platform::Key::Enter, platform::Key::Escape};
    for (const auto& way : ways) {
        SCOPED_TRACE(way ? static_cast<int>(*way) : -1);
        core::BaseClass& main = way ? game().restart() : start();
        game().wait(1.1);
        if (way)
            game().send(platform::InputEvent::pressed(*way));
        else
            game().tap({400, 240});
        // Two seconds have passed in all, far short of the 8 s at which the film ends by itself,
        // so only the skip can have opened the start screen.
        game().wait(0.9);
        EXPECT_EQ(main.currentScreen, "start");
    }
}

TEST_F(ScreensTest, TheHintKeyDoesNotSkipTheIntro) {
    core::BaseClass& main = start();
    // Past the first second a tap or Space would skip, so a film still running at 2.5 s is down to
    // the key itself.
    game().wait(1.5);
    game().send(platform::InputEvent::pressed(platform::Key::Hint));
    game().wait(1);
    EXPECT_EQ(main.currentScreen, "tolvane");
}

TEST_F(ScreensTest, TheFilmPartsMoveBackToTheirEditorPlaces) {
    core::BaseClass& main = start();
    Clip* rower = filmPart(main, "rower");
    Clip* kader = filmPart(main, "kader");
    Clip* bergen = filmPart(main, "bergen");
    Clip* letters = filmPart(main, "letters");
    Clip* bomen = filmPart(main, "bomen");
    ASSERT_TRUE(rower && kader && bergen && letters && bomen);
    // With a single tree the set of angles below could never hold more than one value.
    ASSERT_GT(bomen->numChildren(), 1);

    EXPECT_EQ(rower->x, -80);
    EXPECT_TRUE(rower->isPlaying()) << "the rower rows by itself";
    EXPECT_DOUBLE_EQ(kader->scaleX, 1.2);
    EXPECT_EQ(bergen->y, 4);
    std::set<double> angles;
    for (const platform::ClipPtr& tree : bomen->children()) {
        EXPECT_GE(tree->rotation, -10);
        EXPECT_LE(tree->rotation, -5);
        angles.insert(tree->rotation);
    }
    // The set drops equal angles, so this proves that two trees differ, not that no two are alike.
    EXPECT_GT(angles.size(), 1u) << "each tree draws its own angle";
    EXPECT_FALSE(letters->isPlaying());
    EXPECT_EQ(letters->currentFrame(), 1);

    game().wait(3.9);
    EXPECT_FALSE(letters->isPlaying()) << "the lettering waits until 4 s";
    game().wait(0.2);
    EXPECT_TRUE(letters->isPlaying());

    game().wait(3.8); // 7.9 s: every tween but the trees' has ended
    EXPECT_NEAR(rower->x, 20, 1e-9);
    EXPECT_FALSE(rower->isPlaying()) << "the rower has come to rest";
    EXPECT_EQ(rower->currentFrame(), rower->totalFrames()) << "at the end of its stroke";
    EXPECT_NEAR(kader->scaleX, 1, 0.01);
    EXPECT_NEAR(bergen->y, 0, 1e-9);
    EXPECT_EQ(letters->currentFrame(), letters->totalFrames()) << "the lettering stays written";
    EXPECT_FALSE(letters->isPlaying());
    // The trees are still turning back, hence the half degree of room; they started between 5 and
    // 10 degrees off.
    for (const platform::ClipPtr& tree : bomen->children())
        EXPECT_NEAR(tree->rotation, 0, 0.5);
}

// --- the start screen ---

TEST_F(ScreensTest, TheStartButtonSaysContinueOnceAGameIsUnderWay) {
    struct Case {
        int level;
        const char* label;
    };
    for (const Case& c : {Case{0, "Start"}, Case{1, "Continue"}, Case{3, "Continue"}}) {
        core::BaseClass& main = start();
        main.makeProgress("level", c.level);
        main.openScreenNow("start");
        auto* screen = dynamic_cast<ui::startScreen*>(main.runningScreen.get());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(screen->button());
        EXPECT_EQ(screen->button()->stateName(), c.label) << "level " << c.level;

        // The button takes no press until its fade-in has reached opacity 0.7, which happens
        // before 2.9 s; 3.1 s is beyond that.
        game().wait(3.1);
        game().tap(at(*screen->button()->clip));
        // The value is set, not raised: the round that began at level 3 also ends at level 1.
        EXPECT_EQ(main.getProgress("level"), 1) << c.label << " stores level 1";
        game().wait(0.9);
        EXPECT_EQ(main.currentScreen, "manager") << c.label << " opens the game";
    }
}

TEST_F(ScreensTest, ATapBeforeTheButtonFadesInDoesNothing) {
    core::BaseClass& main = start();
    main.openScreenNow("start");
    auto* screen = dynamic_cast<ui::startScreen*>(main.runningScreen.get());
    ASSERT_TRUE(screen);
    Clip& knop = *screen->button()->clip;
    EXPECT_EQ(knop.alpha, 0);
    // Taps are timed from the opening, and each wait is what is left until the next one. Coming
    // from 0.5 s plus a frame, the wait for 1.5 s is a little under a second, so the extra frames
    // do not add up.
    const double opened = game().runtime.time();
    for (double t : {0.5, 1.5, 2.4}) {
        game().wait(opened + t - game().runtime.time());
        game().tap(at(knop));
        game().steps(1);
        EXPECT_EQ(main.getProgress("level"), 0) << "a tap at " << t << " s";
        EXPECT_FALSE(main.blackScreen) << "a tap at " << t << " s";
    }
    game().wait(0.5); // about 2.9 s: the fade-in is past opacity 0.7
    game().tap(at(knop));
    EXPECT_EQ(main.getProgress("level"), 1);
    EXPECT_TRUE(main.blackScreen);
}

TEST_F(ScreensTest, TheStartScreenLiftsItsCoverAndLetsTheLightWander) {
    core::BaseClass& main = start();
    main.openScreenNow("start");
    Clip* kader = main.runningScreen->clip()->child("kader");
    ASSERT_TRUE(kader);
    Clip* txt = kader->child("txt");
    ASSERT_TRUE(txt);
    EXPECT_FALSE(txt->isPlaying()) << "the title holds its first frame";
    EXPECT_EQ(txt->currentFrame(), 1);
    ASSERT_TRUE(kader->child("zwart"));
    EXPECT_EQ(kader->child("zwart")->alpha, 1);
    EXPECT_EQ(played("Beamer_Loop"), 1) << "the projector hums from the start";
    EXPECT_EQ(played("Beamer_Start"), 0) << "the projector starts after 0.4 s";

    Clip* spot = kader->child("spot");
    ASSERT_TRUE(spot);
    std::set<double> xs;
    // Forty samples 0.1 s apart cover 4 s, which takes in the projector's start at 0.4 s and the
    // whole lift of the cover.
    for (int i = 0; i < 40; ++i) {
        game().wait(0.1);
        EXPECT_LE(std::abs(spot->x), 15);
        EXPECT_LE(std::abs(spot->y), 15 + 1e-9) << "once it has left y 30";
        xs.insert(spot->x);
        // The cover is looked up by name at each check, since it is taken out of kader once lifted
        // and a kept raw pointer could outlive it.
        if (i == 0) {
            EXPECT_TRUE(kader->child("zwart")) << "still lifting at 0.1 s";
        }
    }
    EXPECT_GT(xs.size(), 10u) << "the light keeps moving";
    EXPECT_EQ(played("Beamer_Start"), 1);
    EXPECT_FALSE(kader->child("zwart")) << "the cover is removed once lifted";
    EXPECT_EQ(txt->currentFrame(), 1);
}

TEST_F(ScreensTest, TheLightStopsWanderingWhenTheScreenGoes) {
    core::BaseClass& main = start();
    main.openScreenNow("start");
    // The owning pointer keeps the light alive after its screen is gone, so its address can still
    // be looked up among the tweens.
    platform::ClipPtr spot = main.runningScreen->clip()->child("kader")->childPtr("spot");
    main.openScreenNow("end");
    EXPECT_FALSE(game().runtime.tweens.isTweening(spot.get()));
    // A wander made of one tween after another could start again later; the second look after a
    // second rules that out.
    game().wait(1);
    EXPECT_FALSE(game().runtime.tweens.isTweening(spot.get()));
}

// --- the end screen ---

TEST_F(ScreensTest, TheEndScreenReviewButtonOpensThisBuildsStorePage) {
    struct Case {
        int platform;
        int store;
        const char* label;
        const char* page;
    };
    // Store number 4 changes the page on platform 0. Platform 1 gets the same number and still
    // opens its own store page.
    for (const Case& c : {Case{0, 0, "Tell us what you think", "/steam/velmora"},
                          Case{0, 4, "Tell us what you think", "/gog/velmora"},
                          Case{1, 4, "Leave a review", "/google-play/air.com.Tolvane.Velmora"},
                          Case{2, 0, "Leave a review", "/app-store/id5093318742"}}) {
        core::BaseClass& main = start(c.platform);
        // A zero is not written, so those rounds run on the setting a new game has.
        if (c.store) main.makeSetting("store", c.store);
        main.openScreenNow("end");
        auto* screen = dynamic_cast<ui::endScreen*>(main.runningScreen.get());
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->reviewButton()->stateName(), c.label);
        game().wait(0.5);
        game().tap(at(*screen->reviewButton()->clip));
        const auto& urls = game().system.openedUrls();
        // One entry in each round shows that a tap opens one page and that start() begins with an
        // empty list. It has to be an assert, as urls[0] is read next.
        ASSERT_EQ(urls.size(), 1u) << c.label;
        EXPECT_NE(urls[0].find(c.page), std::string::npos) << urls[0];
        game().wait(1);
        EXPECT_EQ(main.currentScreen, "end") << "a link leaves the end screen open";
    }
}

TEST_F(ScreensTest, ContinueOnTheEndScreenGoesBackIntoTheGameKeepingProgress) {
    core::BaseClass& main = start();
    main.makeProgress("game_ended", 1);
    main.openScreenNow("end");
    EXPECT_FALSE(main.knoppen->visible) << "no corner buttons on the end screen";
    auto* screen = dynamic_cast<ui::endScreen*>(main.runningScreen.get());
    ASSERT_TRUE(screen);
    Clip* container = main.runningScreen->clip()->child("container");
    ASSERT_TRUE(container);
    EXPECT_EQ(container->x, 400);
    EXPECT_EQ(container->y, 240);
    EXPECT_EQ(screen->continueButton()->clip->y, 80);
    EXPECT_EQ(screen->reviewButton()->clip->y, 135);

    game().tap(at(*screen->continueButton()->clip));
    game().wait(0.9);
    EXPECT_EQ(main.currentScreen, "manager");
    EXPECT_EQ(main.getProgress("game_ended"), 1);
}

TEST_F(ScreensTest, APhoneAsksForTheRateDialogEachTimeTheEndScreenOpens) {
    for (int platformNumber : {1, 2}) {
        core::BaseClass& main = start(platformNumber);
        core::NativeServices& native = game().app->native();
        // The count is zero after each start(), so the 2 below belongs to this round alone.
        EXPECT_EQ(native.count("review"), 0);
        main.openScreenNow("end");
        // Leaving for the manager and coming back makes a second opening in the same run; a dialog
        // asked for once per run would count 1.
        main.openScreenNow("manager");
        main.openScreenNow("end");
        EXPECT_EQ(native.count("review"), 2) << "platform " << platformNumber;
    }
    core::BaseClass& desktop = start(0);
    desktop.openScreenNow("end");
    EXPECT_EQ(game().app->native().count("review"), 0) << "desktops have no rate dialog";
}
