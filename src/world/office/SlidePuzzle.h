#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <vector>

namespace engine::office {

// The sliding-picture puzzle on wall 4: the picture in its frame (view 79, and wall
// object 79) and its close-up (view 76, and wall object 76). Pieces are dragged onto
// each other's spots until the picture is whole; then the painting swings aside and
// shows the password paper and the matches behind it.
class SlidePuzzle : public Puzzle {
public:
    using Puzzle::Puzzle;

    static constexpr int kSpots = 10; // p0 .. p9 and s0 .. s9; six of each are drawn

    void makePaintings(const WorldItem& object);
    void clickPaintings(const WorldItem& object, int selectedNum, bool release);

    // For tests: the pieces' order as the view shows it.
    const std::vector<int>& list() const { return list_; }

private:
    void placePieces(platform::Clip& puzzle, bool glide);
    void grabPiece(const WorldItem& object);
    void dropPiece(const WorldItem& object);
    void solve(const WorldItem& object);

    std::vector<int> list_;
    int dragged_ = -1; // the piece being dragged
};

} // namespace engine::office
