#pragma once

#include "core/Screen.h"
#include "platform/Clip.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace core {
class BaseClass;
}

namespace ui {

class ButtonMC;
class CreditsMC;
class TextMC;

// A modal pop-up: a dark backdrop over everything and a small group of widgets in the
// middle of the design area. One class builds every kind from its name:
//
//   "exit"             the quit question (desktops)
//   "reset"            the reset question, with a tick box for the achievements
//   "credits"          the scrolling credits, from the pause menu
//   "credits_ingame"   the same credits over a lighter backdrop, at the game's end
//   "achievement_card" a found playing card, large, with its text
//   "gamescom"         the bare backdrop of fair builds
//   "save_failed"      progress cannot be saved (told once per run)
//   "save_unread"      the saved game could not be read and was kept aside
//   "hint"             the hint button's hint for the current view (its text `hintText`)
//
// A kind not listed gets the bare backdrop too. A release on the backdrop, away from
// the texts and buttons in the middle, asks the controller to close the pop-up; the
// controller decides whether it may.
class PopupMC : public core::Popup {
public:
    static constexpr double kBackdropAlpha = 0.92;
    static constexpr double kIngameBackdropAlpha = 0.5;
    // Half the gap between the two buttons of a question.
    static constexpr double kHalfGap = 40;

    PopupMC(core::BaseClass& main, const std::string& kind);
    ~PopupMC() override;
    PopupMC(const PopupMC&) = delete;
    PopupMC& operator=(const PopupMC&) = delete;

    platform::ClipPtr clip() const override { return clip_; }
    // Scales the middle group for the screen (placed "middle": scaled, not moved).
    void setScreen();

    // What the pop-up is made of, for its owner and for tests.
    platform::Clip* backdrop() const { return backdrop_.get(); }
    platform::Clip* content() const { return content_.get(); }
    const std::vector<std::unique_ptr<ButtonMC>>& buttons() const { return buttons_; }
    const std::vector<std::unique_ptr<TextMC>>& texts() const { return texts_; }
    ButtonMC* tickBox() const { return tickBox_; }
    CreditsMC* credits() const { return credits_.get(); }

    // Places two buttons side by side: centred on the middle with a gap of exactly
    // twice kHalfGap between them, whatever their widths.
    static void sideBySide(ButtonMC& first, ButtonMC& second);
    // A button's width in its own space (its box, outline included).
    static double buttonWidth(const ButtonMC& button);

private:
    void makeExit();
    bool inOffice() const;
    void addPanel();
    void makeReset();
    void makeCredits();
    void makeCard();
    // A text on a panel and a Continue button; `textName` names the text's node.
    void makeNotice(const std::string& key, const std::string& textName = {});

    TextMC& addText(const std::string& key, double x, double y);
    ButtonMC& addButton(const std::string& label, std::function<void()> action);
    void addQuestionButtons(std::function<void()> yes);

    // True when the stage point is on one of the content's text blocks.
    bool onWidget(platform::Point p) const;
    void backdropReleased();
    void quitNow();
    void resetNow();

    core::BaseClass& main_;
    platform::ClipPtr clip_, backdrop_, content_;
    std::vector<std::unique_ptr<TextMC>> texts_;
    std::vector<std::unique_ptr<ButtonMC>> buttons_;
    std::unique_ptr<CreditsMC> credits_;
    ButtonMC* tickBox_ = nullptr;
};

} // namespace ui
