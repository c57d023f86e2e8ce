// The boxes (view 26, act 7): Mr Bimlow has been cut into five boxes, stacked upside down
// with the pieces out of line. The player opens the boxes, drags them into the right
// order (head at the top) and lines the pieces up; the boxes close one by one. Knocked
// away from the top down, they leave Mr Bimlow standing whole; two taps on him end the act.
#include "BoxesTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr const char* kStackedKey = "boxes_win";
constexpr int kMostBoxes = 10;
constexpr int kBoxes = 5; // b5 belongs at the top (place 0), b1 at the bottom (place 4)
constexpr int kClosed = 1;
constexpr int kOpen = 2;
constexpr int kBimlowBowing = 2;

constexpr double kPlaceHeight = 78; // the stack's places are 78 apart, from y 78 down
constexpr double kPieceStep = 75;   // how much lower each box's piece sits than the one above
constexpr double kLineUp = 20;      // how far a piece may lie from the top one's line
constexpr double kLeftmost = -300;  // where the boxes may stand
constexpr double kRightmost = -150;
constexpr double kHighest = 60;
constexpr double kLowest = 400;
constexpr double kNeatLeft = -245; // a closed stack on entering stands neatly here
constexpr double kNeatRight = -235;
constexpr double kBottomBox = 350; // the shadow lies under the box below this
constexpr double kWinX = -200;     // where Mr Bimlow takes his bow after the act
constexpr double kOffLeft = -800;  // where knocked boxes fly to
constexpr double kOffRight = 380;
constexpr double kLanding = 380;
constexpr double kCloseStep = 0.3; // seconds between the boxes closing
constexpr int kLastToClose = 4;

double placeY(std::size_t place) {
    return kPlaceHeight * static_cast<double>(place + 1);
}

// The place box bZ belongs at.
int placeOf(int z) {
    return kBoxes - z;
}

void openDoorSound(wereld1& world, double delay = 0) {
    world.unitEngine()->sounds().playSound(anyOf(world, "Closet_Door_Opens", 3), 0.7, delay);
}

} // namespace

bool stackHolds(std::span<const StackedBox> stack) {
    if (stack.empty()) return false;
    const double line = stack.front().x + stack.front().pieceX;
    for (std::size_t place = 0; place < stack.size(); ++place) {
        const StackedBox& box = stack[place];
        if (box.num != static_cast<int>(place)) return false;
        if (std::abs(box.x + box.pieceX - line) > kLineUp) return false;
    }
    return true;
}

void BoxesTrick::makeBoxes(const WorldItem& object) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    platform::Random& random = engine.random();
    const bool onPodium = world.currentPos <= kPodium;
    const bool won = engine.getStatus(keys::kWin) != 0;
    const bool stacked = engine.getStatus(kStackedKey) != 0;
    if (platform::Clip* vloer = object->child("vloer"); vloer && !onPodium) vloer->visible = true;

    boxes_.clear();
    for (int z = 0; z < kMostBoxes; ++z) {
        platform::ClipPtr clip = object->childPtr("b" + std::to_string(z));
        if (!clip) continue;
        platform::ClipPtr piece = clip->childPtr("bimlow");
        if (piece) {
            lowerOnce(*piece, z);
            piece->x = random.range(10, 90);
        }
        clip->x = random.range(kLeftmost, kRightmost);
        boxes_.push_back({clip, piece, placeOf(z), won});
        if (won) {
            clip->visible = false;
        } else if (stacked) {
            // Closed in a neat stack, each box at its own place.
            clip->x = random.range(kNeatLeft, kNeatRight);
            clip->y = placeY(static_cast<std::size_t>(placeOf(z)));
        }
    }

    // Mr Bimlow whole is hidden behind the stack, and out of sight until it is right.
    platform::Clip* bimlow = object->child("bimlow");
    if (bimlow) bimlow->visible = won || stacked;
    if (won && bimlow) {
        bimlow->x = kWinX;
        bimlow->y += 20;
        bimlow->gotoAndStop(kBimlowBowing);
        win_ = end_ = true;
    } else if (stacked && bimlow) {
        bimlow->stop();
        win_ = true;
        if (!boxes_.empty()) bimlow->x = boxes_.front().clip->x;
    }
    if (!onPodium) {
        orderByHeight();
        for (std::size_t place = 0; place < boxes_.size(); ++place)
            boxes_[place].clip->y = placeY(place);
    }
    platform::Clip* schaduw = object->child("schaduw");
    for (const Box& box : boxes_)
        if (schaduw && box.clip->y > kBottomBox) {
            schaduw->x = box.clip->x;
            break;
        }
}

void BoxesTrick::clickBoxes(const WorldItem& object, int, bool release) {
    if (!object) return;
    if (win_) {
        if (release && engine().getStatus(kStackedKey) != 0) tapClosedStack(object);
        return;
    }
    if (!release) {
        Box* box = boxUnder();
        if (!box || box->clip->currentFrame() != kOpen) return;
        engine().makeDragThing(box->clip, kLeftmost, kRightmost, kHighest, kLowest);
        object->bringToFront(box->clip.get());
        return;
    }
    if (dragged()) {
        restack(object);
        return;
    }
    if (Box* box = boxUnder(); box && box->clip->currentFrame() == kClosed) {
        box->clip->gotoAndStop(kOpen);
        openDoorSound(world);
    }
}

void BoxesTrick::updateBoxes(const WorldItem& object) {
    if (!object || !dragged()) return;
    platform::Clip* schaduw = object->child("schaduw");
    const auto lowest =
        std::max_element(boxes_.begin(), boxes_.end(),
                         [](const Box& a, const Box& b) { return a.clip->y < b.clip->y; });
    if (!schaduw || lowest == boxes_.end()) return;
    const double toward = lowest->clip->x - schaduw->x;
    if (std::abs(toward) > 5) schaduw->x += toward > 0 ? 1 : -1;
}

// Each box's piece sits lower in it than the one above, by its box's number. The podium
// sets its miniature up again as the curtain opens, so a piece is lowered only once.
void BoxesTrick::lowerOnce(platform::Clip& piece, int z) {
    for (const platform::ClipRef& done : lowered_)
        if (done.lock().get() == &piece) return;
    lowered_.push_back(piece.weak_from_this());
    piece.y += kPieceStep * (z - 1);
}

// The boxes in the order they stand, the highest first.
void BoxesTrick::orderByHeight() {
    std::stable_sort(boxes_.begin(), boxes_.end(),
                     [](const Box& a, const Box& b) { return a.clip->y < b.clip->y; });
}

// A box let go: the stack settles into its places, and may now be right.
void BoxesTrick::restack(const WorldItem& object) {
    orderByHeight();
    for (std::size_t place = 0; place < boxes_.size(); ++place)
        world.tween(boxes_[place].clip, 0.3, {{Prop::Y, placeY(place)}});
    engine().sounds().playSound(anyOf(world, "Cabinet_Rearrange", 4), 0.7);

    std::vector<StackedBox> stack;
    for (const Box& box : boxes_)
        stack.push_back({box.num, box.clip->x, box.piece ? box.piece->x : 0});
    if (stackHolds(stack)) closeBoxes(object);
}

// The stack is right: the boxes close one after another from the top, and Mr Bimlow
// stands whole behind them.
void BoxesTrick::closeBoxes(const WorldItem& object) {
    win_ = true;
    for (std::size_t place = 0; place < boxes_.size(); ++place) {
        const double delay = kCloseStep * static_cast<double>(place);
        const Box& box = boxes_[place];
        openDoorSound(world, delay);
        world.later(delay, [this, clip = box.clip, num = box.num] {
            clip->gotoAndStop(kClosed);
            if (num == kLastToClose) engine().makeStatus(kStackedKey);
        });
    }
    const Box& top = boxes_.front();
    if (platform::Clip* bimlow = object->child("bimlow")) {
        bimlow->x = top.clip->x + (top.piece ? top.piece->x : 0);
        bimlow->visible = true;
    }
}

// Taps on the closed stack: the top box, or the one under a knocked-away box, flies off;
// the others only wobble. Once all are gone, Mr Bimlow bows, and then the act is over.
void BoxesTrick::tapClosedStack(const WorldItem& object) {
    if (platform::Clip* bimlow = object->child("bimlow");
        end_ && bimlow && world.clickedOn(bimlow)) {
        tapBimlow(*bimlow);
        return;
    }
    for (std::size_t place = 0; place < boxes_.size(); ++place) {
        Box& box = boxes_[place];
        if (box.weg || !world.clickedOn(box.clip.get())) continue;
        if (place == 0 || boxes_[place - 1].weg) {
            knockAway(object, place);
        } else {
            const double shake = engine().random().range(-5, 5);
            world.tweenFrom(box.clip, 0.5, {{Prop::X, box.clip->x + shake}},
                            timing(0, Ease::ElasticOut));
        }
        return;
    }
}

void BoxesTrick::knockAway(const WorldItem& object, std::size_t place) {
    Box& box = boxes_[place];
    box.weg = true;
    engine().sounds().playSound(anyOf(world, "Woosh", 10), 0.7);
    // Boxes fly off to alternate sides; the last one always to the right.
    const bool last = place + 1 == boxes_.size();
    const bool even = place % 2 == 0;
    const double toX = even && !last ? kOffLeft : kOffRight;
    world.tween(box.clip, 0.7, {{Prop::X, toX}, {Prop::Rotation, even ? -10.0 : 10.0}});
    world.tween(box.clip, 0.3, {{Prop::Y, kLanding}}, timing(0.2));
    if (!last) return;
    end_ = true;
    if (platform::Clip* schaduw = object->child("schaduw")) schaduw->alpha = 0;
}

void BoxesTrick::tapBimlow(platform::Clip& bimlow) {
    if (bimlow.currentFrame() == kBimlowBowing) {
        winNow(world);
        return;
    }
    bimlow.gotoAndStop(kBimlowBowing);
    engine().sounds().playSound("Trick_Complete_Jingle2", 0.8);
}

// The box under the pointer that is drawn on top.
BoxesTrick::Box* BoxesTrick::boxUnder() {
    Box* found = nullptr;
    int shownAt = -1;
    for (Box& box : boxes_) {
        platform::Clip* parent = box.clip->parent();
        const int at = parent ? parent->childIndex(box.clip.get()) : -1;
        if (at > shownAt && world.clickedOn(box.clip.get())) {
            found = &box;
            shownAt = at;
        }
    }
    return found;
}

BoxesTrick::Box* BoxesTrick::dragged() {
    const DragControl& drag = engine().drag();
    if (!drag.dragging()) return nullptr;
    for (Box& box : boxes_)
        if (drag.dragPart() == box.clip.get()) return &box;
    return nullptr;
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::BoxesTrick>() {
    using namespace words;
    using Unit = stage::BoxesTrick;
    static constexpr TapRow taps[] = {{26, ANY, PR, always, CLICK(clickBoxes)}};
    static constexpr ObjectRow setUp[] = {{26, 1, MAKE(makeBoxes)}};
    static constexpr ObjectRow everyFrameAfter[] = {{26, 1, MAKE(updateBoxes)}};
    static constexpr MiniatureRow miniatures[] = {{"boxes", 26}};
    static constexpr StatusReset resets[] = {{stage::kStackedKey}};
    static constexpr UnitDeclaration unit{.taps = taps,
                                          .setUp = setUp,
                                          .everyFrameAfter = everyFrameAfter,
                                          .miniatures = miniatures,
                                          .resets = resets};
    return unit;
}
// clang-format on
