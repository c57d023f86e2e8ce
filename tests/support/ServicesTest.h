#pragma once

#include "core/BaseClass.h"
#include "core/BuildFlags.h"
#include "services/Language.h"
#include "services/Sounds.h"
#include "services/urlClass.h"
#include "support/FixedFontMetrics.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace testing_support {

// The headless game with the real sound, translation and link services bound to its
// runtime, for tests of screens and widgets that play cues, show texts and open links.
// Texts are measured with fixed metrics, so widths can be worked out by hand.
class ServicesTest : public ::testing::Test {
public:
    static std::string shippedFile(const std::string& name);
    // Fills the translation table from the shipped translation file.
    void loadShippedTexts();
    // How often a cue has been played since the services were bound.
    int played(const std::string& cue);
    // The stage point of a node's origin.
    static platform::Point at(const platform::Clip& clip) { return clip.localToGlobal({0, 0}); }

protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh game as the platform, the services bound before it starts: the shipped
    // sound library, the translation service (its table empty until loadShippedTexts)
    // and the link table `links` (the shipped one when empty).
    core::BaseClass& start(int platformNumber = 0, core::BuildFlags flags = {},
                           std::string_view links = {});
    // Lets the services go, then the game.
    void stop();

    GameFixture& game() { return *fixture; }
    core::BaseClass& base() { return game().base(); }
    // The game's sound and translation services.
    services::Sounds& sounds() { return game().soundService; }
    services::Language& language() { return game().languageService; }

    FixedFontMetrics metrics;
    ScopedFontMetrics useMetrics{&metrics};
    std::unique_ptr<GameFixture> fixture;
};

} // namespace testing_support
