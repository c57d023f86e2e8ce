#pragma once

#include "core/Screen.h"
#include "platform/Clip.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class BaseClass;
}

namespace ui {

class AchievementsMC;
class ButtonMC;
class SocialsMC;
class SoundSlider;
class TextMC;
class VersionTextMC;

// The pause menu: five pages chosen by a row of icon tabs at the top (settings,
// achievements, language, help, info), and on desktops two corner buttons (quit and
// full screen). The menu is built anew each time it opens, so every page shows the
// stores as they are; only the selected tab lasts, in the controller, for the run.
// A language chosen here re-labels every page in place.
//
// The screen's node is its art ("pauseScreenMC"); below it hang the tab row "menu"
// (tabs named after their icons, the line "lijn" and the arrow "pijltje"), the pages
// "settings", "achievements", "language", "help" and "info", the desktop corner
// "corner" and the version label "version".
class pauseScreen : public core::Screen {
public:
    // Page indices, which the controller keeps as pauseMenuSelected.
    static constexpr int kSettings = 0;
    static constexpr int kHelp = 2;
    static constexpr int kAchievements = 3;
    static constexpr int kInfo = 4;
    static constexpr int kLanguage = 5;
    // The tabs from left to right, 60 apart and centred on the row.
    static constexpr std::array<int, 5> kTabOrder{kSettings, kAchievements, kLanguage, kHelp,
                                                  kInfo};
    static constexpr double kTabSpacing = 60;
    // Where a page stands while shown (the middle of the design area) and while hidden.
    static constexpr double kPageX = 400;
    static constexpr double kPageY = 240;
    static constexpr double kHiddenY = -1000;

    explicit pauseScreen(core::BaseClass& main);
    ~pauseScreen() override;
    pauseScreen(const pauseScreen&) = delete;
    pauseScreen& operator=(const pauseScreen&) = delete;

    platform::ClipPtr clip() const override { return art_; }
    void addedToStage() override { setScreen(); }
    void update() override;
    void remove() override;
    // Lays the screen out for the display: the tab row at the top edge, the corner
    // buttons at the top-left corner, the version label at the bottom-left one.
    void setScreen() override;
    // Playing without a mouse: the shown page's sliders are reachable and step with the
    // arrows; the shoulders (or the arrows of a pad) walk the tabs.
    void focusParts(std::vector<platform::Clip*>& parts) override;
    bool nudge(platform::Clip* part, int step) override;
    bool nextTab(int step) override;

    // Shows a tab's page; `now` moves the arrow at once instead of gliding it there.
    void selectMenu(int tab, bool now = false);
    // The language buttons' action: switch to the button's language.
    void toggleLanguage(ButtonMC& button);
    // Re-renders every translated button and text of every page in the current
    // language, rebuilds the social row and chooses the walkthrough link again.
    void changeLanguage();
    void toggleFull(ButtonMC& button);
    void toggleTesting(ButtonMC& button);
    void toggleQuality(ButtonMC& button);

    // The walkthrough film's start, in seconds, for the player's progress.
    static int walkthroughOffset(const core::BaseClass& main);
    // The walkthrough link for the progress and a language.
    static std::string walkthroughLink(const core::BaseClass& main, int language);

    // --- what the menu is made of, for tests ---
    platform::Clip* page(int tab) const;
    int shownPage() const { return shownPage_; }
    ButtonMC* tab(int tab) const;
    platform::Clip& arrow() const { return *arrow_; }
    // A button of a page or of the corner by its node's name ("reset", "quality",
    // "walkthrough", "lang4", "exit", ...); null when the menu has none.
    ButtonMC* button(std::string_view name) const;
    TextMC* text(std::string_view key) const;
    SoundSlider* slider(int kind) const;
    AchievementsMC* grid() const { return grid_.get(); }
    SocialsMC* socials() const { return socials_.get(); }
    VersionTextMC* version() const { return version_.get(); }

private:
    // Opens a web address through the game's links.
    void openLink(const std::string& address) const;
    void makeTabs();
    void makeSettings(platform::Clip& page);
    void makeAchievements(platform::Clip& page);
    void makeLanguages(platform::Clip& page);
    void makeHelp(platform::Clip& page);
    void makeInfo(platform::Clip& page);
    void makeCorner();
    void makeVersion();
    void chooseWalkthrough();
    std::string controlsKey() const;
    void renderTabs();

    platform::Clip& makePage(int tab, const std::string& name);
    ButtonMC& addButton(platform::Clip& parent, const std::string& name,
                        std::vector<std::string> labels, double x, double y,
                        std::function<void(ButtonMC&)> action, int look = 0);
    TextMC& addText(platform::Clip& page, const std::string& key, double y);

    core::BaseClass& main_;
    platform::ClipPtr art_, menu_, arrow_, corner_;
    std::array<platform::ClipPtr, 6> pages_; // by page index; 1 is no page
    int shownPage_ = -1;

    std::vector<std::unique_ptr<ButtonMC>> tabs_;    // in kTabOrder
    std::vector<std::unique_ptr<ButtonMC>> buttons_; // the pages' and the corner's
    std::vector<std::unique_ptr<TextMC>> texts_;
    std::vector<ButtonMC*> languageButtons_;
    std::vector<std::unique_ptr<SoundSlider>> sliders_;
    std::unique_ptr<AchievementsMC> grid_;
    std::unique_ptr<SocialsMC> socials_;
    std::unique_ptr<VersionTextMC> version_;
    ButtonMC* walkthrough_ = nullptr;
    ButtonMC* full_ = nullptr;
};

} // namespace ui
