/*
 * Works out what the pointer can reach in the current view: the panel's items and tab, the arrows,
 * and the world's objects or their declared parts. `all` lists these groups together, `worldParts`
 * gives the world's share, and `at` settles which one part a point reaches. Every call reads the
 * engine's state afresh and keeps nothing, so a result holds only for that moment. The parts carry
 * plain clip pointers and do not keep their clips alive.
 */
#include "Reachable.h"

#include "Inventory.h"
#include "managerScreen.h"
#include "wereld1Routes.h"

#include <string_view>

namespace engine {

using platform::Clip;
using Kind = core::ReachablePart::Kind;

bool Reachable::hasTapRow(int objectNumber) const {
    for (const routes::TapRow& row : routes::tapRows())
        if (routes::matchesPosition(row.position, engine_.currentPos) &&
            routes::matchesObject(row.object, objectNumber))
            return true;
    return false;
}

// The result tells whether a row applies now, not whether a part was found. An object whose
// declared parts are all hidden is therefore not reachable as a whole instead. A `firstFrame` of 0
// applies in every frame; otherwise both ends of the range count.
bool Reachable::declaredParts(const WorldItem& object, std::vector<Part>& parts) const {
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
            // The names are split at spaces: "a b" looks up child `a`, then `b`. At the last name
            // `find` gives `npos`, so `substr` takes the rest and the loop ends.
            const std::size_t space = names.find(' ');
            Clip* part = object->child(names.substr(0, space));
            if (part && part->shownOnStage()) parts.push_back({part, Kind::part, object.num});
            names = space == std::string_view::npos ? std::string_view{} : names.substr(space + 1);
        }
    }
    return declared;
}

void Reachable::addObject(const WorldItem& object, std::vector<Part>& out) const {
    if (!object || !object->shownOnStage() || !hasTapRow(object.num)) return;
    if (!declaredParts(object, out)) out.push_back({object.clip.get(), Kind::object, object.num});
}

std::vector<Reachable::Part> Reachable::worldParts() const {
    std::vector<Part> parts;
    for (const WorldItem& object : engine_.itemArray)
        addObject(object, parts);
    // A part being dragged or turned is reached too, wherever it has gone.
    for (Clip* held : {engine_.drag.dragPart(), engine_.drag.turnPart()})
        if (held && held->shownOnStage()) parts.push_back({held, Kind::held, -1});
    return parts;
}

void Reachable::addInventory(std::vector<Part>& out) const {
    const Inventory& inventory = *engine_.inventory;
    const Clip* panel = inventory.clip().get();
    if (!panel || !panel->shownOnStage()) return;
    // Closed, the panel shows its first column; open, every column it has.
    const int shownSlots = Inventory::kRij * (inventory.isOpen() ? inventory.breed() + 1 : 1);
    // With 4 extra columns `shownSlots` is 30, one more than there are slots, hence the second
    // limit.
    for (int slot = 1; slot <= shownSlots && slot <= Inventory::kSlots; ++slot)
        if (Clip* item = inventory.itemClip(slot);
            item && inventory.itemIn(slot) != 0 && item->shownOnStage())
            out.push_back({item, Kind::item, -1});
    if (Clip* tab = inventory.tab(); tab && inventory.tabShown() && tab->shownOnStage())
        out.push_back({tab, Kind::tab, -1});
}

void Reachable::addArrows(std::vector<Part>& out) const {
    for (const managerScreen::Arrow* arrow : {&engine_.pijlL, &engine_.pijlR, &engine_.pijlD})
        if (arrow->shown() && arrow->clip->shownOnStage())
            out.push_back({arrow->clip, Kind::arrow, -1});
}

std::vector<Reachable::Part> Reachable::all() const {
    std::vector<Part> parts;
    addInventory(parts);
    addArrows(parts);
    const std::vector<Part> world = worldParts();
    parts.insert(parts.end(), world.begin(), world.end());
    return parts;
}

std::optional<Reachable::Part> Reachable::at(platform::Point p) const {
    const auto under = [p](const std::vector<Part>& parts) -> std::optional<Part> {
        for (const Part& part : parts)
            if (part.clip->hitTest(p)) return part;
        return std::nullopt;
    };
    // A tap ends in a release: right of the panel's line that is the inventory's, so
    // only the panel's items and tab are reached there.
    if (const Clip* panel = engine_.inventory->clip().get();
        panel && p.x > panel->x - managerScreen::kPanelLine) {
        // A spot here without an item or tab gives nothing, even if an arrow or object lies behind
        // it.
        std::vector<Part> inventory;
        addInventory(inventory);
        return under(inventory);
    }
    std::vector<Part> arrows;
    addArrows(arrows);
    if (std::optional<Part> arrow = under(arrows)) return arrow;
    // The first object under the point takes the press, as the engine delivers it.
    for (const WorldItem& object : engine_.itemArray) {
        // The search ends at this object even when it has no tap row or the point misses its
        // declared parts, so an object further on in `itemArray` is not reached through it.
        if (!object || !object->hitTest(p)) continue;
        std::vector<Part> parts;
        addObject(object, parts);
        return under(parts);
    }
    return std::nullopt;
}

} // namespace engine
