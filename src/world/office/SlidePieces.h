#pragma once

// The sliding-picture puzzle as rules, apart from its view: the list gives, for each
// spot, the number of the piece on it; a piece dropped nearest another spot swaps places
// with the piece there.
#include "platform/Geometry.h"

#include <vector>

namespace engine::office {

class SlidePieces {
public:
    // The pieces' order at the start: spot i holds piece kStart[i].
    static std::vector<int> start() { return {5, 3, 2, 1, 0, 4}; }

    // The spot nearest the point (the smallest sum of the horizontal and vertical
    // distance), the first of equals; -1 when there are none.
    static int closestSpot(const std::vector<platform::Point>& spots, platform::Point at);
    // The spot that holds `piece`, or -1.
    static int spotOf(const std::vector<int>& list, int piece);
    // Drops `piece` on `spot`: it and the piece there change places.
    static void drop(std::vector<int>& list, int piece, int spot);
    // Every spot holds its own piece.
    static bool solved(const std::vector<int>& list);
};

} // namespace engine::office
