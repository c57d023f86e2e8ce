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

// Compares the paths as sequences: [0, 2] is above [0, 1, 5] because 2 beats 1, and [0, 1, 5] is
// above its ancestor [0, 1].
bool drawnAbove(const Clip& a, const Clip& b) {
    // A descendant is drawn after (above) its ancestor; otherwise the first differing
    // index decides.
    return displayPath(b) < displayPath(a);
}

void PointerRouter::add(const ClipPtr& button, Action onRelease) {
    Handlers handlers;
    handlers.onRelease = std::move(onRelease);
    add(button, std::move(handlers));
}

void PointerRouter::add(const ClipPtr& button, Handlers handlers) {
    if (!button) return;
    // Adding a button again replaces its handlers instead of registering it twice.
    remove(button.get());
    buttons_.push_back({button, std::move(handlers)});
}

void PointerRouter::remove(const Clip* button) {
    std::erase_if(buttons_, [button](const Entry& e) {
        auto c = e.clip.lock();
        return !c || c.get() == button;
    });
}

PointerRouter::Entry* PointerRouter::topmostAt(Point p) {
    std::erase_if(buttons_, [](const Entry& e) { return e.clip.expired(); });
    Clip* top = buttonAt(p);
    for (Entry& e : buttons_)
        if (e.clip.lock().get() == top) return &e;
    return nullptr;
}

Clip* PointerRouter::buttonAt(Point p) const {
    ClipPtr best;
    for (const Entry& e : buttons_) {
        ClipPtr c = e.clip.lock();
        if (!c || !c->parent() || !c->shownOnStage() || !c->hitTest(p)) continue;
        if (!best || drawnAbove(*c, *best)) best = c;
    }
    return best.get();
}

bool PointerRouter::reachable(const Clip* button) const {
    for (const Entry& e : buttons_)
        if (e.clip.lock().get() == button) return e.handlers.reachable && answers(e);
    return false;
}

std::vector<Clip*> PointerRouter::shownButtons() const {
    std::vector<const Entry*> shown;
    for (const Entry& e : buttons_) {
        ClipPtr c = e.clip.lock();
        if (c && c->parent() && c->shownOnStage()) shown.push_back(&e);
    }
    std::sort(shown.begin(), shown.end(), [](const Entry* a, const Entry* b) {
        return drawnAbove(*b->clip.lock(), *a->clip.lock());
    });
    std::vector<Clip*> reachable;
    for (const Entry* e : shown) {
        // A button that does not count (a pop-up's backdrop) covers those below it.
        if (!e->handlers.reachable)
            reachable.clear();
        else if (answers(*e))
            reachable.push_back(e->clip.lock().get());
    }
    return reachable;
}

PointerRouter::Entry* PointerRouter::entryOf(const ClipPtr& clip) {
    for (Entry& e : buttons_)
        if (e.clip.lock() == clip) return &e;
    return nullptr;
}

void PointerRouter::run(const ClipPtr& clip, Action Handlers::*which) {
    if (!clip) return;
    Entry* e = entryOf(clip);
    if (!e || !(e->handlers.*which)) return;
    Action action = e->handlers.*which; // the handler may remove its own button
    action();
}

void PointerRouter::move(Point p) {
    Entry* e = topmostAt(p);
    ClipPtr now = e ? e->clip.lock() : nullptr;
    ClipPtr before = hovered_.lock();
    if (now == before) return;
    // Updated before the handlers run, so hovered() already gives the new button inside them.
    hovered_ = now;
    run(before, &Handlers::onOut);
    run(now, &Handlers::onOver);
}

bool PointerRouter::press(Point p) {
    move(p); // a press is where the pointer is, even without a move before it
    // Looked up after move(), whose handlers may have added, removed or hidden buttons.
    Entry* e = topmostAt(p);
    ClipPtr clip = e ? e->clip.lock() : nullptr;
    pressed_ = clip;
    run(clip, &Handlers::onPress);
    return clip != nullptr;
}

bool PointerRouter::release(Point p) {
    move(p);
    ClipPtr pressed = pressed_.lock();
    pressed_.reset();
    if (pressed) {
        Entry* e = topmostAt(p);
        if (e && e->clip.lock() == pressed) run(pressed, &Handlers::onRelease);
        run(pressed, &Handlers::onLift);
    }
    if (touch_) {
        // The finger has gone: nothing is under the pointer any more.
        ClipPtr lifted = hovered_.lock();
        hovered_.reset();
        run(lifted, &Handlers::onOut);
    }
    return pressed != nullptr;
}

} // namespace core
