#include "PointerRouter.h"

#include <algorithm>

namespace core {

using platform::Clip;
using platform::ClipPtr;
using platform::Point;

namespace {
// Child indices from the root down to the clip.
std::vector<int> displayPath(const Clip& c) {
    std::vector<int> path;
    for (const Clip* at = &c; at->parent(); at = at->parent())
        path.push_back(at->parent()->childIndex(at));
    std::reverse(path.begin(), path.end());
    return path;
}
} // namespace

bool drawnAbove(const Clip& a, const Clip& b) {
    // A descendant is drawn after (above) its ancestor; otherwise the first differing
    // index decides.
    return displayPath(b) < displayPath(a);
}

void PointerRouter::add(const ClipPtr& button, Action onRelease) {
    if (!button) return;
    remove(button.get());
    buttons_.push_back({button, std::move(onRelease)});
}

void PointerRouter::remove(const Clip* button) {
    std::erase_if(buttons_, [button](const Entry& e) {
        auto c = e.clip.lock();
        return !c || c.get() == button;
    });
}

PointerRouter::Entry* PointerRouter::topmostAt(Point p) {
    std::erase_if(buttons_, [](const Entry& e) { return e.clip.expired(); });
    Entry* best = nullptr;
    ClipPtr bestClip;
    for (Entry& e : buttons_) {
        ClipPtr c = e.clip.lock();
        if (!c->parent() || !c->shownOnStage() || !c->hitTest(p)) continue;
        if (!bestClip || drawnAbove(*c, *bestClip)) {
            best = &e;
            bestClip = c;
        }
    }
    return best;
}

bool PointerRouter::press(Point p) {
    Entry* e = topmostAt(p);
    pressed_ = e ? e->clip : platform::ClipRef{};
    return e != nullptr;
}

bool PointerRouter::release(Point p) {
    ClipPtr pressed = pressed_.lock();
    pressed_.reset();
    if (!pressed) return false;
    Entry* e = topmostAt(p);
    if (e && e->clip.lock() == pressed) {
        Action action = e->action; // the action may remove its own button
        action();
    }
    return true;
}

} // namespace core
