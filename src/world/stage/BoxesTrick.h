#pragma once

#include "engine/Puzzle.h"
#include "platform/Clip.h"

#include <span>
#include <vector>

namespace engine::stage {

// A box of the stack as the arrangement test sees it, from the top place down.
struct StackedBox {
    int num = 0;       // the place the box belongs at (b5 is 0, b1 is 4)
    double x = 0;      // the box's x
    double pieceX = 0; // the x of the piece of Mr Bimlow inside it
};
// True when every box is at its own place and the pieces line up under the top one.
bool stackHolds(std::span<const StackedBox> stack);

// The boxes (view 26, act 7): Mr Bimlow cut into five stacked boxes. The player opens
// them, restacks them in the right order with the pieces lined up, and once they have
// closed knocks them away from the top down to find him whole.
class BoxesTrick : public Puzzle {
public:
    using Puzzle::Puzzle;

    void makeBoxes(const WorldItem& object);
    void clickBoxes(const WorldItem& object, int selectedNum, bool release);
    void updateBoxes(const WorldItem& object);

    // For tests: the boxes are stacked right (and closing or closed); all knocked away.
    bool solved() const { return win_; }
    bool atEnd() const { return end_; }

private:
    struct Box {
        platform::ClipPtr clip;
        platform::ClipPtr piece; // its `bimlow`
        int num = 0;
        bool weg = false; // knocked away
    };

    void lowerOnce(platform::Clip& piece, int z);
    void orderByHeight();
    void restack(const WorldItem& object);
    void closeBoxes(const WorldItem& object);
    void tapClosedStack(const WorldItem& object);
    void knockAway(const WorldItem& object, std::size_t place);
    void tapBimlow(platform::Clip& bimlow);
    Box* boxUnder();
    Box* dragged();

    std::vector<Box> boxes_; // by place once the view is laid out, top first
    std::vector<platform::ClipRef> lowered_;
    bool win_ = false; // the arrangement is solved
    bool end_ = false; // every box has been knocked away
};

} // namespace engine::stage
