// The controller and the translation table: a screen with text is never built before
// the table is there, however slow the studio's service is.
#include "platform/Trace.h"
#include "services/Language.h"
#include "services/LanguageHooks.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <string>

using namespace testing_support;

namespace {

// Searches depth first: a clip's own text field is tested before its children, and the first hit
// ends the walk. Part of a text is enough for a match. Visibility is not looked at, so text on a
// hidden clip counts as well.
bool showsText(const platform::Clip& clip, const std::string& text) {
    if (const platform::TextField* field = clip.textField();
        field && field->plainText().find(text) != std::string::npos)
        return true;
    for (const platform::ClipPtr& child : clip.children())
        if (showsText(*child, text)) return true;
    return false;
}

struct ControllerLanguageTest : ::testing::Test {
    GameFixture game;
    std::unique_ptr<services::LanguageHooks> hooks;

    // The local file, the address and the canned answer are in place before start(). The hooks are
    // attached after it, so the intro that start() opens ran without them, and each test opens
    // "tolvane" once more to set off the request.
    void SetUp() override {
        platform::setTraceEcho(false);
        game.files
            .files[game.library.assetDir() + "/" + std::string(services::Language::kFileName)] =
            "<language><TRANSLATION name=\"SubtitleText\"><Master>Local subtitle</Master>"
            "</TRANSLATION></language>";
        game.runtime.options.translationUrl = "https://studio.example/translate/";
        game.http.answer("translate_xml",
                         "<language><TRANSLATION name=\"SubtitleText\"><Master>Online subtitle"
                         "</Master></TRANSLATION></language>");
        game.start();
        hooks = std::make_unique<services::LanguageHooks>(game.languageService, game.runtime);
        game.base().languageControl = hooks.get();
    }
    void TearDown() override {
        // languageControl is a plain pointer into hooks, so the app goes while hooks still exists.
        // The other order would leave the pointer dangling while the app is destroyed.
        game.app.reset();
        hooks.reset();
        platform::setTraceEcho(true);
    }
};

TEST_F(ControllerLanguageTest, TheStartScreenTakesTheLocalCopyWhenTheOnlineOneIsLate) {
    game.base().openScreenNow("tolvane"); // asks for the online copy; the film has no text
    EXPECT_FALSE(hooks->tableReady());
    game.base().openScreenNow("start"); // before the answer came
    EXPECT_TRUE(showsText(*game.runtime.stage, "Local subtitle"));
    // Gives the late answer time to arrive: the screen already built keeps its local text, and no
    // second request goes out.
    game.wait(1);
    EXPECT_FALSE(showsText(*game.runtime.stage, "Online subtitle"));
    EXPECT_EQ(game.http.requested().size(), 1u);
}

TEST_F(ControllerLanguageTest, AnOnlineCopyThatCameDuringTheFilmIsUsed) {
    game.base().openScreenNow("tolvane");
    // This short wait is what differs from the test above: it lets the answer arrive before the
    // screen with text is built.
    game.wait(0.1);
    game.base().openScreenNow("start");
    EXPECT_TRUE(showsText(*game.runtime.stage, "Online subtitle"));
    game.base().openScreenNow("pause");
    game.base().openScreenNow("start");
    EXPECT_EQ(game.http.requested().size(), 1u) << "fetched once per run";
}

} // namespace
