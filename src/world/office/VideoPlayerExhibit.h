#pragma once

#include "engine/Puzzle.h"

namespace engine::office {

// The video player (view 71): a tape from the inventory goes in, plays, stops and comes
// out again; one picture of the first tape hides card 17.
class VideoPlayerExhibit : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeSpeler(const WorldItem& object);
    void clickSpeler(const WorldItem& object, int selectedNum, bool release);
    void updateSpeler(const WorldItem& object);

private:
    void insert(const WorldItem& object, bool dorrinsTape);
    void eject(const WorldItem& object);
    void play(const WorldItem& object);
    void nextPicture(const WorldItem& object);
    bool pressed(const WorldItem& object, const char* button, const char* sound);

    bool ejecting_ = false;
    bool playing_ = false;
};

} // namespace engine::office
