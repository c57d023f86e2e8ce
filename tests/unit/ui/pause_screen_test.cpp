// The pause menu: its pages and tabs, the remembered tab, the language switch in
// place, the platform's own buttons, the toggles and the walkthrough link.
#include "pause_fixture.h"
#include "services/urlClass.h"
#include "ui/AchievementsMC.h"
#include "ui/SocialsMC.h"
#include "ui/SoundSlider.h"
#include "ui/TextMC.h"

using namespace pause_test;
using ui::ButtonMC;
using ui::pauseScreen;

namespace {

// Each start() in a test gives a fresh game, so tests that loop over cases call it once per case
// wherever leftovers of the last case would matter.
class PauseScreenTest : public PauseFixture {
protected:
    // The text as displayed, without markup. No text or no field gives an empty string, which lets
    // a comparison fail with a message instead of crashing.
    static std::string textOf(const ui::TextMC* t) {
        return t && t->field() ? t->field()->textField()->plainText() : "";
    }
    // Finds the first cards in order, numbered from 1; 18 is the full set the achievements page
    // looks for.
    void findCards(int cards) {
        for (int n = 1; n <= cards; ++n)
            main().makeAchievement("achievement_" + std::to_string(n));
    }
};

TEST_F(PauseScreenTest, FirstOpeningShowsSettingsAndTheNextTheLastPageWithoutMovingTheArrow) {
    start();
    // Nothing has been chosen yet, and the settings page is what such a game opens with.
    EXPECT_EQ(main().pauseMenuSelected, 0);
    pauseScreen& menu = openPause();
    ASSERT_EQ(menu.shownPage(), pauseScreen::kSettings);
    EXPECT_DOUBLE_EQ(menu.arrow().x, -120);
    // Only the shown page rests at 240. The others are parked at -1000, far above the stage, and
    // their tabs are dark.
    for (int tab : pauseScreen::kTabOrder) {
        const platform::Clip& page = *menu.page(tab);
        const bool shown = tab == pauseScreen::kSettings;
        EXPECT_EQ(page.shownOnStage(), shown) << page.name;
        EXPECT_DOUBLE_EQ(page.y, shown ? 240 : -1000) << page.name;
        EXPECT_EQ(menu.tab(tab)->uiterlijk, shown ? ButtonMC::kLight : ButtonMC::kDark);
    }
    // The version label belongs to the info page alone, although it hangs on the screen and not on
    // that page.
    EXPECT_FALSE(menu.version()->clip->visible);

    // The info tab: the arrow glides there, the page comes in from below.
    tapOn(menu.tab(pauseScreen::kInfo));
    EXPECT_EQ(main().pauseMenuSelected, pauseScreen::kInfo);
    // A tenth of a second is part way through the movement: the arrow is between the two tabs and
    // the page still below its place. The old page does not glide out; it is hidden and parked at
    // once.
    game().wait(0.1);
    EXPECT_GT(menu.arrow().x, -120);
    EXPECT_LT(menu.arrow().x, 120);
    EXPECT_GT(menu.page(pauseScreen::kInfo)->y, 240);
    EXPECT_FALSE(menu.page(pauseScreen::kSettings)->visible);
    EXPECT_DOUBLE_EQ(menu.page(pauseScreen::kSettings)->y, -1000);
    // 0.35 s since the tap, the time openPause also allows for a page to settle.
    game().wait(0.25);
    EXPECT_DOUBLE_EQ(menu.arrow().x, 120);
    EXPECT_DOUBLE_EQ(menu.page(pauseScreen::kInfo)->y, 240);
    EXPECT_TRUE(menu.version()->clip->shownOnStage());

    // Away and back: the info page again, the arrow already under its tab.
    main().openScreenNow("start");
    main().openScreenNow("pause");
    // menu still refers to the first screen, so the new one has to be fetched. The local name
    // hides the fixture's method, hence this->.
    pauseScreen& again = this->menu();
    EXPECT_EQ(again.shownPage(), pauseScreen::kInfo);
    EXPECT_DOUBLE_EQ(again.arrow().x, 120);
    // Being at 120 is not enough: the arrow must have been placed there without a tween, as no tab
    // was pressed on this screen.
    EXPECT_FALSE(game().runtime.tweens.isTweening(&again.arrow()));
    // The page starts 100 below its place and fully transparent, then rises to 240 as it fades in.
    EXPECT_DOUBLE_EQ(again.page(pauseScreen::kInfo)->y, 340) << "the page still comes in";
    EXPECT_DOUBLE_EQ(again.page(pauseScreen::kInfo)->alpha, 0);
    game().wait(0.35);
    EXPECT_DOUBLE_EQ(again.page(pauseScreen::kInfo)->y, 240);
    EXPECT_DOUBLE_EQ(again.page(pauseScreen::kInfo)->alpha, 1);
}

TEST_F(PauseScreenTest, PressingTheShownTabMovesAndRedrawsNothing) {
    start();
    pauseScreen& menu = openPause();
    // Keeps the address of each tab's drawing. A redraw would put another clip there, which a look
    // at the picture alone could miss.
    std::vector<platform::Clip*> drawings;
    for (int tab : pauseScreen::kTabOrder)
        drawings.push_back(menu.tab(tab)->icon());

    tapOn(menu.tab(pauseScreen::kSettings));
    // Asked straight after the tap, before any time passes; a page that moved and came back would
    // look the same once settled.
    EXPECT_FALSE(game().runtime.tweens.isTweening(menu.page(pauseScreen::kSettings)));
    game().wait(0.35);
    EXPECT_DOUBLE_EQ(menu.arrow().x, -120);
    EXPECT_DOUBLE_EQ(menu.page(pauseScreen::kSettings)->y, 240);
    for (std::size_t i = 0; i < drawings.size(); ++i)
        EXPECT_EQ(menu.tab(pauseScreen::kTabOrder[i])->icon(), drawings[i]) << "tab " << i;
}

TEST_F(PauseScreenTest, EveryTabShowsItsPageUnderItsArrow) {
    // The tabs from left to right, 60 apart around the middle.
    struct Tab {
        int page;
        double x;
    };
    // Also the order the tabs are pressed in. The first is already shown after opening, so that
    // press has nothing to change.
    constexpr Tab kTabs[] = {{pauseScreen::kSettings, -120},
                             {pauseScreen::kAchievements, -60},
                             {pauseScreen::kLanguage, 0},
                             {pauseScreen::kHelp, 60},
                             {pauseScreen::kInfo, 120}};
    start();
    pauseScreen& menu = openPause();
    for (const Tab& tab : kTabs) {
        tapOn(menu.tab(tab.page));
        game().wait(0.35);
        EXPECT_EQ(menu.shownPage(), tab.page);
        EXPECT_DOUBLE_EQ(menu.arrow().x, tab.x) << "page " << tab.page;
        EXPECT_DOUBLE_EQ(menu.tab(tab.page)->clip->x, tab.x) << "page " << tab.page;
        // Checks all five pages after each press, so a page left showing behind the new one is
        // caught too.
        for (const Tab& other : kTabs)
            EXPECT_EQ(menu.page(other.page)->shownOnStage(), other.page == tab.page)
                << tab.page << " " << other.page;
    }
}

TEST_F(PauseScreenTest, AchievementsPageFollowsTheCardsFound) {
    struct Case {
        int cards;
        bool missingText, foundText, prize, shop;
    };
    // The numbers stand on both sides of each limit: the shop button appears with the first card,
    // and the prize and the second text only with the eighteenth, when the first text goes.
    for (Case c : {Case{0, true, false, false, false}, Case{1, true, false, false, true},
                   Case{17, true, false, false, true}, Case{18, false, true, true, true}}) {
        // A new game for every case; otherwise the cards found in one would still count in the
        // next.
        start();
        findCards(c.cards);
        pauseScreen& menu = openPause();
        ASSERT_NE(menu.grid(), nullptr);
        EXPECT_DOUBLE_EQ(menu.grid()->clip()->y, 30);
        EXPECT_EQ(menu.text("AchievementText") != nullptr, c.missingText) << c.cards;
        EXPECT_EQ(menu.text("AchievementText2") != nullptr, c.foundText) << c.cards;
        EXPECT_EQ(menu.button("prize") != nullptr, c.prize) << c.cards;
        EXPECT_EQ(menu.button("shop") != nullptr, c.shop) << c.cards;
        // With no cards there is no shop button. Whether it should be there was checked above, so
        // here only an existing one is measured.
        if (ButtonMC* shop = menu.button("shop")) {
            EXPECT_EQ(shop->stateName(), "AchievementButton3");
            EXPECT_DOUBLE_EQ(shop->clip->y, 170);
        }
        if (ButtonMC* prize = menu.button("prize")) {
            EXPECT_DOUBLE_EQ(prize->clip->y, -90);
        }
    }
}

TEST_F(PauseScreenTest, OpeningTheAchievementsPageBlinksNewCardsOnce) {
    start();
    findCards(1);
    pauseScreen& menu = openPause();
    // Counted after the card is found and the menu opened, so a cue from either does not pass for
    // the blink.
    const int before = count("Achievement_Unlock");
    tapOn(menu.tab(pauseScreen::kAchievements));
    game().wait(0.1);
    EXPECT_EQ(count("Achievement_Unlock"), before + 1);
    // Leaves the page and returns to it, which would play the cue a second time if the card still
    // counted as new.
    tapOn(menu.tab(pauseScreen::kSettings));
    tapOn(menu.tab(pauseScreen::kAchievements));
    game().wait(0.1);
    EXPECT_EQ(count("Achievement_Unlock"), before + 1) << "a card blinks once in its life";
}

TEST_F(PauseScreenTest, NederlandsRelabelsEveryPageInPlace) {
    start();
    findCards(1);
    pauseScreen& menu = openPause();
    tapOn(menu.tab(pauseScreen::kLanguage));
    game().wait(0.35);
    // Both pointers are taken before the switch and read again after it, to show that the same
    // button and text changed their words.
    ButtonMC* reset = menu.button("reset");
    ui::TextMC* help = menu.text("HelpMenu");
    ASSERT_TRUE(reset && help);
    EXPECT_EQ(labelOf(reset), "Reset Game");
    EXPECT_EQ(menu.button("lang0")->uiterlijk, ButtonMC::kLight);
    EXPECT_EQ(menu.button("lang4")->uiterlijk, ButtonMC::kDark);

    tapOn(menu.button("lang4"));
    // The choice has to reach two places: the stored setting, which outlives the game, and the
    // language service, which the texts are drawn from.
    EXPECT_EQ(main().getSetting("language"), 4);
    EXPECT_EQ(language().languageNum(), 4);
    EXPECT_EQ(&menu, &this->menu()) << "the menu is not rebuilt";
    EXPECT_EQ(menu.shownPage(), pauseScreen::kLanguage);
    EXPECT_EQ(menu.button("reset"), reset);
    EXPECT_EQ(labelOf(reset), "Opnieuw beginnen");
    EXPECT_EQ(labelOf(menu.button("walkthrough")), "Oplossing bekijken");
    EXPECT_EQ(labelOf(menu.button("discord")), "Praat mee op Discord");
    EXPECT_EQ(labelOf(menu.button("review")), "Laat weten wat je ervan vindt");
    EXPECT_EQ(labelOf(menu.button("more")), "Meer van Tolvane");
    EXPECT_EQ(labelOf(menu.button("credits")), "Makers");
    EXPECT_EQ(labelOf(menu.button("shop")), "Koop het echte kaartspel");
    // rfind with position 0 asks whether the text begins with these words, so the rest of the
    // translation may change freely.
    EXPECT_EQ(textOf(help).rfind("Zit je vast", 0), 0u) << textOf(help);
    EXPECT_EQ(textOf(menu.text("AchievementText")).rfind("Achttien", 0), 0u);
    // The language list marks the new language and keeps every label in its own font.
    EXPECT_EQ(menu.button("lang4")->uiterlijk, ButtonMC::kLight);
    EXPECT_EQ(menu.button("lang0")->uiterlijk, ButtonMC::kDark);
    EXPECT_EQ(labelOf(menu.button("lang12")), "日本語");
    // The page's other labels follow the current language, but a language's own name needs the
    // font of that language: with a Dutch font the Japanese name might have no letters to show.
    EXPECT_EQ(menu.button("lang12")->label()->textField()->font, language().getFont(12));
    // Saved with the other settings.
    main().openScreenNow("start");
    // restart() gives a new game, which can know the number 4 only from what the old one saved.
    EXPECT_EQ(game().restart().getSetting("language"), 4);
}

TEST_F(PauseScreenTest, LanguageListStandsInThreeColumnsOfSeven) {
    start();
    // Set before the menu is opened, so the marked button below comes from building the list and
    // not from a press.
    language().setLanguageNum(12);
    pauseScreen& menu = openPause();
    struct Case {
        int number;
        double x, y;
        const char* label;
    };
    // The top and bottom button of each column. Seven rows from -140 to 160 are 50 apart. The
    // numbers do not follow the places in the list: 17 heads the middle column.
    for (Case c : {Case{0, -150, -140, "English"}, Case{5, -150, 160, "Русский"},
                   Case{17, 0, -140, "Tiếng Việt"}, Case{13, 0, 160, "Türkçe"},
                   Case{14, 150, -140, "Čeština"}, Case{4, 150, 160, "Nederlands"}}) {
        ButtonMC* b = menu.button("lang" + std::to_string(c.number));
        ASSERT_NE(b, nullptr) << c.number;
        EXPECT_DOUBLE_EQ(b->clip->x, c.x) << c.label;
        EXPECT_DOUBLE_EQ(b->clip->y, c.y) << c.label;
        EXPECT_EQ(labelOf(b), c.label);
        // number is the language a press chooses and fontNum the font of the label; for these
        // buttons they are the same.
        EXPECT_EQ(b->number, c.number);
        EXPECT_EQ(b->fontNum, c.number);
    }
    EXPECT_EQ(menu.button("lang12")->uiterlijk, ButtonMC::kLight) << "the current language";
    EXPECT_EQ(menu.button("lang0")->uiterlijk, ButtonMC::kDark);
    // Counts by the start of the name, so other things on the page are left out. Three full
    // columns of seven make 21.
    int languages = 0;
    for (const auto& c : menu.page(pauseScreen::kLanguage)->children())
        languages += c->name.rfind("lang", 0) == 0 ? 1 : 0;
    EXPECT_EQ(languages, 21);
}

TEST_F(PauseScreenTest, EachPlatformGetsItsOwnButtonsAndRows) {
    struct Case {
        int platformNumber;
        bool corner, quality;
        double effectsY, musicY, resetY;
        const char* review;
        const char* version;
    };
    // Rows stand 60 apart. On Android the quality button is a fourth row at 90, and the other
    // three move up by 20: -70, -10, 50 become -90, -30, 30. Only the desktop has the corner with
    // the exit and full-screen buttons.
    for (Case c : {Case{0, true, false, -70, -10, 50, "Tell us what you think", "desktop"},
                   Case{1, false, true, -90, -30, 30, "Leave a review", "android"},
                   Case{2, false, false, -70, -10, 50, "Leave a review", "iOS"}}) {
        start(c.platformNumber);
        pauseScreen& menu = openPause();
        EXPECT_EQ(menu.button("exit") != nullptr, c.corner) << c.platformNumber;
        EXPECT_EQ(menu.button("full") != nullptr, c.corner) << c.platformNumber;
        EXPECT_EQ(menu.clip()->child("corner") != nullptr, c.corner) << c.platformNumber;
        // Stops the test on a mismatch, because the next lines use the button wherever one is
        // expected.
        ASSERT_EQ(menu.button("quality") != nullptr, c.quality) << c.platformNumber;
        if (c.quality) {
            EXPECT_DOUBLE_EQ(menu.button("quality")->clip->y, 90);
        }
        EXPECT_DOUBLE_EQ(menu.slider(ui::SoundSlider::kEffects)->clip()->y, c.effectsY);
        EXPECT_DOUBLE_EQ(menu.slider(ui::SoundSlider::kMusic)->clip()->y, c.musicY);
        EXPECT_DOUBLE_EQ(menu.button("reset")->clip->y, c.resetY);
        EXPECT_EQ(menu.button("review")->stateName(), c.review);
        EXPECT_EQ(textOf(menu.version()).rfind(c.version, 0), 0u) << textOf(menu.version());
        EXPECT_EQ(menu.button("testing"), nullptr) << "only in testing builds";
    }
}

TEST_F(PauseScreenTest, QualityButtonAlternatesBetweenHighAndLow) {
    start(1);
    EXPECT_EQ(main().getSetting("quality"), 2) << "a first phone run starts at medium";
    pauseScreen& menu = openPause();
    ButtonMC* quality = menu.button("quality");
    ASSERT_NE(quality, nullptr);
    // The button's state runs one below the setting: medium is setting 2 and state 1. Its label
    // already reads low.
    EXPECT_EQ(quality->waarde, 1);
    EXPECT_EQ(labelOf(quality), "Quality: low");
    struct Step {
        int state, setting;
        platform::Quality shown;
    };
    // The first press leaves medium for low, and from then on presses go between high and low:
    // states 1, 2, 0, 2. Medium does not come back, and the setting stays one above the state.
    for (Step s : {Step{2, 3, platform::Quality::Low}, Step{0, 1, platform::Quality::High},
                   Step{2, 3, platform::Quality::Low}}) {
        tapOn(quality);
        game().wait(0.3);
        EXPECT_EQ(quality->waarde, s.state);
        EXPECT_EQ(main().getSetting("quality"), s.setting);
        EXPECT_EQ(game().runtime.display().quality(), s.shown);
    }
    EXPECT_EQ(labelOf(quality), "Quality: low");
}

TEST_F(PauseScreenTest, QualityStateComesFromTheSetting) {
    // Setting 0 shares state 0 with setting 1; above that the state is the setting less one. The
    // first pair gives the list its type, and the bare braces after it are converted to that type.
    for (auto [setting, state] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}}) {
        start(1);
        // Stored before the menu opens, since the button takes its state from the setting as it is
        // built.
        main().makeSetting("quality", setting);
        EXPECT_EQ(openPause().button("quality")->waarde, state) << "quality " << setting;
    }
}

TEST_F(PauseScreenTest, TestingToggleInTestingBuilds) {
    // The button exists only with this flag, which is given to the game at its start.
    core::BuildFlags testing;
    testing.testingMode = true;
    start(0, testing);
    pauseScreen& menu = openPause();
    ButtonMC* toggle = menu.button("testing");
    ASSERT_NE(toggle, nullptr);
    EXPECT_DOUBLE_EQ(toggle->clip->y, 150);
    EXPECT_EQ(toggle->waarde, 0);
    tapOn(toggle);
    EXPECT_EQ(main().getSetting("testingMode"), 1);
    EXPECT_EQ(labelOf(toggle), "Testing mode: on");
    game().wait(0.3);
    tapOn(toggle);
    EXPECT_EQ(main().getSetting("testingMode"), 0);
    EXPECT_EQ(toggle->waarde, 0);

    // Changed without touching the button, and the menu is then left and opened again, so the
    // state seen below can come only from the stored setting.
    main().makeSetting("testingMode", 1);
    main().openScreenNow("start");
    EXPECT_EQ(openPause().button("testing")->waarde, 1) << "built from the setting";
}

TEST_F(PauseScreenTest, ButtonsOpenTheirPopups) {
    struct Case {
        int tab;
        const char* button;
        const char* popup;
    };
    // The exit button stands in the corner and not on a page, so for that case the tab pressed is
    // simply the one already shown.
    for (Case c : {Case{pauseScreen::kSettings, "reset", "reset"},
                   Case{pauseScreen::kInfo, "credits", "credits"},
                   Case{pauseScreen::kSettings, "exit", "exit"}}) {
        // A fresh game each time, so that a popup of the last case neither covers the menu nor
        // passes for the new one.
        start();
        pauseScreen& menu = openPause();
        tapOn(menu.tab(c.tab));
        game().wait(0.35);
        tapOn(menu.button(c.button));
        ASSERT_TRUE(main().popup) << c.button;
        EXPECT_EQ(main().popup->kind(), c.popup);
    }
}

TEST_F(PauseScreenTest, FullScreenToggleFollowsTheDisplay) {
    start();
    pauseScreen& menu = openPause();
    ButtonMC* full = menu.button("full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->waarde, 0);
    // The drawing shows what a press would do, not how things are: full_on while in a window,
    // full_off once the screen is full.
    EXPECT_EQ(full->icon()->currentLabel(), "full_on");
    tapOn(full);
    EXPECT_TRUE(game().runtime.display().fullscreen());
    EXPECT_EQ(full->waarde, 1);
    EXPECT_EQ(full->icon()->currentLabel(), "full_off");
    // The display changed elsewhere (the full-screen key): the next layout follows it.
    main().switchfullScreen();
    // Nobody pressed the button this time. It has to read its state from the display, or its next
    // press would go the wrong way.
    EXPECT_EQ(full->waarde, 0);
}

TEST_F(PauseScreenTest, LayoutPinsTheRowTheCornerAndTheVersion) {
    start();
    pauseScreen& menu = openPause();
    const platform::Clip& screen = *menu.clip();
    // The design size is 800 by 480, so 400 is the middle across. The version label at 464 is 16
    // above the bottom edge.
    EXPECT_DOUBLE_EQ(screen.child("menu")->x, 400);
    EXPECT_DOUBLE_EQ(screen.child("menu")->y, 30);
    EXPECT_DOUBLE_EQ(screen.child("corner")->x, 30);
    EXPECT_DOUBLE_EQ(screen.child("corner")->y, 30);
    EXPECT_DOUBLE_EQ(screen.child("version")->x, 16) << "in the corner, below the pages' frame";
    EXPECT_DOUBLE_EQ(screen.child("version")->y, 464);
    EXPECT_DOUBLE_EQ(menu.button("full")->clip->x, 60);
    // Full screen on a screen twice the design size: the row and the corner shrink
    // back most of the way (correction 0.8), the pages all the way, and the row, the
    // corner and the label move into the screen's corners.
    auto& display = dynamic_cast<platform::HeadlessDisplay&>(game().runtime.display());
    // Set before the switch, so that the layout made for full screen already works with this size.
    display.setScreenSize(1600, 960);
    main().switchfullScreen();
    ASSERT_TRUE(main().isFullscreen());
    // The stage is drawn at twice its size. Correcting 0.8 of the extra gives 1 + 0.8 * (2 - 1) =
    // 1.8, and the row is scaled by 1 / 1.8. The pages are corrected in full: 1 / 2.
    EXPECT_NEAR(screen.child("menu")->scaleX, 1 / 1.8, 1e-9);
    EXPECT_NEAR(screen.child("corner")->scaleX, 1 / 1.8, 1e-9);
    EXPECT_NEAR(menu.page(pauseScreen::kSettings)->scaleX, 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(menu.page(pauseScreen::kSettings)->x, 400) << "scaled, not moved";
    EXPECT_DOUBLE_EQ(menu.page(pauseScreen::kSettings)->y, 240);
    // Half the distance on a stage drawn twice as large is the same 30 pixels from the edge of the
    // screen.
    EXPECT_DOUBLE_EQ(screen.child("menu")->y, 15);
    EXPECT_DOUBLE_EQ(screen.child("corner")->x, 15);
    // 8 above the bottom of 480 where it was 16, so again the same distance in screen pixels.
    EXPECT_DOUBLE_EQ(screen.child("version")->y, 472);
}

TEST_F(PauseScreenTest, WalkthroughStartsAtTheFirstStepReached) {
    start();
    struct Case {
        std::vector<std::string> progress;
        int seconds;
    };
    // level14 alone gives 556, but together with office1 it gives 360, so the later point in the
    // film does not win. Once the game has ended the film starts at 0, whatever steps are stored.
    for (const Case& c : {Case{{}, 0}, Case{{"walkthrough_level1"}, 18},
                          Case{{"walkthrough_level14", "walkthrough_office1"}, 360},
                          Case{{"walkthrough_level14"}, 556}, Case{{"walkthrough_level13"}, 325},
                          Case{{"walkthrough_office4", "walkthrough_level20"}, 986},
                          Case{{"game_ended", "walkthrough_office4"}, 0}}) {
        // One game serves all cases, so the progress is emptied first; a step left from an earlier
        // case could decide the offset.
        main().stores.progressArray = core::ValueStore{};
        for (const std::string& key : c.progress)
            main().makeProgress(key);
        EXPECT_EQ(pauseScreen::walkthroughOffset(main()), c.seconds) << c.progress.size();
    }
}

TEST_F(PauseScreenTest, WalkthroughButtonCarriesTheLinkOfTheProgressAndLanguage) {
    start();
    main().makeProgress("walkthrough_level14");
    main().makeProgress("walkthrough_office1");
    pauseScreen& menu = openPause();
    ButtonMC* walkthrough = menu.button("walkthrough");
    ASSERT_NE(walkthrough, nullptr);
    // The link is the button's only parameter and is held as a variant. std::get throws if it is
    // not a string, which fails the test.
    ASSERT_EQ(walkthrough->parameters.size(), 1u);
    EXPECT_EQ(std::get<std::string>(walkthrough->parameters[0]), "https://t.example/film?t=360");

    // Simplified Chinese: the other video site, from the start.
    tapOn(menu.tab(pauseScreen::kLanguage));
    game().wait(0.35);
    tapOn(menu.button("lang2"));
    // Read through the pointer taken before the switch: the button stays and its parameter is
    // replaced. The progress is unchanged, yet this link carries no offset.
    EXPECT_EQ(std::get<std::string>(walkthrough->parameters[0]), "https://t.example/film-cn");
    game().wait(0.3);
    tapOn(menu.button("lang0"));
    // Going back to English has to work the offset out again from the progress; the Chinese link
    // kept nothing of it.
    EXPECT_EQ(std::get<std::string>(walkthrough->parameters[0]), "https://t.example/film?t=360");
}

TEST_F(PauseScreenTest, WalkthroughFromTheStartHasNoOffset) {
    start();
    tapOn(openPause().tab(pauseScreen::kHelp));
    game().wait(0.35);
    tapOn(menu().button("walkthrough"));
    // An offset of 0 leaves the address bare, without a t parameter. Here the button is really
    // pressed, so the link is read from what the browser was given.
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened()[0], "https://t.example/film");
}

TEST_F(PauseScreenTest, LinkButtonsOpenTheirPagesOnThePlatformsStore) {
    struct Case {
        int platformNumber;
        int tab;
        const char* button;
        const char* address;
    };
    for (Case c : {Case{0, pauseScreen::kInfo, "review", "https://t.example/page/steam"},
                   Case{0, pauseScreen::kInfo, "more", "https://t.example/list/steam"},
                   Case{1, pauseScreen::kInfo, "review", "https://t.example/page/play"},
                   Case{1, pauseScreen::kInfo, "more", "https://t.example/list/play"},
                   Case{0, pauseScreen::kHelp, "discord", "https://t.example/discord"},
                   Case{0, pauseScreen::kAchievements, "prize", "https://t.example/form"},
                   Case{0, pauseScreen::kAchievements, "shop", "https://t.example/shop"}}) {
        start(c.platformNumber);
        if (c.platformNumber == 1) main().makeSetting("store", 3); // phones go by platform
        // The prize button needs all 18 cards and the shop button at least one, so with the full
        // set both can be pressed. The other cases do not depend on it.
        findCards(18);
        pauseScreen& menu = openPause();
        tapOn(menu.tab(c.tab));
        game().wait(0.35);
        tapOn(menu.button(c.button));
        // Each case has its own game, so the count starts at 0, and one press must open one page,
        // not two.
        ASSERT_EQ(opened().size(), 1u) << c.button;
        EXPECT_EQ(opened()[0], c.address) << c.button << " on platform " << c.platformNumber;
    }
}

TEST_F(PauseScreenTest, SocialRowIsRebuiltForTheLanguage) {
    start();
    pauseScreen& menu = openPause();
    ASSERT_NE(menu.socials(), nullptr);
    EXPECT_DOUBLE_EQ(menu.socials()->clip()->y, 50);
    tapOn(menu.tab(pauseScreen::kLanguage));
    game().wait(0.35);
    tapOn(menu.button("lang5")); // Russian has its own channel
    // Asked of the menu again after the switch, because the row from before has been replaced. The
    // fourth of the seven buttons is the Russian one.
    ASSERT_EQ(menu.socials()->buttons().size(), 7u);
    EXPECT_EQ(menu.socials()->buttons()[3]->stateName(), "vk");
}

TEST_F(PauseScreenTest, PagesWaitOutOfSightAndTheirButtonsCannotBePressed) {
    start();
    pauseScreen& menu = openPause();
    EXPECT_FALSE(menu.button("credits")->clip->shownOnStage());
    EXPECT_EQ(menu.page(pauseScreen::kInfo)->alpha, 0);
    // The button exists although its page is parked above the stage and hidden. The tap goes to
    // where the button really is, and still no popup may open.
    tapOn(menu.button("credits"));
    EXPECT_FALSE(main().popup);
}

} // namespace
