#pragma once

#include "core/BaseClass.h"
#include "platform/Trace.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/urlClass.h"
#include "support/FixedFontMetrics.h"
#include "support/GameFixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

namespace screens_test {

// Reads a file of the shipped asset folder.
inline std::string shippedFile(const std::string& name) {
    std::ifstream in(std::string(BIMLOW_ASSET_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The headless game with the real sound and translation services and the shipped
// link tables, for the intro, start and end screens.
class ScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::clearTrace();
        platform::setTraceEcho(false);
    }
    void TearDown() override {
        stop();
        platform::setTraceEcho(true);
    }

    // Starts a fresh game as a platform (it opens on the intro), the sound library
    // loaded and the links bound to the recording browser.
    core::BaseClass& start(int platformNumber = 0) {
        stop();
        fixture = std::make_unique<testing_support::GameFixture>();
        services::Sounds::bind(game().runtime);
        EXPECT_TRUE(services::Sounds::loadLibrary(BIMLOW_ASSET_DIR));
        services::Language::bind(game().runtime);
        services::urlClass::bind(&game().system);
        services::urlClass::loadText(shippedFile("links.json"), "links.json");
        return game().start(platformNumber);
    }
    void stop() {
        if (!fixture) return;
        services::urlClass::reset();
        services::Sounds::unbind();
        services::Language::unbind();
        services::Language::languageNum = 0;
        fixture.reset();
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

} // namespace screens_test
