#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"

#include <array>
#include <optional>

namespace engine::stage {

// The mirror (view 48, act 18): Mr Bimlow's evil reflection shows a thing, and the
// player lays the same thing on the table, eight in a row.
class SpiegelTrick : public Puzzle {
public:
    static constexpr int kThings = 8;

    using Puzzle::Puzzle;

    void makeSpiegel(const WorldItem& object);
    void clickSpiegel(const WorldItem& object, int selectedNum, bool release);

private:
    void lightMirror(const WorldItem& object);
    void dropThings(const WorldItem& object);
    void pickUp(const WorldItem& object, const platform::ClipPtr& thing);
    void takeFromTable(const WorldItem& object);
    void layOnTable(const WorldItem& object, platform::Clip& thing);
    void returnHome(const platform::ClipPtr& thing, std::optional<platform::Point> from);
    void showReflection(const WorldItem& object, int frame, const char* sound);
    void fire(const WorldItem& object);
    platform::Clip* draggedThing(const platform::Clip& trick) const;

    std::array<platform::Point, kThings + 1> home_{}; // by thing number
    int shots_ = 0;
    std::optional<double> gunRestX_;
};

} // namespace engine::stage
