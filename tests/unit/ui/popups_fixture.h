#pragma once

#include "core/BaseClass.h"
#include "platform/Trace.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "support/FixedFontMetrics.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace popups_test {

// The headless game with the real sound and translation services bound, for the
// pop-ups, the gallery, the credits and the social row. Texts are measured with fixed
// metrics, so widths can be worked out by hand.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::clearTrace();
        platform::setTraceEcho(false);
    }
    void TearDown() override {
        stop();
        platform::setTraceEcho(true);
    }

    // Starts a fresh game as a platform on the start screen, sound library loaded.
    core::BaseClass& start(int platformNumber = 0) {
        stop();
        fixture = std::make_unique<testing_support::GameFixture>();
        core::BaseClass& main = game().start(platformNumber);
        services::Sounds::bind(game().runtime);
        EXPECT_TRUE(services::Sounds::loadLibrary());
        services::Language::bind(game().runtime);
        main.openScreenNow("start");
        return main;
    }
    void stop() {
        if (!fixture) return;
        if (fixture->app) {
            // Let the screen go (and its buttons leave the router) while the controller
            // is whole.
            core::BaseClass& main = base();
            main.clearPopup();
            if (main.runningScreen) main.runningScreen->remove();
            main.runningScreen.reset();
        }
        services::Sounds::unbind();
        services::Language::unbind();
        services::Language::languageNum = 0;
        fixture.reset();
    }

    // Fills the translation table from the shipped translation file.
    static void loadShippedTexts() {
        std::ifstream in(std::string(BIMLOW_ASSET_DIR) + "/" +
                         std::string(services::Language::kFileName));
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(services::Language::processXML(text.str()));
    }

    testing_support::GameFixture& game() { return *fixture; }
    core::BaseClass& base() { return game().base(); }

    // How often a cue has been played since the services were bound.
    static int played(const std::string& cue) {
        const auto& cues = services::Sounds::cuesPlayed();
        return static_cast<int>(std::count(cues.begin(), cues.end(), cue));
    }
    // The stage point of a node's origin.
    static platform::Point at(const platform::Clip& clip) { return clip.localToGlobal({0, 0}); }

    testing_support::FixedFontMetrics metrics;
    testing_support::ScopedFontMetrics useMetrics{&metrics};
    std::unique_ptr<testing_support::GameFixture> fixture;
};

} // namespace popups_test
