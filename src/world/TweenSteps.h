#pragma once

// Tween options in one expression, for the puzzle units of the show and the office.
#include "platform/Tweens.h"

#include <functional>
#include <utility>

namespace engine {

// A delay, an ease and what follows.
inline platform::TweenOptions timing(double delay, platform::Ease ease = platform::Ease::QuadOut,
                                     std::function<void()> then = {}) {
    return platform::after(delay, ease, std::move(then));
}
// What follows the tween, with its ease.
inline platform::TweenOptions then(std::function<void()> step,
                                   platform::Ease ease = platform::Ease::QuadOut) {
    return timing(0, ease, std::move(step));
}

} // namespace engine
