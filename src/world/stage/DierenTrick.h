#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"
#include "platform/Geometry.h"

#include <array>
#include <optional>

namespace engine::stage {

// The animals trick (view 44, act 15): six holes in a cabinet hide six heads; things
// drop onto a tray one by one, and each must be fed to the hole of the animal it is
// for. A tap on a hole plays its animal's call; a wrong feed starts the order again and
// makes every head peek out once.
class DierenTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeDieren(const WorldItem& object);
    void clickDieren(const WorldItem& object, int selectedNum, bool release);

    // How long each head takes to peek out (and as long to sink back) after a wrong
    // feed, by the wrong feeds counted before it.
    static double peekSeconds(int wrongFeedsBefore);

    // For tests: the six things have been fed in order.
    bool won() const { return won_; }

private:
    static constexpr int kHoleSlots = 10; // holes are looked for as h0 to h9

    struct Hole {
        double restY = 0;
        double restScaleY = 1;
        double headY = 0;
        bool squashing = false;
    };

    bool showingHiddenCard(const platform::Clip& trick) const;
    void takeHiddenCard(const platform::Clip& trick);
    void pickUp(const platform::ClipPtr& thing);
    void squash(const platform::ClipPtr& hole, int number);
    void feed(const WorldItem& object, const platform::ClipPtr& hole, int number,
              const platform::ClipPtr& thing);
    void judge(const platform::Clip& trick, int holeNumber, int thingNumber);
    void showHiddenCard(const platform::Clip& trick);
    void sendBack(const platform::ClipPtr& thing);
    void dropNextThing(const platform::Clip& trick);
    void popUpAllHeads(const platform::Clip& trick);
    void peekAllHeads(const platform::Clip& trick, int wrongFeedsBefore);

    std::optional<platform::Point> thingRest_;
    std::array<Hole, kHoleSlots> holes_{};
    bool restsTaken_ = false;
    bool won_ = false;
};

} // namespace engine::stage
