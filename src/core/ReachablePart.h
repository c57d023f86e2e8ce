#pragma once

#include "platform/Clip.h"

#include <cstdint>

namespace core {

// One thing that a tap or a drag reaches now: a shown node and what it stands for. The
// hover set is a list of these (BaseClass::reachable): the pointer shows a hand over
// them, the hotspot reveal outlines the world's ones, and anything that walks the view
// part by part can walk the same list.
struct ReachablePart {
    enum class Kind : std::uint8_t {
        button, // a button of the pointer router (menus, pop-ups, the HUD)
        object, // a view's object with a tap row here, answering as a whole
        part,   // a named part of such an object that its unit declares as answering
        held,   // a part being dragged or turned
        arrow,  // one of the room engine's arrows
        item,   // an item in a shown inventory slot
        tab,    // the inventory's tab that slides it open
    };
    platform::Clip* clip = nullptr;
    Kind kind = Kind::object;
    int object = -1; // the view's object number for `object` and `part`, else -1

    bool operator==(const ReachablePart&) const = default;
};

} // namespace core
