#pragma once

#include "core/Screen.h"

#include <memory>
#include <vector>

namespace core {
class BaseClass;
}

namespace ui {

class ButtonMC;
class TextMC;

// The end screen (screen "end"), after the closing credits: three texts, "Continue"
// back into the game and a button to the game's page on this build's store ("Leave a
// review" on phones, "Tell us what you think" on desktops). A link leaves it open.
// The widgets stand in a container at the middle of the design area.
class endScreen : public core::Screen {
public:
    static std::unique_ptr<core::Screen> make(core::BaseClass& main);
    explicit endScreen(core::BaseClass& main);
    ~endScreen() override;

    platform::ClipPtr clip() const override { return art_; }
    void addedToStage() override { setScreen(); }
    void setScreen() override;
    // Lets go of the buttons (they leave the controller's pointer router).
    void remove() override;

    ButtonMC* continueButton() const { return continue_.get(); }
    ButtonMC* reviewButton() const { return review_.get(); }

private:
    void addText(const std::string& key, double y);

    core::BaseClass& main_;
    platform::ClipPtr art_, container_;
    std::vector<std::unique_ptr<TextMC>> texts_;
    std::unique_ptr<ButtonMC> continue_, review_;
};

} // namespace ui
