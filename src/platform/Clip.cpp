/*
 * Keeps a tree of display objects whose children come from two sources: a symbol's timeline and
 * code. Frame changes, whether by a jump or by advance(), end in buildFrame(), which replaces the
 * timeline's children and carries over the rest. The placedBy_ pointer tells the two apart: it is
 * set for children the timeline placed and null for those added by code. Parents own their
 * children through shared pointers while parent_ is a plain back pointer, so each change to the
 * tree has to update both sides. Hit tests and bounds walk the same tree, combining local
 * matrices.
 */
#include "Clip.h"

#include "Random.h"

#include <algorithm>

namespace platform {

ClipPtr Clip::make(std::string name) {
    return ClipPtr(new Clip(std::move(name)));
}

// Builds the whole subtree, since buildFrame() calls back here for nested symbols. The symbol is
// kept by address and must outlive the clip.
ClipPtr Clip::instantiate(const Symbol& symbol, std::string name, int frame) {
    ClipPtr clip = make(std::move(name));
    clip->symbol_ = &symbol;
    // Zero or a negative frame means the first one, and a number past the end gives the last: with
    // 10 frames, 0 becomes 1 and 14 becomes 10.
    clip->frame_ = std::clamp(frame > 0 ? frame : 1, 1, symbol.frameCount);
    // Called directly because gotoAndStop() returns early when the frame is already current, which
    // would leave a new clip without children.
    clip->buildFrame(clip->frame_);
    if (symbol.autoplay || symbol.randomLoop) clip->play();
    return clip;
}

Clip::~Clip() {
    // A child may outlive this clip when someone else still holds its pointer. Clearing parent_
    // keeps its later walks up the tree from following a dangling pointer.
    for (auto& c : children_)
        c->parent_ = nullptr;
}

// --- tree ---

Clip* Clip::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

Clip* Clip::child(std::string_view childName) const {
    return childPtr(childName).get();
}

ClipPtr Clip::childPtr(std::string_view childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

// Resolves one name per turn: "kast0.ding4" looks up kast0 here, then ding4 inside it. A name that
// is not found ends the loop with null, and an empty path returns this clip itself.
Clip* Clip::find(std::string_view dottedPath) const {
    const Clip* at = this;
    while (at && !dottedPath.empty()) {
        std::size_t dot = dottedPath.find('.');
        at = at->child(dottedPath.substr(0, dot));
        dottedPath =
            dot == std::string_view::npos ? std::string_view{} : dottedPath.substr(dot + 1);
    }
    return const_cast<Clip*>(at);
}

Clip& Clip::addChild(ClipPtr c) {
    return addChildAt(std::move(c), numChildren());
}

Clip& Clip::addChildAt(ClipPtr c, int index) {
    // Refuses a null clip, this clip itself and any of its ancestors. A cycle would make the loops
    // that follow parent_ run for ever.
    if (!c || c.get() == this || isDescendantOf(c.get())) return *this;
    if (c->parent_) c->parent_->removeChild(c.get());
    c->parent_ = this;
    c->placedBy_ = nullptr; // added by code: the timeline leaves it alone
    // Clamped only after the clip has left its old parent. If that was this clip, the list is now
    // one shorter, and an index taken beforehand could lie past its end.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, std::move(c));
    return *this;
}

ClipPtr Clip::removeChild(Clip* c) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [c](const ClipPtr& p) { return p.get() == c; });
    if (it == children_.end()) return nullptr;
    // Holding the pointer keeps the clip alive through the erase and hands ownership to the
    // caller; if the result is dropped and nobody else holds it, the clip is destroyed.
    ClipPtr held = std::move(*it);
    children_.erase(it);
    held->parent_ = nullptr;
    return held;
}

void Clip::removeAllChildren() {
    for (auto& c : children_)
        c->parent_ = nullptr;
    children_.clear();
}

ClipPtr Clip::removeFromParent() {
    return parent_ ? parent_->removeChild(this) : nullptr;
}

int Clip::childIndex(const Clip* c) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[static_cast<std::size_t>(i)].get() == c) return i;
    return -1;
}

// The index is the final position: moving A to 2 in [A, B, C] gives [B, C, A]. Unlike addChildAt()
// this leaves placedBy_ alone, so the next buildFrame() puts a timeline child back in timeline
// order.
void Clip::setChildIndex(Clip* c, int index) {
    int from = childIndex(c);
    if (from < 0) return;
    index = std::clamp(index, 0, numChildren() - 1);
    ClipPtr held = std::move(children_[static_cast<std::size_t>(from)]);
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(held));
}

void Clip::swapChildren(Clip* a, Clip* b) {
    int ia = childIndex(a), ib = childIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
}

bool Clip::isDescendantOf(const Clip* root) const {
    for (const Clip* at = this; at; at = at->parent_)
        if (at == root) return true;
    return false;
}

// --- timeline ---

std::string Clip::currentLabel() const {
    if (!symbol_) return {};
    for (const auto& [label, f] : symbol_->labels)
        if (f == frame_) return label;
    return {};
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    frame = std::clamp(frame, 1, totalFrames());
    // Going to the current frame stops playback but does not rebuild, so the children stay exactly
    // as they are.
    if (frame == frame_) return;
    frame_ = frame;
    buildFrame(frame);
}

bool Clip::gotoAndStop(std::string_view label) {
    int f = symbol_ ? symbol_->labelFrame(label) : 0;
    // An unknown label changes nothing, not even whether the clip is playing.
    if (f <= 0) return false;
    gotoAndStop(f);
    return true;
}

void Clip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    play();
}

bool Clip::gotoAndPlay(std::string_view label) {
    int f = symbol_ ? symbol_->labelFrame(label) : 0;
    if (f <= 0) return false;
    gotoAndPlay(f);
    return true;
}

void Clip::nextFrame() {
    gotoAndStop(frame_ + 1);
}
void Clip::prevFrame() {
    gotoAndStop(frame_ - 1);
}

// Moves this clip alone by one frame; its children are not advanced here.
void Clip::advance(Random& random) {
    if (!playing_) return;
    int next = frame_ >= totalFrames() ? 1 : frame_ + 1;
    // A random loop goes on from its first frame, or in place of going back to it, at
    // a random frame of the loop.
    if (symbol_ && symbol_->randomLoop && (frame_ == 1 || next == 1)) {
        auto [lo, hi] = *symbol_->randomLoop;
        next = std::clamp(random.between(lo, hi), 1, totalFrames());
    }
    // A playing clip with a single frame always arrives back at 1, and this test spares it a
    // rebuild on each step.
    if (next != frame_) {
        frame_ = next;
        buildFrame(next);
    }
}

// Rebuilds the timeline's children for a frame. A child on both frames (the same
// timeline item, or the same name showing the same symbol) is kept with whatever the
// game changed on it; children added by code stay where they are.
void Clip::buildFrame(int frame) {
    if (!symbol_) return;
    const auto& itemIndices = symbol_->frameItems[static_cast<std::size_t>(frame - 1)];

    // Taking a child out of this list leaves a null slot. That prevents one clip from serving two
    // items and marks, for the last loop, which children were kept.
    std::vector<ClipPtr> old;
    old.swap(children_);
    auto takeKept = [&old](const ItemDef& item) -> ClipPtr {
        for (auto& c : old) {
            if (!c || !c->placedBy_) continue;
            bool same = c->placedBy_ == &item || (!item.name.empty() && c->name == item.name &&
                                                  item.kind == ItemDef::Kind::Instance &&
                                                  c->placedBy_->kind == ItemDef::Kind::Instance &&
                                                  c->symbol_ == item.symbol);
            if (same) return std::move(c);
        }
        return nullptr;
    };

    std::vector<ClipPtr> timeline;
    timeline.reserve(itemIndices.size());
    for (int index : itemIndices) {
        const ItemDef& item = symbol_->items[static_cast<std::size_t>(index)];
        ClipPtr c = takeKept(item);
        if (!c) {
            if (item.kind == ItemDef::Kind::Instance) {
                if (!item.symbol) continue;
                c = instantiate(*item.symbol, item.name, item.frame);
            } else {
                c = make(item.name);
                if (item.kind == ItemDef::Kind::Shape && item.graphics) {
                    c->graphics_ = std::const_pointer_cast<Graphics>(item.graphics);
                    c->graphicsShared_ = true;
                } else if (item.kind == ItemDef::Kind::Text && item.text) {
                    c->text_ = std::make_unique<TextField>(*item.text);
                } else if (item.kind == ItemDef::Kind::Image) {
                    c->image_ = item.image;
                }
            }
            // Placement is applied to newly made clips only; a kept child retains the position,
            // alpha and visibility the game gave it.
            c->x = item.x, c->y = item.y;
            c->scaleX = item.scaleX, c->scaleY = item.scaleY;
            c->rotation = item.rotation, c->alpha = item.alpha;
            c->visible = item.visible, c->tint = item.tint;
        }
        // A child kept by name now belongs to another item, so the tag is renewed for the
        // comparison at the next frame change.
        c->placedBy_ = &item;
        c->parent_ = this;
        timeline.push_back(std::move(c));
    }

    // Children made by code keep their index as far as the new list allows.
    children_ = std::move(timeline);
    for (std::size_t i = 0; i < old.size(); ++i) {
        ClipPtr& c = old[i];
        if (!c) continue;
        if (c->placedBy_) {
            c->parent_ = nullptr; // a timeline child of the old frame: gone
            continue;
        }
        // With old children [t0, t1, code] and a new timeline of one, the code child goes from
        // index 2 to min(2, 1) = 1, behind the timeline's child.
        auto at = std::min(i, children_.size());
        children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(c));
    }
}

// --- own content ---

Graphics& Clip::graphics() {
    if (!graphics_) {
        graphics_ = std::make_shared<Graphics>();
    } else if (graphicsShared_) {
        graphics_ = std::make_shared<Graphics>(*graphics_);
    }
    graphicsShared_ = false;
    return *graphics_;
}

TextField& Clip::makeTextField() {
    if (!text_) text_ = std::make_unique<TextField>();
    return *text_;
}

void Clip::makeSolid(double width, double height, Color color) {
    Graphics& g = graphics();
    g.clear();
    g.rect(0, 0, width, height, color);
}

// --- geometry ---

Matrix Clip::worldMatrix() const {
    Matrix m = localMatrix();
    for (const Clip* at = parent_; at; at = at->parent_)
        m = at->localMatrix() * m;
    return m;
}

// Brings the stage point into the parent's space, because hitTestLocal() undoes this clip's own
// matrix itself.
bool Clip::hitTest(Point stagePoint) const {
    Matrix toParent = parent_ ? parent_->worldMatrix() : Matrix{};
    return hitTestLocal(toParent.inverse().apply(stagePoint));
}

// Text and images count as full rectangles, edges included. Visibility and alpha are not
// considered; shownOnStage() answers that separately.
bool Clip::hitTestLocal(Point parentPoint) const {
    Point local = localMatrix().inverse().apply(parentPoint);
    if (graphics_ && graphics_->hitTest(local)) return true;
    if (text_ && local.x >= 0 && local.y >= 0 && local.x <= text_->width &&
        local.y <= text_->height)
        return true;
    if (image_ && local.x >= 0 && local.y >= 0 && local.x <= image_->width &&
        local.y <= image_->height)
        return true;
    for (const auto& c : children_)
        if (c->hitTestLocal(local)) return true;
    return false;
}

// A null space gives stage coordinates. Otherwise the result is expressed in that clip's own
// coordinates, by undoing its world matrix.
Rect Clip::bounds(const Clip* space) const {
    Matrix toSpace = worldMatrix();
    if (space) toSpace = space->worldMatrix().inverse() * toSpace;
    return boundsIn(toSpace);
}

Rect Clip::boundsIn(const Matrix& toSpace) const {
    Rect r;
    if (graphics_) r = r.unite(toSpace.mapRect(graphics_->bounds()));
    if (text_) r = r.unite(toSpace.mapRect({0, 0, text_->width, text_->height}));
    if (image_)
        r = r.unite(toSpace.mapRect(
            {0, 0, static_cast<double>(image_->width), static_cast<double>(image_->height)}));
    for (const auto& c : children_)
        r = r.unite(c->boundsIn(toSpace * c->localMatrix()));
    return r;
}

// One hidden or fully transparent ancestor is enough to hide the clip. Being attached to the stage
// is not checked, so a detached visible clip also returns true.
bool Clip::shownOnStage() const {
    for (const Clip* at = this; at; at = at->parent_)
        if (!at->visible || at->alpha <= 0) return false;
    return true;
}

} // namespace platform
