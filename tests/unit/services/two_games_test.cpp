// Two games in one process (as in the tests and the web build) each keep their own sound
// and translation services, buttons, font reports and random source: what one plays, the
// language it shows, the buttons it holds, the fonts it misses or the numbers it draws
// never reach the other.
#include "core/BaseClass.h"
#include "platform/Symbol.h"
#include "platform/TextField.h"
#include "platform/Trace.h"
#include "services/Language.h"
#include "services/LanguageTable.h"
#include "services/Sounds.h"
#include "support/FixedFontMetrics.h"
#include "support/GameFixture.h"
#include "ui/ButtonMC.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::GameFixture;

int played(const GameFixture& game, const std::string& cue) {
    const auto& cues = game.soundService.cuesPlayed();
    return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
}

// The root of the tree a clip is in: its game's stage when it is shown.
const platform::Clip* rootOf(const platform::Clip& clip) {
    const platform::Clip* at = &clip;
    while (at->parent())
        at = at->parent();
    return at;
}

int traced(const std::string& line) {
    const auto& lines = platform::traceLines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

struct TwoGames : ::testing::Test {
    void SetUp() override {
        platform::setTraceEcho(false);
        for (GameFixture* game : {&first, &second}) {
            game->soundService.bind(game->runtime);
            ASSERT_TRUE(game->soundService.loadLibrary(BIMLOW_ASSET_DIR));
            game->languageService.bind(game->runtime);
            game->start();
        }
    }
    void TearDown() override { platform::setTraceEcho(true); }

    GameFixture first, second;
};

TEST_F(TwoGames, ACuePlayedInOneIsNotHeardInTheOther) {
    const int before = played(second, "Gem_Reveal");
    first.base().sounds().playSound("Gem_Reveal");
    EXPECT_EQ(played(first, "Gem_Reveal"), 1);
    EXPECT_EQ(played(second, "Gem_Reveal"), before);
    EXPECT_EQ(first.base().soundControl, &first.sounds) << "the controller's hooks are its own";
}

TEST_F(TwoGames, EachShowsItsOwnLanguage) {
    first.base().language().setLanguageNum(services::kJapanese);
    EXPECT_EQ(first.base().language().languageNum(), services::kJapanese);
    EXPECT_EQ(second.base().language().languageNum(), services::kEnglish);
    EXPECT_NE(first.base().language().getFont(), second.base().language().getFont());
}

TEST_F(TwoGames, OneGoingLeavesTheOtherPlaying) {
    first.app.reset();
    first.soundService.unbind();
    first.languageService.unbind();
    second.base().sounds().playSound("Gem_Reveal");
    EXPECT_EQ(played(second, "Gem_Reveal"), 1);
    EXPECT_EQ(played(first, "Gem_Reveal"), 0) << "unbound: nothing played, nothing kept";
}

TEST_F(TwoGames, EachFindsOnlyItsOwnButtons) {
    // Both show the same screen, so each holds buttons of the same labels; the second's
    // are the newer.
    for (GameFixture* game : {&first, &second})
        game->base().openScreenNow("start");
    for (GameFixture* game : {&first, &second}) {
        int shown = 0;
        for (const ui::ButtonMC* button : game->base().liveButtons()) {
            if (!button->clip->shownOnStage()) continue;
            ++shown;
            const std::string label = button->stateName();
            platform::Answer<platform::Clip*> found = game->app->button(label);
            ASSERT_TRUE(found) << label << ": " << found.why;
            EXPECT_EQ(rootOf(**found.value), game->runtime.stage.get())
                << "\"" << label << "\" is found on the other game's stage";
        }
        EXPECT_GT(shown, 0);
    }
    const std::size_t held = first.base().liveButtons().size();
    second.app.reset();
    EXPECT_EQ(first.base().liveButtons().size(), held) << "the other's buttons went, not its own";
}

// Two games measuring with fonts of their own (the program installs one set at a time):
// each set reports a font it misses once, whatever the other's reported before.
TEST(TwoGamesFonts, EachGamesFontsReportAMissingFontOnce) {
    platform::setTraceEcho(false);
    platform::clearTrace();
    testing_support::FixedFontMetrics firstFonts, secondFonts;
    for (auto [fonts, reports] : {std::pair{&firstFonts, 1}, std::pair{&secondFonts, 2}}) {
        testing_support::ScopedFontMetrics installed(fonts);
        for (const char* text : {"Start", "Stop"}) {
            platform::TextField field;
            field.font = "font-nobody-ships";
            field.setText(text);
            EXPECT_EQ(field.textWidth(), 0);
        }
        EXPECT_EQ(traced("no font font-nobody-ships"), reports);
    }
    platform::setTraceEcho(true);
}

TEST(GameWithoutServices, PlaysTranslatesAndOpensNothing) {
    GameFixture game;
    game.app = std::make_unique<core::GameApp>(game.runtime, core::GameApp::Setup{});
    core::BaseClass& main = game.base();
    EXPECT_FALSE(main.sounds().bound());
    main.sounds().playSound("Gem_Reveal");
    EXPECT_TRUE(main.sounds().cuesPlayed().empty());
    EXPECT_FALSE(main.language().ready());
    EXPECT_EQ(main.language().checkWord("SubtitleText"), "SubtitleText") << "its key, untranslated";
    EXPECT_NE(&main.sounds(), &game.soundService) << "its own, not the fixture's";
}

// A symbol's random loop draws from its own game's source: two games seeded alike show
// their copies on the same frames, however the other has drawn in between.
TEST_F(TwoGames, RandomLoopsDrawFromTheirOwnGame) {
    platform::Symbol flicker;
    flicker.name = "flicker";
    flicker.frameCount = 20;
    flicker.frameItems.resize(20);
    flicker.randomLoop = std::pair{2, 20};
    auto framesShown = [&flicker](GameFixture& game) {
        game.random.reseed(7);
        platform::ClipPtr clip = platform::Clip::instantiate(flicker, "flicker");
        game.runtime.stage->addChild(clip);
        std::vector<int> frames;
        for (int n = 0; n < 60; ++n) {
            game.runtime.step([] {});
            frames.push_back(clip->currentFrame());
        }
        game.runtime.stage->removeChild(clip.get());
        return frames;
    };
    const std::vector<int> firstFrames = framesShown(first);
    EXPECT_EQ(framesShown(second), firstFrames);
    EXPECT_GT(std::count(firstFrames.begin(), firstFrames.end(), 20), 1) << "it looped";
}

} // namespace
