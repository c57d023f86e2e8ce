// The controller's hover set and the desktop pointer's shape.
#include "BaseClass.h"

namespace core {

using platform::CursorShape;
using Kind = ReachablePart::Kind;

std::vector<ReachablePart> BaseClass::reachable() const {
    std::vector<ReachablePart> parts;
    const std::vector<platform::Clip*> shown = buttons.shownButtons();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        parts.push_back({*it, Kind::button, -1});
    if (!popup && runningScreen) {
        std::vector<ReachablePart> screen = runningScreen->reachable();
        parts.insert(parts.end(), screen.begin(), screen.end());
    }
    return parts;
}

std::optional<ReachablePart> BaseClass::reachableAt(platform::Point p) const {
    // The topmost button takes a press before the screen does; a pop-up's backdrop
    // takes it and reaches nothing.
    if (platform::Clip* button = buttons.buttonAt(p)) {
        if (!buttons.reachable(button)) return std::nullopt;
        return ReachablePart{button, Kind::button, -1};
    }
    if (popup || !runningScreen) return std::nullopt;
    return runningScreen->reachableAt(p);
}

void BaseClass::updateCursorShape() {
    if (!cursorDue_) return;
    cursorDue_ = false;
    if (getSetting("platform") != 0) return; // touch shows no pointer
    CursorShape shape = CursorShape::arrow;
    if (!popup && runningScreen && runningScreen->dragging())
        shape = CursorShape::grab;
    else if (reachableAt(mouse))
        shape = CursorShape::hand;
    if (shape == cursorShape_) return;
    cursorShape_ = shape;
    if (cursor) cursor->gotoAndStop(platform::cursorShapeName(shape));
    runtime.display().setCursorShape(shape);
}

} // namespace core
