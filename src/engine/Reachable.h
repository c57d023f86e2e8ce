#pragma once

#include "core/ReachablePart.h"
#include "platform/Geometry.h"

#include <optional>
#include <vector>

namespace engine {

class managerScreen;
struct WorldItem;

// What a tap or a drag reaches in the room engine's view right now, and what a press at
// a point would reach. The world's share: every shown object with a row of the tap
// table for this position and this object, by the parts its unit declares as answering
// in the object's present frame (`routes::TapPart`: in a trick the hat, then the raised
// arm, not the whole stage), else as a whole; and a part being dragged or turned. Then
// the inventory's shown items and tab, and the shown arrows. The hotspot reveal outlines
// the world's share; the pointer shows a hand over all of it.
class Reachable {
public:
    using Part = core::ReachablePart;

    explicit Reachable(const managerScreen& engine) : engine_(engine) {}

    // The world's share, in object number order; dragged and turned parts last.
    std::vector<Part> worldParts() const;
    // The inventory's items and tab, the arrows, then the world's share.
    std::vector<Part> all() const;
    // What a tap at the stage point reaches, found as the engine routes its release:
    // right of the inventory panel's line the panel's items and tab only, then the
    // arrows, then the first object under the point (which answers only where it or a
    // declared part of it is reachable).
    std::optional<Part> at(platform::Point p) const;

private:
    bool hasTapRow(int objectNumber) const;
    // Adds the object's declared answering parts for its present frame; false when its
    // unit declares none for that frame (the whole object answers then).
    bool declaredParts(const WorldItem& object, std::vector<Part>& parts) const;
    void addObject(const WorldItem& object, std::vector<Part>& out) const;
    void addInventory(std::vector<Part>& out) const;
    void addArrows(std::vector<Part>& out) const;

    const managerScreen& engine_;
};

} // namespace engine
