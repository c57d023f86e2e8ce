#pragma once

#include "core/Screen.h"
#include "ui/RuntimeDemo.h"

#include <memory>
#include <string>

namespace ui {

// Stands in for a screen that is still to be built: shows the screen's art (its name
// and a hint) and leads on as the real screen will, so the game can be walked from the
// intro to the end. The "manager" placeholder hosts the runtime demo.
class PlaceholderScreen : public core::Screen {
public:
    static std::unique_ptr<core::Screen> make(core::BaseClass& main, const std::string& name);
    PlaceholderScreen(core::BaseClass& main, std::string name);

    platform::ClipPtr clip() const override { return art_; }
    void mouseDownNow() override;
    void mouseUpNow() override;
    void remove() override;

private:
    core::BaseClass& main_;
    std::string name_;
    platform::ClipPtr art_;
    std::unique_ptr<RuntimeDemo> demo_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace ui
