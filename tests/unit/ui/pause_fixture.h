#pragma once

// The pause menu on the headless game: the shipped content and translations, the real
// sound service (for the volumes and the beeps), fixed font metrics.
#include "support/ServicesTest.h"
#include "ui/ButtonMC.h"
#include "ui/pauseScreen.h"

#include <string>
#include <vector>

namespace pause_test {

using platform::Point;
using Type = platform::InputEvent::Type;

class PauseFixture : public testing_support::ServicesTest {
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

    PauseFixture() {
        metrics.fonts = {"sans",        "Lettertype0",  "Lettertype1",
                         "Lettertype2", "Lettertype10", "Lettertype12"};
    }

    // Starts a fresh game as a platform, with the services and the shipped texts.
    core::BaseClass& start(int platformNumber = 0, core::BuildFlags flags = {}) {
        core::BaseClass& m = ServicesTest::start(platformNumber, flags, kLinks);
        loadShippedTexts();
        return m;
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
    int count(const std::string& cue) { return played(cue); }

    // The links opened in the browser so far.
    const std::vector<std::string>& opened() { return game().system.openedUrls(); }

    core::BaseClass& main() { return game().base(); }
};

} // namespace pause_test
