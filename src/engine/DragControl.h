#pragma once

#include "platform/Clip.h"
#include "platform/Geometry.h"

#include <optional>

namespace engine {

// A part of a view being dragged after the pointer, within bounds. Positions are in the
// part's parent's units: the pointer is converted by taking off the x (or y) of the
// part's parent and the two levels above it (object, world, engine).
struct DragThing {
    platform::ClipRef part;
    bool boundery = true;
    std::optional<double> minX, maxX, minY, maxY; // an axis moves only when it has bounds
    double startX = 0, startY = 0;                // part position minus converted pointer
    double targetX = 0, targetY = 0;
};

// An inventory item dragged out of its slot; the conversion also undoes the parent's
// scale, so the item stays under the pointer.
struct DragInventory {
    platform::ClipRef item;
    double startX = 0, startY = 0;
    double targetX = 0, targetY = 0;
};

// A part turned around its origin by circling the pointer around it.
struct DraaiThing {
    platform::ClipRef part;
    double startR = 0;          // angle between the part's rotation and the pointer at the start
    double slow = 1;            // speed factor
    std::optional<double> minR; // kept for the handler; it does not limit the turn
    std::optional<double> maxR; // the largest rotation shown, in degrees
    bool onlyRight = false;     // set by the handler: the part only turns clockwise
    double targetR = 0;
    double lastAngle = 0; // the pointer's direction from the part in the last frame
};

// The engine's drag and turn controls: at most one runs at a time. A handler starts
// one on a press; the engine moves the part every frame and ends the control on the
// release. Handlers may end a control early with `endDrag` / `endTurn` and test
// `dragging` / `turning`.
class DragControl {
public:
    static constexpr double kFollow = 0.2; // share of the remaining way moved per frame
    static constexpr double kTurn = 0.1;   // share of the remaining angle per frame

    void makeDragThing(const platform::ClipPtr& part, platform::Point pointer, double minX = -1,
                       double maxX = -1, double minY = -1, double maxY = -1);
    void makeDraaiThing(const platform::ClipPtr& part, platform::Point pointer, double minR = -1,
                        double maxR = -1, double slow = 1);
    void makeDragInventory(const platform::ClipPtr& item, platform::Point pointer);

    // The follow step of one frame: only the first control that applies moves (a dragged
    // part or item only while it is still below `stage`). Allocates nothing.
    void follow(platform::Point pointer, const platform::Clip& stage);

    bool dragging() const { return dragThing_.has_value(); }
    bool turning() const { return draaiThing_.has_value(); }
    bool draggingInventory() const { return dragInventory_.has_value(); }
    // A drag or turn of a world part.
    bool worldControl() const { return dragging() || turning(); }

    DragThing* dragThing() { return dragThing_ ? &*dragThing_ : nullptr; }
    DraaiThing* draaiThing() { return draaiThing_ ? &*draaiThing_ : nullptr; }
    DragInventory* dragInventory() { return dragInventory_ ? &*dragInventory_ : nullptr; }
    platform::Clip* dragPart() const;
    platform::Clip* turnPart() const;
    platform::Clip* inventoryItem() const;

    void endDrag() { dragThing_.reset(); }
    void endTurn() { draaiThing_.reset(); }
    void endInventoryDrag() { dragInventory_.reset(); }

    // The pointer in the units of `part`'s parent, counting only the x and y offsets of
    // the parent and the two levels above it.
    static platform::Point levelOffset(const platform::Clip& part);
    // Rotation wrapped into (-180, 180], as the display reports it.
    static double shownRotation(double degrees);

private:
    void followDrag(DragThing& d, platform::Clip& part, platform::Point pointer);
    void followInventory(DragInventory& d, platform::Clip& item, platform::Point pointer);
    void followTurn(DraaiThing& t, platform::Clip& part, platform::Point pointer);

    std::optional<DragThing> dragThing_;
    std::optional<DraaiThing> draaiThing_;
    std::optional<DragInventory> dragInventory_;
};

} // namespace engine
