#pragma once

#include "platform/Clip.h"
#include "platform/Geometry.h"

#include <vector>

namespace engine {

class managerScreen;

// The player's help for a stuck moment: while the hotspot key is held (Space, or a
// second finger held down with the first), the world's share of what a tap or a drag
// reaches (Reachable::worldParts: the objects with tap rows here, by the parts their
// units declare as answering now, and a part being dragged or turned) is outlined: in
// a trick, the hat and then the raised arm, not the whole stage. It shows where, not
// what: the outline is the same for every part, and nothing else of the view changes;
// the outlines take no taps.
class Hotspots {
public:
    explicit Hotspots(managerScreen& engine) : engine_(engine) {}
    ~Hotspots();
    Hotspots(const Hotspots&) = delete;
    Hotspots& operator=(const Hotspots&) = delete;

    void show(bool on);
    bool shown() const { return layer_ != nullptr; }
    // Once per frame: the outlines follow their objects and the view.
    void update();

    // The object of each outline now, in number order (-1: a part being dragged or
    // turned); an object outlined by its parts is there once for each part.
    const std::vector<int>& outlined() const { return outlined_; }
    // The node of each outline now, in the same order.
    const std::vector<const platform::Clip*>& outlinedParts() const { return parts_; }
    // The outlines' layer while shown.
    const platform::ClipPtr& layer() const { return layer_; }

private:
    void collect(std::vector<platform::Rect>& areas, std::vector<int>& numbers,
                 std::vector<const platform::Clip*>& parts) const;
    void draw(const std::vector<platform::Rect>& areas);
    void keepAboveWorld();

    managerScreen& engine_;
    platform::ClipPtr layer_;
    std::vector<int> outlined_;
    std::vector<const platform::Clip*> parts_;
    std::vector<platform::Rect> areas_;
};

} // namespace engine
