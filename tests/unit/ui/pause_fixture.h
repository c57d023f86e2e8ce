#pragma once

// The pause menu on the headless game: the shipped content and translations, the real
// sound service (for the volumes and the beeps), fixed font metrics.
#include "core/BaseClass.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/urlClass.h"
#include "support/FixedFontMetrics.h"
#include "support/GameFixture.h"
#include "ui/ButtonMC.h"
#include "ui/pauseScreen.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace pause_test {

using platform::Point;
using Type = platform::InputEvent::Type;

class PauseFixture : public ::testing::Test {
protected:
    // One address for every link the menu opens.
    static constexpr const char* kLinks = R"({
        "pages": {"steam": "https://t.example/page/steam", "google_play": "https://t.example/page/play"},
        "storeLists": {"steam": "https://t.example/list/steam", "google_play": "https://t.example/list/play"},
        "socials": {"discord": "https://t.example/discord", "vk": "https://t.example/vk"},
        "walkthrough": "https://t.example/film",
        "walkthroughChinese": "https://t.example/film-cn",
        "fixedPages": {"cards_form": "https://t.example/form", "shop": "https://t.example/shop"}
    })";

    void TearDown() override {
        // The services let go of the runtime before it goes.
        services::Sounds::unbind();
        services::Language::unbind();
        services::Language::languageNum = 0;
        services::urlClass::reset();
        fixture.reset();
    }

    // Starts a fresh game as a platform, with the services bound to it.
    core::BaseClass& start(int platformNumber = 0, core::BuildFlags flags = {}) {
        TearDown();
        fixture = std::make_unique<testing_support::GameFixture>();
        core::BaseClass& main = game().start(platformNumber, flags);
        services::Sounds::bind(game().runtime);
        EXPECT_TRUE(services::Sounds::loadLibrary());
        services::Language::bind(game().runtime);
        EXPECT_TRUE(services::Language::processXML(shippedTranslations()));
        services::urlClass::bind(&game().runtime.system);
        services::urlClass::loadText(kLinks, "the test's links");
        return main;
    }

    // Opens the pause menu at once and lets its page come in.
    ui::pauseScreen& openPause(double settle = 0.35) {
        main().openScreenNow("pause");
        game().wait(settle);
        return menu();
    }
    ui::pauseScreen& menu() {
        auto* screen = dynamic_cast<ui::pauseScreen*>(main().runningScreen.get());
        EXPECT_NE(screen, nullptr) << "the running screen is " << main().currentScreen;
        return *screen;
    }

    // A press and release on a node's origin, as the player's pointer would.
    void tapOn(const platform::Clip& clip) { game().tap(clip.localToGlobal({0, 0})); }
    void tapOn(const ui::ButtonMC* button) {
        ASSERT_NE(button, nullptr);
        tapOn(*button->clip);
    }

    static std::string labelOf(const ui::ButtonMC* b) {
        return b && b->label() && b->label()->textField() ? b->label()->textField()->plainText()
                                                          : "";
    }
    static int count(const std::string& cue) {
        const auto& cues = services::Sounds::cuesPlayed();
        return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
    }

    static std::string shippedTranslations() {
        std::ifstream in(std::string(BIMLOW_ASSET_DIR) + "/translate_xml_mr_bimlow.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The links opened in the browser so far.
    const std::vector<std::string>& opened() { return game().system.openedUrls(); }

    testing_support::GameFixture& game() { return *fixture; }
    core::BaseClass& main() { return game().base(); }

    testing_support::FixedFontMetrics metrics = [] {
        testing_support::FixedFontMetrics m;
        m.fonts = {"sans",        "Lettertype0",  "Lettertype1",
                   "Lettertype2", "Lettertype10", "Lettertype12"};
        return m;
    }();
    testing_support::ScopedFontMetrics useMetrics{&metrics};
    std::unique_ptr<testing_support::GameFixture> fixture;
};

} // namespace pause_test
