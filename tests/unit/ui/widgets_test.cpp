// The menu widgets on the headless game: buttons (icons, cards and text labels, the
// pointer on desktops and touch screens), text blocks and the version label.
#include "core/VersionClass.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "support/FixedFontMetrics.h"
#include "support/GameFixture.h"
#include "ui/ButtonMC.h"
#include "ui/TextMC.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace testing_support;
using platform::Point;
using ui::ButtonMC;
using ui::Params;

namespace {

constexpr Point kAt{400, 240};   // where the buttons stand
constexpr Point kAway{100, 420}; // an empty spot of the stage

// A test works with one game at a time, and start() replaces it. Pointer events go straight to the
// router, and callbacks leave their arguments in calls. start() does not empty calls, so a test
// that loops clears it itself.
class WidgetsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Buttons go first: they were built on the game that the next line destroys.
        buttons.clear();
        fixture.reset(); // its services unbind as they go
    }

    // Starts a fresh game as a platform, with the sound service bound to it.
    core::BaseClass& start(int platformNumber = 0) {
        // Same order as in TearDown. References that make() gave out for the previous game are
        // dead after this.
        buttons.clear();
        fixture.reset();
        fixture = std::make_unique<GameFixture>();
        core::BaseClass& main = game().start(platformNumber);
        sounds().bind(game().runtime);
        EXPECT_TRUE(sounds().loadLibrary());
        return main;
    }

    // A button on top of the stage at kAt; the callback records its arguments.
    ButtonMC& make(std::vector<std::string> labels, Params params = {}, int look = 0) {
        auto button = std::make_unique<ButtonMC>(
            game().base(), std::move(labels), [this](const Params& p) { calls.push_back(p); },
            std::move(params), look);
        // Buttons made in one test share this spot. The latest is added on top, so it is the one
        // the pointer meets.
        button->clip->x = kAt.x;
        button->clip->y = kAt.y;
        game().runtime.stage->addChild(button->clip);
        // The vector holds pointers, so the returned reference survives further calls of make();
        // it ends with start() or buttons.clear().
        buttons.push_back(std::move(button));
        return *buttons.back();
    }

    core::PointerRouter& router() { return game().base().buttons; }
    // The press is held for 0.3 s, long enough for the button's change of size to finish before
    // the release.
    void tapAt(Point p) {
        router().press(p);
        game().wait(0.3);
        router().release(p);
    }
    services::Sounds& sounds() { return game().soundService; }
    services::Language& language() { return game().languageService; }
    // The count runs over the whole game, so tests compare it before and after a tap.
    int beeps() {
        const auto& cues = sounds().cuesPlayed();
        return static_cast<int>(std::count_if(cues.begin(), cues.end(), [](const std::string& c) {
            return c == "Beep1" || c == "Beep2" || c == "Beep3";
        }));
    }
    static std::string labelText(const ButtonMC& b) {
        return b.label() && b.label()->textField() ? b.label()->textField()->plainText() : "";
    }

    // Measures the fonts of English and Japanese.
    FixedFontMetrics metrics = [] {
        FixedFontMetrics m;
        m.fonts = {"sans", "Lettertype0", "Lettertype12"};
        return m;
    }();
    // Declared after metrics and before fixture. Members are destroyed in reverse order, so the
    // buttons and the game are gone before the metrics are withdrawn, and metrics outlives the
    // pointer held here.
    ScopedFontMetrics useMetrics{&metrics};
    GameFixture& game() { return *fixture; }
    std::unique_ptr<GameFixture> fixture;
    std::vector<std::unique_ptr<ButtonMC>> buttons;
    std::vector<Params> calls;
};

TEST_F(WidgetsTest, ButtonIconNameWinsOverEveryLookButNotOverCase) {
    start();
    for (int look : {0, 1, 2, 3, 4}) {
        ButtonMC& icon = make({"discord"}, {}, look);
        ASSERT_TRUE(icon.isIcon()) << "look " << look;
        EXPECT_EQ(icon.icon()->currentLabel(), "discord");
        EXPECT_EQ(icon.label(), nullptr);

        ButtonMC& text = make({"Discord"}, {}, look == 3 ? 0 : look);
        EXPECT_FALSE(text.isIcon()) << "look " << look;
        EXPECT_EQ(labelText(text), "Discord");
    }
}

TEST_F(WidgetsTest, ButtonBareIconHasAnInvisibleTouchAreaAboveTheIcon) {
    start();
    ButtonMC& bare = make({"pause1", "pause2"}, {}, ButtonMC::kBareIcon);
    ASSERT_TRUE(bare.box());
    // A higher index is further to the front. The bare look lays its touch area over the icon; the
    // light look below puts its box behind it.
    EXPECT_GT(bare.clip->childIndex(bare.box()), bare.clip->childIndex(bare.icon()));
    const auto& circle = bare.box()->drawing()->items().at(0);
    // A fill of opacity 0 still counts for hit tests, as the point 18 to the right of the centre
    // shows. The light look's box has no fill at all.
    EXPECT_EQ(circle.fill->alpha, 0);
    EXPECT_TRUE(bare.clip->hitTest({kAt.x + 18, kAt.y})); // inside the circle, off the icon

    ButtonMC& light = make({"pause1"}, {}, ButtonMC::kLight);
    EXPECT_LT(light.clip->childIndex(light.box()), light.clip->childIndex(light.icon()));
    EXPECT_FALSE(light.box()->drawing()->items().at(0).fill.has_value());
}

TEST_F(WidgetsTest, ButtonFadingInIgnoresACompletedPress) {
    struct Case {
        double alpha;
        int calls;
    };
    // The limit is 0.7 itself: 0.69 is ignored, 0.7 calls. Below it the beep is left out too, so
    // the same number serves for both checks.
    for (Case c : {Case{0.5, 0}, Case{0.69, 0}, Case{0.7, 1}, Case{1, 1}}) {
        calls.clear();
        start();
        ButtonMC& b = make({"OK"});
        b.clip->alpha = c.alpha;
        const int before = beeps();
        tapAt(kAt);
        EXPECT_EQ(static_cast<int>(calls.size()), c.calls) << "alpha " << c.alpha;
        EXPECT_EQ(beeps() - before, c.calls) << "alpha " << c.alpha;
    }
}

TEST_F(WidgetsTest, ButtonOnTouchCallsAndBeepsOnceAndShrinksOnlyAfterTheLift) {
    start(1);
    // The callback looks at the button before the lift's pointer-out.
    ButtonMC* watched = nullptr;
    double scaleInCallback = 0;
    bool downInCallback = false;
    // make() cannot be used, since this callback has to look at the button. It reads watched
    // through a reference, and watched is set right after the button exists and before the first
    // press.
    auto button = std::make_unique<ButtonMC>(
        game().base(), std::vector<std::string>{"OK"},
        [&](const Params&) {
            calls.push_back({});
            scaleInCallback = watched->clip->scaleX;
            downInCallback = watched->knopDown;
        },
        Params{});
    watched = button.get();
    watched->clip->x = kAt.x;
    watched->clip->y = kAt.y;
    game().runtime.stage->addChild(watched->clip);
    buttons.push_back(std::move(button));
    game().wait(0.3);

    const int before = beeps();
    tapAt(kAt);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(beeps() - before, 1);
    // During the callback the button still has the pressed look of a touch screen, grown to 1.1
    // with knopDown set; both are undone after the callback returns.
    EXPECT_NEAR(scaleInCallback, 1.1, 1e-9);
    EXPECT_TRUE(downInCallback);
    // The lift is the pointer-out of a touch screen.
    EXPECT_FALSE(watched->knopDown);
    game().wait(0.3);
    EXPECT_NEAR(watched->clip->scaleX, 1, 1e-9);
}

TEST_F(WidgetsTest, ButtonOnDesktopFollowsOverPressAndRelease) {
    start(0);
    ButtonMC& b = make({"OK"});
    game().wait(0.3);
    // The sizes go from 1 to 1.1 under the pointer, 0.9 pressed, 1.1 after the release since the
    // pointer is still there, and 1 once it leaves. Each wait of 0.3 s lets a change finish.
    router().move(kAt);
    game().wait(0.3);
    EXPECT_NEAR(b.clip->scaleX, 1.1, 1e-9);
    router().press(kAt);
    game().wait(0.3);
    EXPECT_NEAR(b.clip->scaleX, 0.9, 1e-9);
    EXPECT_TRUE(b.knopDown);
    router().release(kAt);
    game().wait(0.3);
    EXPECT_NEAR(b.clip->scaleX, 1.1, 1e-9);
    EXPECT_FALSE(b.knopDown);
    EXPECT_EQ(calls.size(), 1u);
    router().move(kAway);
    game().wait(0.3);
    EXPECT_NEAR(b.clip->scaleX, 1, 1e-9);
}

// The hover look: a text button's box (an icon button's icon) lightens while the pointer
// is over it, survives a redraw of the label, and goes when the pointer leaves; a touch
// screen never shows it.
TEST_F(WidgetsTest, ButtonLightensUnderTheDesktopPointerOnly) {
    start(0);
    ButtonMC& text = make({"OK"});
    router().move(kAt);
    ASSERT_TRUE(text.box());
    EXPECT_TRUE(text.box()->tint.active());
    EXPECT_FALSE(text.label()->tint.active()) << "the label keeps its colour";
    // The redraw may give a new box, so it is asked for again below; the lighter tint has to be
    // there without a new pointer event.
    text.toggleButton(0);
    EXPECT_TRUE(text.box()->tint.active()) << "redrawn under the pointer";
    router().move(kAway);
    EXPECT_FALSE(text.box()->tint.active());

    ButtonMC& icon = make({"pause1"}, {}, ButtonMC::kBareIcon);
    router().move(kAt);
    ASSERT_TRUE(icon.icon());
    EXPECT_TRUE(icon.icon()->tint.active());
    router().move(kAway);
    EXPECT_FALSE(icon.icon()->tint.active());

    start(1);
    ButtonMC& touched = make({"OK"});
    router().press(kAt);
    EXPECT_FALSE(touched.box()->tint.active());
    router().release(kAt);
    EXPECT_FALSE(touched.box()->tint.active());
}

TEST_F(WidgetsTest, ButtonPressReleasedElsewhereCallsNothing) {
    for (int platformNumber : {0, 1}) {
        calls.clear();
        start(platformNumber);
        ButtonMC& b = make({"OK"});
        const int before = beeps();
        router().press(kAt);
        EXPECT_TRUE(b.knopDown);
        // No move comes between press and release, so the release away from the button has to
        // clear knopDown by itself.
        router().release(kAway);
        EXPECT_FALSE(b.knopDown) << "platform " << platformNumber;
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(beeps(), before);
    }
}

TEST_F(WidgetsTest, ButtonPointerOutClearsThePress) {
    start(0);
    make({"OK"});
    router().press(kAt);
    router().move(kAway);
    // The pointer is back over the button before the release; if leaving did not drop the press,
    // this would count as a full one.
    router().move(kAt);
    router().release(kAt); // over the button, but the press was given up on the way
    EXPECT_TRUE(calls.empty());
}

TEST_F(WidgetsTest, ButtonDisabledIgnoresThePointer) {
    start(0);
    ButtonMC& b = make({"OK"});
    b.disable = true;
    tapAt(kAt);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(b.knopDown);
    EXPECT_NEAR(b.clip->scaleX, 1, 1e-9);
}

TEST_F(WidgetsTest, ButtonWithoutTranslationShowsTheKey) {
    start();
    ButtonMC& b = make({"no_such_key_here"}, {}, ButtonMC::kDark);
    EXPECT_EQ(labelText(b), "no_such_key_here");
    const platform::TextField& f = *b.label()->textField();
    EXPECT_EQ(f.color.rgb, 0xFFFFFFu);
    // With a text 100 wide the field is 110, the label starts at -55 and the box is 129 wide. The
    // box runs from -16 to 24 in height.
    EXPECT_DOUBLE_EQ(f.width, f.textWidth() + 10);
    EXPECT_DOUBLE_EQ(b.label()->x, -f.width / 2);
    EXPECT_DOUBLE_EQ(b.label()->y, -f.height / 2 + 5);
    const auto& box = b.box()->drawing()->items().at(0);
    EXPECT_DOUBLE_EQ(box.width, f.width + 19);
    EXPECT_DOUBLE_EQ(box.height, 40);
    EXPECT_DOUBLE_EQ(box.y, -16);
    EXPECT_EQ(box.fill->rgb, 0x000000u);
}

TEST_F(WidgetsTest, ButtonLabelTooWideForTheStageIsCutWithAnEllipsis) {
    start();
    const std::string huge = std::string(2000, 'w') + "\u00E9";
    ButtonMC& b = make({huge}, {}, ButtonMC::kDark);
    const std::string shown = labelText(b);
    ASSERT_TRUE(shown.ends_with("\u2026")) << shown.substr(0, 40);
    // The ellipsis takes three bytes in UTF-8; what is left without them has to be an unchanged
    // start of the full label.
    EXPECT_TRUE(huge.starts_with(shown.substr(0, shown.size() - 3)));
    const auto& box = b.box()->drawing()->items().at(0);
    EXPECT_LE(box.width, 800);
    EXPECT_GT(box.width, 700) << "cut no shorter than it must be";
    ButtonMC& shortOne = make({"Start"}, {}, ButtonMC::kDark);
    EXPECT_EQ(labelText(shortOne), "Start");
}

TEST_F(WidgetsTest, ButtonFontNumberPicksThatLanguagesFont) {
    start();
    language().setLanguageNum(0); // English
    ButtonMC& b = make({"日本語"});
    b.fontNum = 12;
    // fontNum is read when the label is drawn, so each change is followed by a redraw.
    b.toggleButton();
    EXPECT_EQ(b.label()->textField()->font, language().getFont(12));
    // Without this the line above would pass as well if both languages had the same font.
    EXPECT_NE(b.label()->textField()->font, language().getFont(0));
    b.fontNum = -1;
    b.toggleButton();
    EXPECT_EQ(b.label()->textField()->font, language().getFont(0));
}

TEST_F(WidgetsTest, ButtonThisButtonParameterBecomesTheButton) {
    start();
    ButtonMC& b = make({"OK"}, {std::string("this_button"), 5, std::string("this_button")});
    tapAt(kAt);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 3u);
    // std::get throws when a parameter holds another type, so a placeholder that was not replaced
    // fails the test here.
    EXPECT_EQ(std::get<ButtonMC*>(calls[0][0]), &b);
    EXPECT_EQ(std::get<int>(calls[0][1]), 5);
    EXPECT_EQ(std::get<std::string>(calls[0][2]), "this_button"); // only the first two
}

TEST_F(WidgetsTest, ButtonToggleRedrawsKeepingStateAndLook) {
    start();
    ButtonMC& pause = make({"pause1", "pause2"}, {}, ButtonMC::kBareIcon);
    pause.toggleButton(1);
    // Without an argument the state is kept; with one it is set, here to 1, the second label.
    pause.toggleButton();
    EXPECT_EQ(pause.waarde, 1);
    EXPECT_EQ(pause.uiterlijk, ButtonMC::kBareIcon);
    EXPECT_EQ(pause.icon()->currentLabel(), "pause2");
    EXPECT_EQ(pause.clip->numChildren(), 2); // the icon and its touch area, nothing left over

    ButtonMC& text = make({"Yes", "No"});
    text.toggleButton(1);
    // The look is a plain field; changing it shows at the next redraw.
    text.uiterlijk = ButtonMC::kPlainText;
    text.toggleButton();
    EXPECT_EQ(labelText(text), "No");
    EXPECT_EQ(text.clip->numChildren(), 2);
    EXPECT_EQ(text.box()->drawing()->items().at(0).stroke->alpha, 0);
}

TEST_F(WidgetsTest, ButtonAchievementCardShowsTheSecondParameter) {
    start();
    // The 7 is the frame of the card's picture. icon() is set although isIcon() says no, so one
    // cannot stand in for the other.
    ButtonMC& card = make({"card"}, {std::string("this_button"), 7}, ButtonMC::kAchievementCard);
    ASSERT_TRUE(card.icon());
    EXPECT_FALSE(card.isIcon());
    EXPECT_EQ(card.icon()->currentFrame(), 7);
    EXPECT_EQ(card.label(), nullptr);
}

TEST_F(WidgetsTest, ButtonGoneLeavesTheRouterAndTheStage) {
    start();
    make({"OK"});
    buttons.clear();
    // press() returns false when no button takes it; the game itself is still running.
    EXPECT_FALSE(router().press(kAt));
}

// --- text blocks ---

class TextMCTest : public ::testing::Test {
protected:
    // Measures the fonts of English and Japanese.
    FixedFontMetrics metrics = [] {
        FixedFontMetrics m;
        m.fonts = {"sans", "Lettertype0", "Lettertype12"};
        return m;
    }();
    ScopedFontMetrics useMetrics{&metrics};
    services::Language language; // unbound: a text is its own key
};

TEST_F(TextMCTest, AlignmentPlacesTheFieldAroundTheOrigin) {
    struct Case {
        std::string align;
        double x;
    };
    // For a width of 300, centred text begins at -150, half of it, and right-aligned text at -300,
    // the whole.
    for (const Case& c : {Case{"center", -150}, Case{"left", 0}, Case{"right", -300}}) {
        ui::TextMC text(language, "a few words that wrap over more than one line here", 300, 20);
        text.uitlijnen = c.align;
        // The new alignment shows after this redraw. One child left on the clip means that the
        // earlier field was taken away, so the field is fetched after the call.
        text.toggleText();
        ASSERT_EQ(text.clip->numChildren(), 1) << c.align;
        const platform::TextField& f = *text.field()->textField();
        EXPECT_DOUBLE_EQ(text.field()->x, c.x) << c.align;
        EXPECT_DOUBLE_EQ(text.field()->y, 0);
        EXPECT_DOUBLE_EQ(f.width, 300);
        EXPECT_GT(f.layout().lines.size(), 1u);
        EXPECT_DOUBLE_EQ(f.height, f.textHeight() + 30);
    }
}

TEST_F(TextMCTest, DefaultsAndMarkup) {
    ui::TextMC text(language, "<b>bold</b> plain");
    const platform::TextField& f = *text.field()->textField();
    EXPECT_DOUBLE_EQ(f.width, 600);
    EXPECT_DOUBLE_EQ(f.size, 17);
    EXPECT_EQ(f.color.rgb, 0xFFFFFFu);
    EXPECT_EQ(f.align, platform::TextAlign::Center);
    // The tags are gone from the plain text and live on as the style of a run, here the first one.
    EXPECT_EQ(f.plainText(), "bold plain");
    EXPECT_TRUE(f.layout().lines.at(0).runs.at(0).style.bold);
}

TEST_F(TextMCTest, VersionLabelNamesPlatformAndNumber) {
    ui::VersionTextMC version(language, "android");
    const platform::TextField& f = *version.field()->textField();
    // The number is read from the class, so a new version number does not break the test.
    EXPECT_EQ(f.plainText(), "android version " + core::VersionClass::getNumber());
    EXPECT_DOUBLE_EQ(f.width, 200);
    EXPECT_DOUBLE_EQ(f.size, 12);
    EXPECT_EQ(f.align, platform::TextAlign::Left);
    EXPECT_DOUBLE_EQ(version.field()->x, 0);
}

} // namespace
