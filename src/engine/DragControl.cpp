#include "DragControl.h"

#include <cmath>
#include <numbers>

namespace engine {

using platform::Clip;
using platform::Point;

namespace {

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// The pointer's direction seen from (cx, cy): 0 degrees straight below, 90 to the right.
double pointerAngle(Point pointer, double cx, double cy) {
    return degrees(std::atan2(pointer.x - cx, pointer.y - cy));
}

} // namespace

Point DragControl::levelOffset(const Clip& part) {
    Point offset{0, 0};
    const Clip* level = part.parent();
    for (int i = 0; i < 3 && level; ++i, level = level->parent()) {
        offset.x += level->x;
        offset.y += level->y;
    }
    return offset;
}

double DragControl::shownRotation(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}

Clip* DragControl::dragPart() const {
    return dragThing_ ? dragThing_->part.lock().get() : nullptr;
}

Clip* DragControl::turnPart() const {
    return draaiThing_ ? draaiThing_->part.lock().get() : nullptr;
}

Clip* DragControl::inventoryItem() const {
    return dragInventory_ ? dragInventory_->item.lock().get() : nullptr;
}

void DragControl::makeDragThing(const platform::ClipPtr& part, Point pointer, double minX,
                                double maxX, double minY, double maxY) {
    if (!part) return;
    DragThing& d = dragThing_.emplace();
    d.part = part;
    d.boundery = true;
    Point offset = levelOffset(*part);
    if (minX != -1) {
        d.minX = minX;
        d.maxX = maxX;
        d.startX = part->x - (pointer.x - offset.x);
    }
    if (minY != -1) {
        d.minY = minY;
        d.maxY = maxY;
        d.startY = part->y - (pointer.y - offset.y);
    }
    d.targetX = part->x;
    d.targetY = part->y;
}

void DragControl::makeDraaiThing(const platform::ClipPtr& part, Point pointer, double minR,
                                 double maxR, double slow) {
    if (!part) return;
    DraaiThing& t = draaiThing_.emplace();
    t.part = part;
    Point offset = levelOffset(*part);
    t.lastAngle = pointerAngle(pointer, part->x + offset.x, part->y + offset.y);
    t.startR = t.lastAngle + part->rotation;
    t.slow = slow;
    if (minR != -1) t.minR = minR;
    if (maxR != -1) t.maxR = maxR;
    t.targetR = part->rotation;
}

// The item's parent may be scaled (the inventory is sized to the screen), so the pointer
// is converted into the parent's units both here and in the follow step; the item then
// stays where it was grabbed under the pointer.
void DragControl::makeDragInventory(const platform::ClipPtr& item, Point pointer) {
    if (!item) return;
    DragInventory& d = dragInventory_.emplace();
    d.item = item;
    Point offset = levelOffset(*item);
    const Clip* parent = item->parent();
    double sx = parent && parent->scaleX != 0 ? parent->scaleX : 1;
    double sy = parent && parent->scaleY != 0 ? parent->scaleY : 1;
    d.startX = item->x - (pointer.x - offset.x) / sx;
    d.startY = item->y - (pointer.y - offset.y) / sy;
    d.targetX = item->x;
    d.targetY = item->y;
}

void DragControl::follow(Point pointer, const Clip& stage) {
    if (Clip* part = dragPart(); part && part->isDescendantOf(&stage)) {
        followDrag(*dragThing_, *part, pointer);
    } else if (Clip* item = inventoryItem(); item && item->isDescendantOf(&stage)) {
        followInventory(*dragInventory_, *item, pointer);
    } else if (Clip* turned = turnPart()) {
        followTurn(*draaiThing_, *turned, pointer);
    }
}

void DragControl::followDrag(DragThing& d, Clip& part, Point pointer) {
    Point offset = levelOffset(part);
    if (d.minX) {
        d.targetX = d.startX + pointer.x - offset.x;
        if (d.targetX < *d.minX)
            d.targetX = *d.minX;
        else if (d.targetX > *d.maxX)
            d.targetX = *d.maxX;
        part.x -= (part.x - d.targetX) * kFollow;
    }
    if (d.minY) {
        d.targetY = d.startY + pointer.y - offset.y;
        if (d.targetY < *d.minY)
            d.targetY = *d.minY;
        else if (d.targetY > *d.maxY)
            d.targetY = *d.maxY;
        part.y -= (part.y - d.targetY) * kFollow;
    }
}

void DragControl::followInventory(DragInventory& d, Clip& item, Point pointer) {
    Point offset = levelOffset(item);
    const Clip* parent = item.parent();
    double sx = parent && parent->scaleX != 0 ? parent->scaleX : 1;
    double sy = parent && parent->scaleY != 0 ? parent->scaleY : 1;
    d.targetX = d.startX + (pointer.x - offset.x) / sx;
    d.targetY = d.startY + (pointer.y - offset.y) / sy;
    item.x -= (item.x - d.targetX) * kFollow;
    item.y -= (item.y - d.targetY) * kFollow;
}

// The target follows the pointer's turn since the last frame, which is the pointer's
// angle around the part plus the angle it had to the part's rotation at the start, taken
// the short way round. A part that only turns clockwise is a ratchet: turning the pointer
// back does not pile up, so circling anticlockwise leaves the part where it is.
void DragControl::followTurn(DraaiThing& t, Clip& part, Point pointer) {
    Point offset = levelOffset(part);
    double angle = pointerAngle(pointer, part.x + offset.x, part.y + offset.y);
    double rotation = shownRotation(part.rotation);
    t.targetR += -shownRotation(angle - t.lastAngle);
    t.lastAngle = angle;
    while (t.targetR - rotation > 180)
        t.targetR -= 360;
    while (t.targetR - rotation < -180)
        t.targetR += 360;
    if (t.onlyRight && t.targetR < rotation) t.targetR = rotation;
    rotation = shownRotation(rotation + (t.targetR - rotation) * kTurn * t.slow);
    if (t.maxR) {
        if (rotation > *t.maxR) rotation = *t.maxR;
        if (rotation < 0 && rotation + 360 > *t.maxR) rotation = *t.maxR;
    }
    part.rotation = rotation;
}

} // namespace engine
