// Two games in one process (as in the tests and the web build) each keep their own sound
// and translation services: what one plays, or the language it shows, never reaches the
// other.
#include "core/BaseClass.h"
#include "platform/Trace.h"
#include "services/Language.h"
#include "services/LanguageTable.h"
#include "services/Sounds.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::GameFixture;

int played(const GameFixture& game, const std::string& cue) {
    const auto& cues = game.soundService.cuesPlayed();
    return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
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

} // namespace
