#include "Hotspots.h"

#include "managerScreen.h"
#include "platform/Renderer.h"
#include "wereld1Routes.h"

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
        areas_.clear();
        return;
    }
    layer_ = Clip::make("hotspots");
    engine_.clip()->addChild(layer_);
    update();
}

bool Hotspots::reachable(int objectNumber) const {
    for (const routes::TapRow& row : routes::tapRows())
        if (routes::matchesPosition(row.position, engine_.currentPos) &&
            routes::matchesObject(row.object, objectNumber))
            return true;
    return false;
}

// Adds the parts of the object that its unit declares as answering taps in the object's
// present frame (a row may name none: nothing answers then). False when no row is
// declared for the object in this frame: then the whole object answers.
bool Hotspots::answeringParts(const WorldItem& object, std::vector<const Clip*>& parts) const {
    bool declared = false;
    const int frame = object->currentFrame();
    for (const routes::TapPart& row : routes::tapParts()) {
        if (!routes::matchesPosition(row.position, engine_.currentPos) ||
            !routes::matchesObject(row.object, object.num) ||
            (row.firstFrame != 0 && (frame < row.firstFrame || frame > row.lastFrame)))
            continue;
        declared = true;
        std::string_view names = row.parts;
        while (!names.empty()) {
            const std::size_t space = names.find(' ');
            const std::string_view name = names.substr(0, space);
            if (const Clip* part = object->child(name)) parts.push_back(part);
            names = space == std::string_view::npos ? std::string_view{} : names.substr(space + 1);
        }
    }
    return declared;
}

void Hotspots::collect(std::vector<Rect>& areas, std::vector<int>& numbers) const {
    Matrix toLayer = layer_->worldMatrix().inverse();
    auto add = [&](const Clip& clip, int number) {
        if (!clip.shownOnStage()) return;
        Rect r = insideView(shownBounds(clip, toLayer * clip.worldMatrix()));
        if (r.empty()) return;
        areas.push_back(atLeast(r, kSmallest));
        numbers.push_back(number);
    };
    std::vector<const Clip*> parts;
    for (const WorldItem& object : engine_.itemArray) {
        if (!object || !reachable(object.num)) continue;
        parts.clear();
        if (!answeringParts(object, parts)) {
            add(*object.clip, object.num);
            continue;
        }
        if (!object->shownOnStage()) continue;
        for (const Clip* part : parts)
            add(*part, object.num);
    }
    // A part being dragged or turned is reached too, wherever it has gone.
    for (Clip* part : {engine_.drag.dragPart(), engine_.drag.turnPart()})
        if (part) add(*part, -1);
}

void Hotspots::update() {
    if (!layer_) return;
    keepAboveWorld();
    std::vector<Rect> areas;
    std::vector<int> numbers;
    collect(areas, numbers);
    outlined_ = std::move(numbers);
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
