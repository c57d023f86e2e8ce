// The pause menu's pages, its desktop corner and its version label. Every y below is
// relative to the middle of the page.
#include "AchievementsMC.h"
#include "ButtonMC.h"
#include "SocialsMC.h"
#include "SoundSlider.h"
#include "TextMC.h"
#include "core/BaseClass.h"
#include "core/FocusPointer.h"
#include "pauseScreen.h"
#include "services/urlClass.h"

#include <tuple>

namespace ui {

using platform::Clip;
using platform::ClipPtr;

namespace {
constexpr double kRow = 60;        // h: the height of a settings row
constexpr double kTextWidth = 560; // the pages' texts
constexpr int kDiscordLink = 5;    // the row of the social link table

std::string platformName(int platformNumber) {
    switch (platformNumber) {
    case 1:
        return "android";
    case 2:
        return "iOS";
    default:
        return "desktop";
    }
}
} // namespace

// Keeps the button in buttons_, the list that changeLanguage() walks to refresh the labels. The
// returned reference outlives later additions: the vector holds pointers, so its growth moves
// those and not the buttons. makeHelp() and makeCorner() rely on this when they keep plain
// pointers.
ButtonMC& pauseScreen::addButton(Clip& parent, const std::string& name,
                                 std::vector<std::string> labels, double x, double y,
                                 std::function<void(ButtonMC&)> action, int look) {
    // The action is given the button itself, whatever its parameters hold.
    auto self = std::make_shared<ButtonMC*>(nullptr);
    // The callback needs the address of a button that is still being built, so it shares a slot
    // that is filled right after construction. While the slot is null, or with an empty action, a
    // press does nothing. Fields set on the button later, such as number, are seen at the press.
    auto b = std::make_unique<ButtonMC>(
        main_, std::move(labels),
        [self, action = std::move(action)](const Params&) {
            if (*self && action) action(**self);
        },
        Params{}, look);
    *self = b.get();
    b->clip->name = name;
    b->clip->x = x;
    b->clip->y = y;
    parent.addChild(b->clip);
    buttons_.push_back(std::move(b));
    return *buttons_.back();
}

// The text belongs to texts_, through which changeLanguage() refreshes it. The reference lets a
// caller adjust it afterwards, as makeHelp() does with its name.
TextMC& pauseScreen::addText(Clip& page, const std::string& key, double y) {
    auto t = std::make_unique<TextMC>(main_.language(), key, kTextWidth);
    t->clip->name = "text";
    t->clip->y = y;
    page.addChild(t->clip);
    texts_.push_back(std::move(t));
    return *texts_.back();
}

void pauseScreen::openLink(const std::string& address) const {
    main_.links().openUrl(address);
}

void pauseScreen::makeSettings(Clip& page) {
    const int platformNumber = main_.getSetting("platform");
    const double m = platformNumber == 1 ? 30 : 10; // phones get more room between rows

    // The rows stand kRow apart and m moves the whole block up. With m at 30 the sliders lie at
    // -90 and -30, reset at 30 and quality at 90; with 10 the first three lie at -70, -10 and 50,
    // and there is no quality row.
    for (const auto& [kind, name, y] : {std::tuple{SoundSlider::kEffects, "effects", -kRow - m},
                                        std::tuple{SoundSlider::kMusic, "music", -m}}) {
        auto slider = std::make_unique<SoundSlider>(main_, kind);
        slider->clip()->name = name;
        slider->clip()->y = y;
        page.addChild(slider->clip());
        sliders_.push_back(std::move(slider));
    }

    addButton(page, "reset", {"Reset Game"}, 0, kRow - m,
              [this](ButtonMC&) { main_.makePopup("reset"); });

    if (platformNumber == 1) {
        ButtonMC& quality = addButton(page, "quality", {"QualityHigh", "QualityLow", "QualityLow"},
                                      0, 2 * kRow - m, [this](ButtonMC& b) { toggleQuality(b); });
        const int setting = main_.getSetting("quality");
        // A setting of 1 or less picks label 0, 2 picks label 1 and anything higher label 2, so
        // the index stays within the three labels given above.
        quality.toggleButton(setting <= 1 ? 0 : setting == 2 ? 1 : 2);
    }

    if (main_.flags.testingMode) {
        ButtonMC& testing = addButton(page, "testing", {"TestingMode OFF", "TestingMode ON"}, 0,
                                      150, [this](ButtonMC& b) { toggleTesting(b); });
        testing.toggleButton(main_.getSetting("testingMode") != 0 ? 1 : 0);
    }
}

void pauseScreen::makeAchievements(Clip& page) {
    grid_ = std::make_unique<AchievementsMC>(main_);
    grid_->clip()->name = "grid";
    grid_->clip()->y = 30;
    page.addChild(grid_->clip());

    // The count decides between three layouts: with none missing the page gets the prize and the
    // shop button, with some missing only the shop button, and with every card missing neither.
    const int missing = grid_->countAchievements();
    if (missing == 0) {
        addText(page, "AchievementText2", -150);
        addButton(page, "prize", {"AchievementButton1"}, 0, -90,
                  [this](ButtonMC&) { openLink(main_.links().fixedPage("cards_form")); });
    } else {
        addText(page, "AchievementText", -140);
    }
    if (missing < AchievementsMC::kCards) {
        addButton(page, "shop", {"AchievementButton3"}, 0, 170,
                  [this](ButtonMC&) { openLink(main_.links().fixedPage("shop")); });
    }
}

void pauseScreen::makeHelp(Clip& page) {
    addText(page, "HelpMenu", -110);
    // The address is read from the button's parameters at the press instead of being captured, so
    // chooseWalkthrough() can swap it when the language changes. Empty parameters, or a first one
    // that is not a string, open nothing.
    walkthrough_ = &addButton(page, "walkthrough", {"Walkthrough"}, 0, 10, [this](ButtonMC& b) {
        if (b.parameters.empty()) return;
        if (const auto* link = std::get_if<std::string>(&b.parameters[0])) openLink(*link);
    });
    // Has to follow the assignment of walkthrough_, since chooseWalkthrough() does nothing while
    // that is null. If walkthrough_level3 is the first mark reached, the link ends in ?t=50,
    // except in Simplified Chinese.
    chooseWalkthrough();
    addButton(page, "discord", {"Discord"}, 0, 70,
              [this](ButtonMC&) { openLink(main_.links().socialArray(kDiscordLink)); });
    addText(page, controlsKey(), 115).clip->name = "controls";
}

// The help page's controls: of the device the player used last.
std::string pauseScreen::controlsKey() const {
    using Device = core::FocusPointer::Device;
    // Without a focus pointer the page shows the pointer's controls.
    const Device device = main_.focusPointer ? main_.focusPointer->device() : Device::Pointer;
    return device == Device::Pad        ? "controls_pad"
           : device == Device::Keyboard ? "controls_keyboard"
                                        : "controls_pointer";
}

void pauseScreen::makeInfo(Clip& page) {
    const bool phone = main_.getSetting("platform") != 0;
    addButton(page, "review", {phone ? "Leave a review" : "Tell us what you think"}, 0, -80,
              [this](ButtonMC&) {
                  // Platform and store are read at the press, while the label above is settled
                  // when the page is built.
                  openLink(main_.links().reviewPage(main_.getSetting("platform"),
                                                    main_.getSetting("store")));
              });
    addButton(page, "more", {"More Tolvane"}, 0, -20, [this](ButtonMC&) {
        openLink(
            main_.links().moreGamesPage(main_.getSetting("platform"), main_.getSetting("store")));
    });

    socials_ = std::make_unique<SocialsMC>(main_);
    socials_->clip()->y = 50;
    page.addChild(socials_->clip());

    addButton(
        page, "credits", {"Credits"}, 0, 110, [this](ButtonMC&) { main_.makePopup("credits"); },
        ButtonMC::kPlainText);
}

void pauseScreen::makeCorner() {
    corner_ = Clip::make("corner");
    art_->addChild(corner_);
    addButton(
        *corner_, "exit", {"exit"}, 0, 0, [this](ButtonMC&) { main_.makePopup("exit"); },
        ButtonMC::kBareIcon);
    full_ = &addButton(
        *corner_, "full", {"full_on", "full_off"}, 60, 0, [this](ButtonMC& b) { toggleFull(b); },
        ButtonMC::kBareIcon);
    // Starts on full_off if the game is already fullscreen at this point.
    full_->toggleButton(main_.isFullscreen() ? 1 : 0);
}

void pauseScreen::makeVersion() {
    version_ = std::make_unique<VersionTextMC>(main_.language(),
                                               platformName(main_.getSetting("platform")));
    version_->clip->name = "version";
    version_->clip->visible = false; // shown with the info page
    art_->addChild(version_->clip);
}

} // namespace ui
