/*
 * Keeps a puzzle as a list whose index is the spot and whose value is the piece there, solved once
 * the two match throughout.
 */
#include "SlidePieces.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace engine::office {

int SlidePieces::closestSpot(const std::vector<platform::Point>& spots, platform::Point at) {
    int best = -1;
    double bestDistance = 0;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const double d = std::abs(spots[i].x - at.x) + std::abs(spots[i].y - at.y);
        // The first spot always counts; on a tie the earlier one stays.
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

int SlidePieces::spotOf(const std::vector<int>& list, int piece) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == piece) return static_cast<int>(i);
    return -1;
}

void SlidePieces::drop(std::vector<int>& list, int piece, int spot) {
    const int from = spotOf(list, piece);
    // Spot -1, closestSpot's answer without spots, changes nothing.
    if (from < 0 || spot < 0 || static_cast<std::size_t>(spot) >= list.size()) return;
    // Dropping piece 2 on spot 1 turns {2, 0, 1} into {0, 2, 1}.
    std::swap(list[static_cast<std::size_t>(from)], list[static_cast<std::size_t>(spot)]);
}

bool SlidePieces::solved(const std::vector<int>& list) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] != static_cast<int>(i)) return false;
    // An empty list passes the loop but is not solved.
    return !list.empty();
}

} // namespace engine::office
