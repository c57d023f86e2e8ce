#pragma once

#include "platform/Clip.h"

#include <functional>
#include <vector>

namespace core {

// Delivers pointer presses and releases to the buttons on screen before the stage's
// own handling: the topmost shown button under the press takes it, and a release over
// the same button runs its action. Buttons are held weakly; a button whose clip is
// gone is forgotten.
class PointerRouter {
public:
    using Action = std::function<void()>;

    void add(const platform::ClipPtr& button, Action onRelease);
    void remove(const platform::Clip* button);

    // True when a button took the press.
    bool press(platform::Point stagePoint);
    // Runs the pressed button's action when the release is over it. True when a button
    // had the press.
    bool release(platform::Point stagePoint);

private:
    struct Entry {
        platform::ClipRef clip;
        Action action;
    };
    Entry* topmostAt(platform::Point p);

    std::vector<Entry> buttons_;
    platform::ClipRef pressed_;
};

// True when `a` is drawn above `b` (later in display order of their common tree).
bool drawnAbove(const platform::Clip& a, const platform::Clip& b);

} // namespace core
