/*
 * Turns a script's target into a point on the stage. A point target is answered directly; for the
 * others targetClip() finds the clip by path, button or slot, and the aim then picks its origin or
 * a point that hits its shape. Failures travel as text, each step passing on the reason it was
 * given or wording its own. Clips are only borrowed here, not created or freed.
 */
#include "Targets.h"

#include "../Clip.h"
#include "../Runtime.h"

#include <algorithm>
#include <array>

namespace platform::scenario {

Lookup findPath(Runtime& runtime, ScenarioHost& host, std::string_view path) {
    // Without a dot, find() gives npos and substr() takes the whole path as the root's name.
    std::string_view rootName = path.substr(0, path.find('.'));
    Clip* clip = nullptr;
    if (rootName == "stage") {
        clip = runtime.stage.get();
    } else {
        Answer<Clip*> root = host.root(rootName);
        // Only a refused root sets `unavailable`; an empty root or a missing child is plain
        // absence.
        if (!root) return {nullptr, root.why, true};
        clip = *root.value;
        if (!clip)
            return {nullptr, "path " + std::string(path) + " not found (" + std::string(rootName) +
                                 " is empty)"};
    }
    // Offset of the dot ending the part already walked, or the path's size. For "stage.menu.ok" it
    // goes 5, 10, 13, and the text before it names the parent in the error.
    std::size_t done = rootName.size();
    while (done < path.size()) {
        std::size_t start = done + 1;
        std::size_t end = std::min(path.find('.', start), path.size());
        std::string_view name = path.substr(start, end - start);
        // An empty part, as in "stage." or "stage..ok", is looked up as a child with an empty
        // name.
        Clip* next = clip->child(name);
        if (!next)
            return {nullptr, "path " + std::string(path) + " not found (no child \"" +
                                 std::string(name) + "\" in " + std::string(path.substr(0, done)) +
                                 ")"};
        clip = next;
        done = end;
    }
    return {clip, {}};
}

// Takes up to 1 + 20*20 + 100*100 = 10401 hit tests, the full number when nothing hits. A shape
// that slips between the points of the fine grid gives no point.
std::optional<Point> pressPoint(const Clip& clip) {
    Rect box = clip.bounds();
    if (box.empty()) return std::nullopt;
    Point centre{box.x + box.width / 2, box.y + box.height / 2};
    // The centre of the box can lie outside the shape, as with a ring or an L.
    if (clip.hitTest(centre)) return centre;
    // A coarse grid finds most shapes quickly; the fine one finds thin strokes.
    for (int cells : std::array{20, 100}) {
        for (int row = 0; row < cells; ++row) {
            for (int col = 0; col < cells; ++col) {
                // Tests the middle of each cell: a box 100 wide gives 2.5, 7.5 up to 97.5 on the
                // coarse grid, so no test falls on the box's edge.
                Point p{box.x + (col + 0.5) * box.width / cells,
                        box.y + (row + 0.5) * box.height / cells};
                if (clip.hitTest(p)) return p;
            }
        }
    }
    return std::nullopt;
}

std::string stagePath(const Clip& clip) {
    std::string path;
    // Climbs from the clip and puts each name in front: "ok", "menu.ok", "stage.menu.ok". A clip
    // without a parent is written "stage", even when it is not the runtime's.
    for (const Clip* c = &clip; c; c = c->parent())
        path = (c->parent() ? c->name : std::string("stage")) + (path.empty() ? "" : ".") + path;
    return path;
}

namespace {

// A button or slot answer can hold a value that is itself a null clip; locate() checks for that
// separately.
Answer<Clip*> targetClip(Runtime& runtime, ScenarioHost& host, const Target& target) {
    switch (target.kind) {
    case Target::Kind::Path: {
        Lookup found = findPath(runtime, host, target.name);
        if (!found.clip) return Answer<Clip*>::none(found.why);
        return Answer<Clip*>::of(found.clip);
    }
    case Target::Kind::Button:
        return host.button(target.name);
    case Target::Kind::Slot:
        return host.slotClip(target.slot);
    case Target::Kind::Point:
        break;
    }
    return Answer<Clip*>::none("a point has no node");
}

} // namespace

Answer<Point> locate(Runtime& runtime, ScenarioHost& host, const Target& target, Aim aim) {
    if (target.kind == Target::Kind::Point) return Answer<Point>::of(target.point);
    Answer<Clip*> clip = targetClip(runtime, host, target);
    if (!clip) return Answer<Point>::none(clip.why);
    // The host did answer, but with a null clip, so no reason came along and one is worded here.
    if (!*clip.value) return Answer<Point>::none(describe(target) + " has no display node");
    const Clip& node = **clip.value;
    // The origin needs no filled shape, so this aim also works for a clip with nothing to hit.
    if (aim == Aim::Origin) return Answer<Point>::of(node.localToGlobal({0, 0}));
    std::optional<Point> inside = pressPoint(node);
    if (!inside) return Answer<Point>::none(describe(target) + " has no filled point to press");
    return Answer<Point>::of(*inside);
}

std::string describe(const Target& target) {
    switch (target.kind) {
    case Target::Kind::Path:
        return target.name;
    case Target::Kind::Button:
        return "button \"" + target.name + "\"";
    case Target::Kind::Slot:
        return "slot " + std::to_string(target.slot);
    case Target::Kind::Point:
        break;
    }
    return formatNumber(target.point.x) + " " + formatNumber(target.point.y);
}

} // namespace platform::scenario
