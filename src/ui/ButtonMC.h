#pragma once

#include "platform/Clip.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace core {
class BaseClass;
}

namespace ui {

class ButtonMC;

// One argument of a button's callback: a number, a text, or the pressed button.
using Param = std::variant<int, std::string, ButtonMC*>;
using Params = std::vector<Param>;
using ButtonCallback = std::function<void(const Params&)>;

// A menu button: an icon of the shared icon sheet ("iconMC"), an achievement card, or a
// translated label in a rounded box. It grows a little and lightens under the pointer
// (desktops; touch has no hover), shrinks a little when pressed,
// calls its owner's callback with fixed parameters on a completed press and beeps.
//
// The button is its clip: the owner adds `clip` to its tree. The button registers the
// clip with the controller's pointer router and takes it off the router, the tree and
// the tweens when it goes. Owners hold the button by pointer (the callback may be
// given the button itself, so it never moves).
class ButtonMC {
public:
    // Looks (`uiterlijk`).
    static constexpr int kLight = 0;
    static constexpr int kDark = 1;
    static constexpr int kBareIcon = 2;
    static constexpr int kAchievementCard = 3;
    static constexpr int kPlainText = 4;
    // The size of a text button's label.
    static constexpr double kLabelSize = 17;

    // Builds the button in state 0. A first or second parameter "this_button" stands
    // for the button itself.
    ButtonMC(core::BaseClass& main, std::vector<std::string> labels, ButtonCallback callback,
             Params parameters, int look = kLight);
    ~ButtonMC();
    ButtonMC(const ButtonMC&) = delete;
    ButtonMC& operator=(const ButtonMC&) = delete;

    platform::ClipPtr clip;
    Params parameters; // passed to the callback; owners may replace them
    int waarde = 0;    // the current state: an index into the labels
    int uiterlijk = 0; // the look
    int number = 0;    // free for the owner
    int fontNum = -1;  // the language whose font draws the label; -1 the current one
    bool disable = false;
    bool knopDown = false; // pressed here and not yet released or left

    // Makes `state` current when it is 0 or more, then redraws the button for the
    // current state, look, font and language.
    void toggleButton(int state = -1);

    const std::vector<std::string>& labels() const { return labels_; }
    // Every button that exists now, oldest first (the headless driver finds buttons
    // by their label here).
    static const std::vector<ButtonMC*>& live();
    // The name of the current state (empty when the labels are).
    std::string stateName() const;
    // True when the current drawing is an icon of the icon sheet.
    bool isIcon() const { return icon_ != nullptr && !isCard_; }
    // The parts of the current drawing; null when the drawing has none.
    platform::Clip* icon() const { return icon_.get(); }
    platform::Clip* box() const { return box_.get(); }
    platform::Clip* label() const { return label_.get(); }

private:
    void clearDrawing();
    bool drawIcon(const std::string& name);
    void drawCard();
    void drawText(const std::string& name);

    void over();
    void out();
    void showHover(bool on);
    void press();
    void release();
    // The clip that scales: the icon alone for a bare icon, else the whole button.
    platform::ClipPtr scaled() const;
    void scaleTo(double scale, const platform::ClipPtr& target);
    void scaleTo(double scale) { scaleTo(scale, scaled()); }

    core::BaseClass& main_;
    std::vector<std::string> labels_;
    ButtonCallback callback_;
    bool touch_ = false;
    bool isCard_ = false;
    bool hovered_ = false; // under the pointer: the hover look is shown
    platform::ClipPtr icon_, box_, label_;
    // Tweens and callbacks check this token, so nothing runs once the button is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace ui
