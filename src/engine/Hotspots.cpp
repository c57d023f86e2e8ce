#include "Hotspots.h"

#include "Reachable.h"
#include "managerScreen.h"
#include "platform/Renderer.h"

#include <algorithm>

namespace engine {

using platform::Clip;
using platform::ClipPtr;
using platform::Color;
using platform::Matrix;
using platform::Rect;

namespace {

// The outline: a bright rounded frame with a dark edge, a little outside the object.
constexpr double kMargin = 4;
constexpr double kCorner = 8;
constexpr Color kGlow{0xFFE14D, 0.95};
constexpr Color kEdge{0x1A1A1A, 0.6};
constexpr double kGlowWidth = 3;
constexpr double kEdgeWidth = 6;
// Objects smaller than this on the screen are outlined at this size around their middle.
constexpr double kSmallest = 24;

// Bounds of what is shown of a clip and below it, in `toSpace` coordinates.
Rect shownBounds(const Clip& clip, const Matrix& toSpace) {
    Rect r;
    if (!clip.visible || !(clip.alpha > 0)) return r;
    if (const platform::Graphics* g = clip.drawing(); g && !g->empty())
        r = r.unite(toSpace.mapRect(g->bounds()));
    if (const platform::TextField* f = clip.textField())
        r = r.unite(toSpace.mapRect({0, 0, f->width, f->height}));
    if (const platform::Image* image = clip.image())
        r = r.unite(toSpace.mapRect(
            {0, 0, static_cast<double>(image->width), static_cast<double>(image->height)}));
    for (const ClipPtr& child : clip.children())
        r = r.unite(shownBounds(*child, toSpace * child->localMatrix()));
    return r;
}

// An outline stays inside the view, so that an object larger than the view (the whole
// stage of the show) shows as a frame around what is seen of it.
Rect insideView(const Rect& r) {
    constexpr double kInset = kMargin + kEdgeWidth;
    double left = std::max(r.x, kInset), top = std::max(r.y, kInset);
    double right = std::min(r.right(), platform::kDesignWidth - kInset);
    double bottom = std::min(r.bottom(), platform::kDesignHeight - kInset);
    return {left, top, right - left, bottom - top};
}

Rect atLeast(Rect r, double side) {
    if (r.width < side) r = {r.x + r.width / 2 - side / 2, r.y, side, r.height};
    if (r.height < side) r = {r.x, r.y + r.height / 2 - side / 2, r.width, side};
    return r;
}

} // namespace

Hotspots::~Hotspots() {
    show(false);
}

void Hotspots::show(bool on) {
    if (on == shown()) return;
    if (!on) {
        layer_->removeFromParent();
        layer_.reset();
        outlined_.clear();
        parts_.clear();
        areas_.clear();
        return;
    }
    layer_ = Clip::make("hotspots");
    engine_.clip()->addChild(layer_);
    update();
}

void Hotspots::collect(std::vector<Rect>& areas, std::vector<int>& numbers,
                       std::vector<const Clip*>& parts) const {
    Matrix toLayer = layer_->worldMatrix().inverse();
    for (const core::ReachablePart& part : Reachable(engine_).worldParts()) {
        Rect r = insideView(shownBounds(*part.clip, toLayer * part.clip->worldMatrix()));
        if (r.empty()) continue;
        areas.push_back(atLeast(r, kSmallest));
        numbers.push_back(part.object);
        parts.push_back(part.clip);
    }
}

void Hotspots::update() {
    if (!layer_) return;
    keepAboveWorld();
    std::vector<Rect> areas;
    std::vector<int> numbers;
    std::vector<const Clip*> parts;
    collect(areas, numbers, parts);
    outlined_ = std::move(numbers);
    parts_ = std::move(parts);
    // Drawn anew only when an outline moved, so a still view stays a still frame.
    if (areas == areas_) return;
    areas_ = std::move(areas);
    draw(areas_);
}

void Hotspots::draw(const std::vector<Rect>& areas) {
    platform::Graphics& g = layer_->graphics();
    g.clear();
    for (const Rect& r : areas)
        g.roundRect(r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin, r.height + 2 * kMargin,
                    kCorner, std::nullopt, kEdge, kEdgeWidth);
    for (const Rect& r : areas)
        g.roundRect(r.x - kMargin, r.y - kMargin, r.width + 2 * kMargin, r.height + 2 * kMargin,
                    kCorner, std::nullopt, kGlow, kGlowWidth);
}

// Right above the world: below the arrows, the inventory and the fade.
void Hotspots::keepAboveWorld() {
    Clip& art = *engine_.clip();
    const World* world = engine_.world();
    int worldIndex = world ? art.childIndex(world->clip().get()) : -1;
    if (worldIndex >= 0 && art.childIndex(layer_.get()) == worldIndex + 1) return;
    art.removeChild(layer_.get());
    worldIndex = world ? art.childIndex(world->clip().get()) : -1;
    art.addChildAt(layer_, worldIndex >= 0 ? worldIndex + 1 : art.numChildren());
}

} // namespace engine
