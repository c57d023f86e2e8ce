#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

namespace engine::stage {

// The hat maze (view 31, act 10): a dove flies straight out of the start hat; the player
// turns eight hats so that it flies into each hat's opening and out of its partner,
// through four pairs, into the last hat.
class HatMaze : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeDuif(const WorldItem& object);
    void clickDuif(const WorldItem& object, int selectedNum, bool release);
    void updateDuif(const WorldItem& object);

    // For tests: the hat being turned (null when none), and whether the dove is going
    // into a hat.
    const platform::Clip* heldHat() const { return draaier_.get(); }
    bool enteringHat() const { return goInside_; }

private:
    void holdHat(const WorldItem& object, const platform::ClipPtr& hat);
    void snapHeldHat();
    void launch(const platform::Clip& maze);
    void fly(const WorldItem& object, platform::Clip& dove);
    void enter(const WorldItem& object, const platform::ClipPtr& hat, int number);
    void cameInto(const WorldItem& object, int number);
    void comeOut(const platform::Clip& maze, int number);
    void crash(const WorldItem& object);
    void backToStart(const platform::Clip& maze);
    void win();

    platform::ClipPtr draaier_; // the hat held and turning
    bool goInside_ = false;     // the dove is going into a hat
    int outHoed_ = -1;          // the hat it last came out of
    bool gestart_ = false;      // it has been through a hat on this flight
    double armRest_ = 0;
};

} // namespace engine::stage
