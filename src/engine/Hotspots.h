#pragma once

#include "WorldItem.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"

#include <vector>

namespace engine {

class managerScreen;

// The player's help for a stuck moment: while the hotspot key is held (Space, or a
// second finger held down with the first), every shown object of the view that a tap
// or a drag reaches (a row of the tap table for this position and this object, and a
// part being dragged or turned) is outlined. Where the object's unit declares the parts
// that answer taps (`routes::TapPart`), those of them that answer in the object's present
// frame are outlined instead of the whole object: in a trick, the hat and then the
// raised arm, not the whole stage. It shows where, not what: the outline is
// the same for every object, and nothing else of the view changes; the outlines take
// no taps.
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
    // The outlines' layer while shown.
    const platform::ClipPtr& layer() const { return layer_; }

    // True when a tap-table row of the position shown reaches the object.
    bool reachable(int objectNumber) const;
    // Adds the parts of the object its unit declares as answering taps in its present
    // frame; false when none are declared for that frame (the whole object answers).
    bool answeringParts(const WorldItem& object, std::vector<const platform::Clip*>& parts) const;

private:
    void collect(std::vector<platform::Rect>& areas, std::vector<int>& numbers) const;
    void draw(const std::vector<platform::Rect>& areas);
    void keepAboveWorld();

    managerScreen& engine_;
    platform::ClipPtr layer_;
    std::vector<int> outlined_;
    std::vector<platform::Rect> areas_;
};

} // namespace engine
