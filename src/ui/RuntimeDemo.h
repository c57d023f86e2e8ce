#pragma once

#include "platform/Clip.h"
#include "platform/Runtime.h"

#include <memory>

namespace ui {

// The runtime showcase on the game's placeholder view: a button that switches frames
// while its lamp child is kept, an ellipse and a star that react only to taps on their
// own shape, tweens and text.
class RuntimeDemo {
public:
    RuntimeDemo(platform::Runtime& runtime, platform::ClipPtr screen);
    ~RuntimeDemo();
    RuntimeDemo(const RuntimeDemo&) = delete;
    RuntimeDemo& operator=(const RuntimeDemo&) = delete;

    void press(platform::Point p);
    void release(platform::Point p);

private:
    // The named part of the screen under a stage point, topmost first.
    platform::Clip* partAt(platform::Point p) const;
    void tapped(platform::Clip& part);
    void showTaps();

    platform::Runtime& runtime_;
    platform::ClipPtr screen_;
    platform::Clip* pressed_ = nullptr;
    int taps_ = 0;
    int spins_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0); // owner token for delayed steps
};

} // namespace ui
