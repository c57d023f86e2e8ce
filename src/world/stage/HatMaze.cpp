// The hat maze (view 31, act 10): Mr Bimlow taps the start hat h0 and a dove flies
// straight out of its opening. Every hat it meets must face it with its opening: the dove
// goes in, and out of the partner hat (h1 leads to h2, h3 to h4, h5 to h6, h7 to h8),
// flying on the way that hat faces; h9 is the last hat. A hat turned the wrong way, or
// the edge of the stage, ends the flight in a puff of feathers; a dove that goes into an
// even hat (a partner, the way back) is simply gone and can start again. The player turns
// h1 to h8 by holding them (they turn anticlockwise while held and settle on the nearest
// 22.5 degrees). Nothing is stored: the hats are turned off their right places afresh on
// every entry.
//
// Coordinates are the trick's own: the stage's edges are x -220 and 700, y 70 and 610.
#include "HatMaze.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "platform/Library.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <cmath>
#include <numbers>
#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kHats = 10; // h0 the start hat, h9 the last
constexpr int kStartHat = 0;
constexpr int kLastHat = 9;
constexpr int kFirstTurning = 1;
constexpr int kLastTurning = 8;
constexpr double kOffRight = 45; // each turning hat starts this far off, either way
constexpr double kGrabTurn = -15;
constexpr double kHeldTurn = -2; // per frame
constexpr double kSnap = 22.5;

constexpr double kDoveSpeed = 4;         // per frame, along its heading
constexpr double kNear = 40;             // x distance plus y distance to a hat
constexpr double kOpeningTolerance = 15; // degrees between the dove's way and the opening
constexpr double kStageLeft = -220, kStageRight = 700, kStageTop = 70, kStageBottom = 610;

constexpr int kFeathers = 5;
constexpr double kFeatherFloor = 600;
constexpr double kFeatherFall = 50; // units per second

// A hat's opening faces its rotation - 90 degrees: a dove leaves it that way and enters
// it flying the opposite way.
constexpr double kOpeningOffset = 90;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The difference of two angles, the short way round (-180 to 180).
double angleBetween(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

double nearestSnap(double degrees) {
    return std::round(degrees / kSnap) * kSnap;
}

platform::ClipPtr hatOf(const platform::Clip& maze, int n) {
    return maze.childPtr("h" + std::to_string(n));
}

bool offStage(const platform::Clip& dove) {
    return dove.y > kStageBottom || dove.x < kStageLeft || dove.y < kStageTop ||
           dove.x > kStageRight;
}

} // namespace

void HatMaze::makeDuif(const WorldItem& object) {
    if (!object) return;
    platform::Random& random = engine().random();
    for (int n = kFirstTurning; n <= kLastTurning; ++n)
        if (platform::ClipPtr hat = hatOf(*object, n))
            hat->rotation += random.between(0, 1) == 0 ? kOffRight : -kOffRight;
    if (platform::Clip* arm = object->child("arm")) armRest_ = arm->rotation;
    backToStart(*object);
    if (platform::ClipPtr start = hatOf(*object, kStartHat)) start->visible = false;
}

void HatMaze::clickDuif(const WorldItem& object, int, bool release) {
    if (!object) return;
    if (!release) {
        for (int n = kFirstTurning; n <= kLastTurning; ++n) {
            platform::ClipPtr hat = hatOf(*object, n);
            if (hat && world.clickedOn(hat.get())) {
                holdHat(object, hat);
                return;
            }
        }
        return;
    }
    if (draaier_) {
        snapHeldHat();
        return;
    }
    const platform::ClipPtr start = hatOf(*object, kStartHat);
    const platform::Clip* dove = object->child("duif");
    if (start && dove && !dove->visible && world.clickedOn(start.get())) launch(*object);
}

void HatMaze::updateDuif(const WorldItem& object) {
    if (!object) return;
    if (draaier_) draaier_->rotation += kHeldTurn;
    platform::Clip* dove = object->child("duif");
    if (dove && dove->visible && !goInside_) fly(object, *dove);
}

// A held hat turns until it is let go; the release reaches the maze wherever it is.
void HatMaze::holdHat(const WorldItem& object, const platform::ClipPtr& hat) {
    engine().tweens().killTweensOf(hat.get());
    draaier_ = hat;
    hat->rotation += kGrabTurn;
    engine().sounds().playRadio("Hat_Rotate", 0.8);
    if (platform::ClipPtr vlak = object->childPtr("vlak")) engine().makeDragThing(vlak);
}

void HatMaze::snapHeldHat() {
    const platform::ClipPtr hat = std::move(draaier_);
    const double settled = nearestSnap(hat->rotation);
    const platform::ClipRef held = hat;
    world.tween(hat, 0.3, {{Prop::Rotation, settled}}, then([held] {
                    // Kept between -180 and 180, as the hats were placed.
                    if (platform::ClipPtr h = held.lock())
                        h->rotation = angleBetween(h->rotation, 0);
                }));
    engine().sounds().stopRadio();
}

void HatMaze::launch(const platform::Clip& maze) {
    platform::ClipPtr dove = maze.childPtr("duif");
    platform::ClipPtr start = hatOf(maze, kStartHat);
    dove->rotation = start->rotation - kOpeningOffset;
    dove->visible = true;
    dove->scaleX = dove->scaleY = 1;
    outHoed_ = kStartHat;
    if (platform::ClipPtr arm = maze.childPtr("arm")) {
        arm->rotation = armRest_;
        world.tweenFrom(arm, 0.7, {{Prop::Rotation, armRest_ + 10}}, timing(0, Ease::ElasticOut));
    }
    engine().sounds().playSound(anyOf(world, "Pigeon_Fly", 3), 0.7);
}

// One frame of the flight: on along its way, into the first hat it meets or into
// feathers, or off the stage.
void HatMaze::fly(const WorldItem& object, platform::Clip& dove) {
    dove.x += kDoveSpeed * std::cos(radians(dove.rotation));
    dove.y += kDoveSpeed * std::sin(radians(dove.rotation));
    for (int n = 0; n < kHats; ++n) {
        platform::ClipPtr hat = hatOf(*object, n);
        if (!hat || n == outHoed_ || (n == kStartHat && !gestart_)) continue;
        if (std::abs(dove.x - hat->x) + std::abs(dove.y - hat->y) >= kNear) continue;
        const double off = angleBetween(dove.rotation - kOpeningOffset, hat->rotation);
        if (std::abs(off) < kOpeningTolerance)
            enter(object, hat, n);
        else
            crash(object);
        return;
    }
    if (offStage(dove)) crash(object);
}

void HatMaze::enter(const WorldItem& object, const platform::ClipPtr& hat, int number) {
    goInside_ = true;
    platform::ClipPtr dove = object->childPtr("duif");
    world.tween(dove, 0.3,
                {{Prop::X, hat->x}, {Prop::Y, hat->y}, {Prop::ScaleX, 0}, {Prop::ScaleY, 0}},
                then([this, object, number] { cameInto(object, number); }));
    engine().sounds().playSound(anyOf(world, "Thing_DissapearsInHat", 9), 0.7);
}

void HatMaze::cameInto(const WorldItem& object, int number) {
    gestart_ = true;
    if (number == kLastHat)
        win();
    else if (number % 2 == 1)
        comeOut(*object, number + 1);
    else
        backToStart(*object);
}

// Out of the partner hat, the way its opening faces.
void HatMaze::comeOut(const platform::Clip& maze, int number) {
    platform::ClipPtr dove = maze.childPtr("duif");
    platform::ClipPtr hat = hatOf(maze, number);
    if (!dove || !hat) {
        backToStart(maze);
        return;
    }
    dove->x = hat->x;
    dove->y = hat->y;
    dove->scaleX = dove->scaleY = 1;
    dove->rotation = hat->rotation - kOpeningOffset;
    outHoed_ = number;
    goInside_ = false;
    engine().sounds().playSound(anyOf(world, "Pigeon_Fly", 3), 0.7);
}

// The dove bursts into feathers that drift to the floor.
void HatMaze::crash(const WorldItem& object) {
    engine().sounds().playSound("Pigeon_Explode", 0.8);
    platform::Clip* dove = object->child("duif");
    const platform::Library& library = engine().library();
    platform::Random& random = engine().random();
    for (int n = 0; dove && n < kFeathers; ++n) {
        platform::ClipPtr feather = library.create("veertjeMC", "veer" + std::to_string(n));
        if (!feather) break;
        feather->x = dove->x;
        feather->y = dove->y;
        feather->rotation = random.range(-180, 180);
        object->addChild(feather);
        const double seconds = std::abs(kFeatherFloor - dove->y) / kFeatherFall + 0.1;
        world.tween(feather, seconds,
                    {{Prop::Rotation, 0},
                     {Prop::Y, random.range(kFeatherFloor, kFeatherFloor + 30)},
                     {Prop::X, dove->x + random.range(-50, 50)}});
        const platform::ClipRef fallen = feather;
        world.later(random.range(9, 13), [fallen] {
            if (platform::ClipPtr f = fallen.lock()) f->removeFromParent();
        });
    }
    backToStart(*object);
}

// The dove waits, unseen, in the start hat.
void HatMaze::backToStart(const platform::Clip& maze) {
    platform::Clip* dove = maze.child("duif");
    platform::ClipPtr start = hatOf(maze, kStartHat);
    if (dove && start) {
        dove->x = start->x;
        dove->y = start->y;
    }
    if (dove) dove->visible = false;
    goInside_ = false;
    outHoed_ = -1;
    gestart_ = false;
}

void HatMaze::win() {
    engine().makeStatus(keys::kWin);
    world.later(1, [this] { winNow(world); });
    engine().sounds().playSound("Trick_Complete_Jingle6", 0.8);
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::HatMaze>() {
    using namespace words;
    using Unit = stage::HatMaze;
    static constexpr TapRow taps[] = {{31, 1, PR, always, CLICK(clickDuif)}};
    static constexpr ObjectRow setUp[] = {{31, 1, MAKE(makeDuif)}};
    static constexpr ObjectRow everyFrame[] = {{31, 1, MAKE(updateDuif)}};
    static constexpr MiniatureRow miniatures[] = {{"duif", 31}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .everyFrame = everyFrame, .miniatures = miniatures};
    return unit;
}
// clang-format on
