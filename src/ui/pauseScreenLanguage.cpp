// The pause menu's language list, the switch of language in place, and the choice of
// the walkthrough link, which depends on the language and the player's progress.
#include "ButtonMC.h"
#include "SocialsMC.h"
#include "TextMC.h"
#include "core/BaseClass.h"
#include "pauseScreen.h"
#include "services/Language.h"
#include "services/LanguageTable.h"
#include "services/urlClass.h"

#include <array>
#include <string_view>

namespace ui {

namespace {

// The language list, in the order of its buttons: seven to a column, three columns.
constexpr std::array<int, 21> kListOrder{0, 1, 2,  18, 12, 10, 5,  17, 3,  8, 7,
                                         6, 9, 13, 14, 19, 16, 11, 15, 21, 4};
constexpr int kPerColumn = 7;
constexpr double kColumnSpacing = 150;
constexpr double kRowSpacing = 50;
constexpr double kFirstRowY = -140;

// Progress steps of the show and the office and where the walkthrough film shows
// them, in seconds. The first step in this order that the player has reached decides.
struct WalkthroughMark {
    std::string_view progress;
    int seconds;
};
constexpr std::array<WalkthroughMark, 26> kWalkthroughMarks{{
    {"game_ended", 0},
    {"walkthrough_office4", 986},
    {"walkthrough_office3", 892},
    {"walkthrough_office2", 792},
    {"walkthrough_level20", 764},
    {"walkthrough_level19", 731},
    {"walkthrough_level18", 701},
    {"walkthrough_level17", 647},
    {"walkthrough_level16", 601},
    {"walkthrough_level15", 571},
    {"walkthrough_office1b", 443},
    {"walkthrough_office1", 360},
    {"walkthrough_level14", 556},
    {"walkthrough_level13", 325},
    {"walkthrough_level12", 302},
    {"walkthrough_level11", 277},
    {"walkthrough_level10", 232},
    {"walkthrough_level9", 207},
    {"walkthrough_level8", 174},
    {"walkthrough_level7", 150},
    {"walkthrough_level6", 126},
    {"walkthrough_level5", 104},
    {"walkthrough_level4", 69},
    {"walkthrough_level3", 50},
    {"walkthrough_level2", 35},
    {"walkthrough_level1", 18},
}};

int currentLanguage(const core::BaseClass& main) {
    return main.language().languageNum();
}

} // namespace

void pauseScreen::makeLanguages(platform::Clip& page) {
    for (std::size_t i = 0; i < kListOrder.size(); ++i) {
        const int number = kListOrder[i];
        const services::LanguageInfo* info = services::languageInfo(number);
        if (!info) continue;
        const int column = static_cast<int>(i) / kPerColumn;
        const int row = static_cast<int>(i) % kPerColumn;
        ButtonMC& b = addButton(
            page, "lang" + std::to_string(number), {std::string(info->label)},
            (column - 1) * kColumnSpacing, kRowSpacing * row + kFirstRowY,
            [this](ButtonMC& pressed) { toggleLanguage(pressed); },
            number == currentLanguage(main_) ? ButtonMC::kLight : ButtonMC::kDark);
        b.number = number;
        b.fontNum = number; // every label in its own language's font
        b.toggleButton();
        languageButtons_.push_back(&b);
    }
}

void pauseScreen::toggleLanguage(ButtonMC& button) {
    const int number = button.number;
    if (main_.languageControl)
        main_.languageControl->setLanguage(number);
    else
        main_.language().setLanguageNum(number);
    main_.makeSetting("language", number);

    for (ButtonMC* b : languageButtons_) {
        b->uiterlijk = b->number == number ? ButtonMC::kLight : ButtonMC::kDark;
        b->toggleButton();
    }
    changeLanguage();
}

void pauseScreen::changeLanguage() {
    // The card grid, the sliders, the tabs and the version label have nothing to
    // translate; the social row's regional button depends on the language.
    for (const auto& b : buttons_)
        b->toggleButton();
    for (const auto& t : texts_)
        t->toggleText();
    if (socials_) socials_->toggleSocials();
    chooseWalkthrough();
}

int pauseScreen::walkthroughOffset(const core::BaseClass& main) {
    for (const WalkthroughMark& mark : kWalkthroughMarks)
        if (main.getProgress(std::string(mark.progress)) != 0) return mark.seconds;
    return 0;
}

std::string pauseScreen::walkthroughLink(const core::BaseClass& main, int language) {
    // Simplified Chinese gets the same film on another video site, from its start.
    if (language == services::kChineseSimplified) return main.links().walkthrough(true);
    std::string link = main.links().walkthrough(false);
    const int offset = walkthroughOffset(main);
    if (offset != 0) link += "?t=" + std::to_string(offset);
    return link;
}

void pauseScreen::chooseWalkthrough() {
    if (walkthrough_) walkthrough_->parameters = {walkthroughLink(main_, currentLanguage(main_))};
}

} // namespace ui
