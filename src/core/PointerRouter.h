#pragma once

#include "platform/Clip.h"

#include <functional>
#include <vector>

namespace core {

// Delivers pointer events to the buttons on screen before the stage's own handling:
// the topmost shown button under the press takes it, and a release over the same
// button runs its release handler. Moves track the button the pointer is over and
// report entering and leaving it. Buttons are held weakly; a button whose clip is
// gone is forgotten.
//
// Touch screens have no hover: on a touch platform (`setTouch`), every release ends
// with "pointer out" for the button under the finger, after its release handler.
class PointerRouter {
public:
    using Action = std::function<void()>;

    // The handlers of one button; any may be empty.
    struct Handlers {
        Action onOver;    // the pointer came over the button
        Action onOut;     // the pointer left it (or, on touch, was lifted)
        Action onPress;   // a press began on it
        Action onRelease; // a press that began on it ended over it
        Action onLift;    // a press that began on it ended anywhere (after onRelease)
        // Counts in the hover set (a pop-up's backdrop, which only closes it, does not).
        bool reachable = true;
        // Whether it answers a press now; empty: always. One that does not (a disabled
        // or faded button) is left out of the hover set, hiding nothing below it.
        std::function<bool()> answers;
    };

    void add(const platform::ClipPtr& button, Action onRelease);
    void add(const platform::ClipPtr& button, Handlers handlers);
    void remove(const platform::Clip* button);

    // Follows the pointer: "out" for the button it left, then "over" for the one it
    // came to.
    void move(platform::Point stagePoint);
    // True when a button took the press.
    bool press(platform::Point stagePoint);
    // Runs the pressed button's release handler when the release is over it, then its
    // lift handler wherever the release is. True when a button had the press.
    bool release(platform::Point stagePoint);

    // The controller tells the router when its platform setting is first made.
    void setTouch(bool touch) { touch_ = touch; }

    // The button the pointer is over, or null.
    platform::Clip* hovered() const { return hovered_.lock().get(); }
    // The topmost shown button at the stage point, which a press there takes, or null.
    platform::Clip* buttonAt(platform::Point stagePoint) const;
    // Whether the button counts in the hover set now (false for one not registered).
    bool reachable(const platform::Clip* button) const;
    // The shown buttons that count in the hover set, in display order; one that does not
    // count (a pop-up's backdrop) hides those drawn below it.
    std::vector<platform::Clip*> shownButtons() const;

private:
    struct Entry {
        platform::ClipRef clip;
        Handlers handlers;
    };
    static bool answers(const Entry& e) { return !e.handlers.answers || e.handlers.answers(); }
    Entry* topmostAt(platform::Point p);
    Entry* entryOf(const platform::ClipPtr& clip);
    // Runs one handler of a button, if it is still registered; the handler may add or
    // remove buttons.
    void run(const platform::ClipPtr& clip, Action Handlers::*which);

    std::vector<Entry> buttons_;
    platform::ClipRef pressed_;
    bool touch_ = false;
    platform::ClipRef hovered_;
};

// True when `a` is drawn above `b` (later in display order of their common tree).
bool drawnAbove(const platform::Clip& a, const platform::Clip& b);

} // namespace core
