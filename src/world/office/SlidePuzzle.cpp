// The sliding-picture puzzle. Six pieces of a picture lie on six spots in the wrong
// order; a piece dropped nearest another spot changes places with the piece there. The
// order is kept in the status list "paintings", so both views of the puzzle show the
// same picture. Solving it in either view swings the painting aside in both.
#include "SlidePuzzle.h"

#include "OfficeParts.h"
#include "SlidePieces.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Trace.h"
#include "services/Sounds.h"

#include <algorithm>
#include <memory>
#include <string>

namespace engine::office {

namespace {

using platform::Clip;
using platform::ClipPtr;
using platform::Ease;
using platform::Prop;

constexpr const char* kOrder = "paintings";
constexpr const char* kSolved = "paintings_klaar";
constexpr int kCloseUp = 76;
constexpr int kPainting = 79;
constexpr int kWall = 4;
constexpr int kPasswordPaper = 89;
constexpr int kMatches = 1;
constexpr int kWhole = 2; // the clip's frame once solved
constexpr int kMatchesTaken = 3;
constexpr int kTiltedPiece = 5;

ClipPtr pieceOf(const Clip& puzzle, int n) {
    return puzzle.childPtr("p" + std::to_string(n));
}
Clip* spotOf(const Clip& puzzle, int n) {
    return puzzle.child("s" + std::to_string(n));
}

// A stored order that is not the six pieces in some order is not used.
bool usable(const std::vector<int>& list) {
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> pieces = SlidePieces::start();
    std::sort(pieces.begin(), pieces.end());
    return sorted == pieces;
}

} // namespace

void SlidePuzzle::makePaintings(const WorldItem& object) {
    if (!object) return;
    list_ = SlidePieces::start();
    if (const core::StoreList stored = engine().getStatusArray(kOrder)) {
        if (usable(*stored))
            list_ = *stored;
        else
            platform::trace("paintings: the stored order is not six pieces; starting afresh");
    }
    placePieces(*object, false);
    if (Clip* painting = object->child("schilderij")) painting->gotoAndStop(kWhole);
}

// Each spot's piece shows its part of the picture and lies on the spot.
void SlidePuzzle::placePieces(Clip& puzzle, bool glide) {
    for (std::size_t spot = 0; spot < list_.size(); ++spot) {
        const Clip* place = spotOf(puzzle, static_cast<int>(spot));
        const ClipPtr piece = pieceOf(puzzle, list_[spot]);
        if (!place || !piece) continue;
        piece->gotoAndStop(list_[spot] + 1);
        if (glide)
            world.tween(piece, 0.3, {{Prop::X, place->x}, {Prop::Y, place->y}});
        else
            piece->x = place->x, piece->y = place->y;
    }
}

void SlidePuzzle::clickPaintings(const WorldItem& object, int, bool release) {
    if (!object) return;
    Clip& puzzle = *object;
    if (!release) {
        grabPiece(object);
        return;
    }
    if (dragged_ >= 0) {
        dropPiece(object);
        return;
    }
    UnitEngine& e = engine();
    const int frame = puzzle.currentFrame();
    // The password paper stays readable once the matches are taken (frame 3), so that the
    // laptop's password cannot be lost by taking the matches first.
    if (frame >= kWhole && tappedShown(world, puzzle.child("briefje"))) {
        e.moveRoom(kPasswordPaper);
    } else if (frame == kWhole && tappedShown(world, puzzle.child("matches"))) {
        e.setFrame(object, kMatchesTaken, kWall);
        e.setInventory(kMatches);
    } else if (frame == 1 && world.clickedOn(puzzle.child("schilderij"))) {
        e.moveRoom(kCloseUp);
    }
}

void SlidePuzzle::grabPiece(const WorldItem& object) {
    if (engine().getStatus(kSolved) != 0) return;
    for (int n = 0; n < kSpots; ++n) {
        const ClipPtr piece = pieceOf(*object, n);
        if (!piece || !world.clickedOn(piece.get())) continue;
        dragged_ = n;
        object->bringToFront(piece.get());
        engine().makeDragThing(piece, -1000, 1000, -1000, 1000);
        engine().sounds().playRadio("slider", 0.1, true);
        return;
    }
}

// The dragged piece changes places with the piece on the spot nearest to it.
void SlidePuzzle::dropPiece(const WorldItem& object) {
    Clip& puzzle = *object;
    const ClipPtr piece = pieceOf(puzzle, dragged_);
    std::vector<platform::Point> spots;
    for (std::size_t spot = 0; spot < list_.size(); ++spot) {
        const Clip* place = spotOf(puzzle, static_cast<int>(spot));
        spots.push_back(place ? platform::Point{place->x, place->y} : platform::Point{1e9, 1e9});
    }
    if (piece)
        SlidePieces::drop(list_, dragged_, SlidePieces::closestSpot(spots, {piece->x, piece->y}));
    dragged_ = -1;
    placePieces(puzzle, true);
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.3);
    UnitEngine& e = engine();
    e.makeStatusArray(kOrder, std::make_shared<std::vector<int>>(list_));
    if (SlidePieces::solved(list_)) solve(object);
}

// The picture is whole: the painting swings aside in this view and in the other one.
void SlidePuzzle::solve(const WorldItem& object) {
    UnitEngine& e = engine();
    e.makeStatus(kSolved);
    if (object->currentFrame() != 1) return;
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.7);
    const int other = world.currentPos == kCloseUp ? kPainting : kCloseUp;
    e.setFrame(object, kWhole, kWall);
    e.setOtherFrame(1, kWhole, other);
    e.setOtherFrame(other, kWhole, kWall);
    placePieces(*object, false);
    if (const ClipPtr painting = object->childPtr("schilderij")) {
        painting->gotoAndStop(kWhole);
        world.tweenFrom(painting, 0.7, {{Prop::Rotation, -10}},
                        platform::after(0, Ease::ElasticOut));
    } else if (const ClipPtr tilted = pieceOf(*object, kTiltedPiece)) {
        world.tween(tilted, 0.7, {{Prop::Rotation, 10}}, platform::after(0, Ease::ElasticOut));
    }
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration&
engine::routes::declarationOf<engine::office::SlidePuzzle>() {
    using namespace words;
    using Unit = office::SlidePuzzle;
    static constexpr TapRow taps[] = {
        {W, 76, R, always, MOVE(76)},
        {76, 1, PR, always, CLICK(clickPaintings)},
        {W, 79, R, always, MOVE(79)},
        {79, 1, PR, always, CLICK(clickPaintings)},
    };
    static constexpr ObjectRow setUp[] = {
        {W, 79, MAKE(makePaintings)},
        {79, 1, MAKE(makePaintings)},
        {W, 76, MAKE(makePaintings)},
        {76, 1, MAKE(makePaintings)},
    };
    static constexpr ObjectRow everyFrameAfter[] = {{79, 1, SLIDER}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrameAfter = everyFrameAfter};
    return unit;
}
// clang-format on
