// The things (view 35, act 9): eight things stand on a table, the ones lifted so far and
// the next one marked with a star. Lifting the right one marks the next and shuffles the
// row; lifting any other one shows a bomb that explodes, and the row is laid out afresh
// from the first thing. Under the eighth thing Mr Bimlow appears; a tap on him ends the act.
#include "ThingsTrick.h"

#include "ShowProgress.h"
#include "StageShow.h"
#include "core/BaseClass.h"
#include "engine/UnitEngine.h"
#include "engine/objectClass.h"
#include "engine/wereld1.h"
#include "platform/Random.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

#include <deque>
#include <string>

namespace engine::stage {

namespace {

using platform::Ease;
using platform::Prop;

constexpr const char* kStepKey = "spullen_step";
constexpr int kMostThings = 20;
constexpr int kLastThing = 8;   // the thing Mr Bimlow hides under
constexpr int kMarked = 10;     // a thing's frame plus this: the same thing, marked
constexpr double kSpacing = 47; // the row's places: x 47 Z - 15
constexpr double kFirstX = -15;
constexpr double kLiftHeight = 50;
constexpr double kResting = 10;      // a thing lifted less than this still rests
constexpr double kHiddenAway = -460; // Mr Bimlow's place on the podium after the act
constexpr int kStreaks = 20;

double placeX(std::size_t place) {
    return kSpacing * static_cast<double>(place) + kFirstX;
}

platform::Clip* part(const platform::ClipPtr& thing, const char* name) {
    return thing ? thing->child(name) : nullptr;
}

} // namespace

int ThingsTrick::step() const {
    return engine().getStatus(kStepKey);
}

void ThingsTrick::makeSpullen(const WorldItem& object) {
    if (!object) return;
    UnitEngine& engine = this->engine();
    if (step() <= 0) engine.makeStatus(kStepKey, 1);
    things_.clear();
    for (int z = 0; z < kMostThings; ++z) {
        platform::ClipPtr clip = object->childPtr("d" + std::to_string(z));
        if (!clip) continue;
        platform::Clip* binnen = clip->child("binnen");
        if (binnen) binnen->gotoAndStop(z <= step() ? z + kMarked : z);
        if (platform::Clip* bom = clip->child("bom")) bom->visible = false;
        things_.push_back({clip, z, binnen ? binnen->y : 0});
    }
    platform::Clip* bimlow = object->child("bimlow");
    if (engine.getStatus(keys::kWin) == 0) {
        if (bimlow) bimlow->visible = false;
        resetSpullen(object, false, true);
        return;
    }
    if (platform::Clip* last = object->child("d" + std::to_string(kLastThing)))
        last->visible = false;
    if (bimlow && world.currentPos <= kPodium) bimlow->y = kHiddenAway;
}

void ThingsTrick::resetSpullen(const WorldItem& object, bool move, bool start) {
    if (!object) return;
    omhoog_ = false;
    platform::Random& random = engine().random();
    std::deque<Thing*> row;
    for (Thing& thing : things_) {
        if (!move && !start)
            row.push_back(&thing);
        else if (random.next() < 0.5)
            row.push_front(&thing);
        else
            row.push_back(&thing);
    }
    for (std::size_t place = 0; place < row.size(); ++place) {
        Thing& thing = *row[place];
        platform::Clip& clip = *thing.clip;
        if (platform::Clip* bom = clip.child("bom")) bom->visible = false;
        platform::ClipPtr binnen = clip.childPtr("binnen");
        if (binnen) binnen->y = thing.restY;
        if (move) {
            world.tween(thing.clip, random.range(0.3, 0.5), {{Prop::X, placeX(place)}},
                        timing(0.2));
            if (binnen)
                world.tweenFrom(binnen, 0.7, {{Prop::ScaleY, 0.9}}, timing(0, Ease::ElasticOut));
            continue;
        }
        clip.x = placeX(place);
        if (!start) world.objects->fallDown(thing.clip);
    }
}

void ThingsTrick::clickSpullen(const WorldItem& object, int, bool release) {
    if (!object || !release) return;
    platform::Clip* bimlow = object->child("bimlow");
    if (bimlow && bimlow->visible && world.clickedOn(bimlow)) {
        winNow(world);
        return;
    }
    if (omhoog_ || (bimlow && bimlow->visible)) return;
    Thing* thing = thingUnder();
    if (!thing) return;
    platform::Clip* binnen = part(thing->clip, "binnen");
    if (binnen && binnen->y < thing->restY - kResting) return;
    lift(object, *thing);
}

void ThingsTrick::lift(const WorldItem& object, Thing& thing) {
    omhoog_ = true;
    engine().sounds().playSound(anyOf(world, "Item_Liftup", 3), 0.8);
    if (thing.number != step()) {
        explode(object, thing);
        return;
    }
    if (thing.number == kLastThing) {
        engine().makeStatus(keys::kWin);
        if (platform::ClipPtr bimlow = object->childPtr("bimlow")) {
            bimlow->visible = true;
            world.tweenFrom(bimlow, 0.5, {{Prop::Y, bimlow->y + 100}});
        }
        thing.clip->visible = false;
        engine().sounds().playSound("Trick_Complete_Jingle3", 0.8);
        return;
    }
    platform::ClipPtr binnen = thing.clip->childPtr("binnen");
    if (!binnen) {
        rightThing(object, thing);
        return;
    }
    world.tween(binnen, 0.7, {{Prop::Y, thing.restY - kLiftHeight}},
                timing(0, Ease::BackOut, [this, object, thing] { rightThing(object, thing); }));
}

// The right thing is up: the next one is marked, the row shuffles, and it sinks back.
void ThingsTrick::rightThing(const WorldItem& object, const Thing& thing) {
    engine().makeStatus(kStepKey, step() + 1);
    mark(step());
    engine().sounds().playSound(anyOf(world, "Wand_Swish", 3), 0.3);
    resetSpullen(object, true);
    if (platform::ClipPtr binnen = thing.clip->childPtr("binnen"))
        world.tweenFrom(binnen, 0.3, {{Prop::Y, thing.restY - kLiftHeight}});
}

// A wrong thing: up it goes over a bomb, which explodes; the row starts again.
void ThingsTrick::explode(const WorldItem& object, const Thing& thing) {
    if (platform::Clip* bom = thing.clip->child("bom")) {
        bom->visible = true;
        bom->gotoAndStop(1);
    }
    const auto blast = [this, object, clip = thing.clip] {
        engine().sounds().playSound("Bomb_Explode", 0.3);
        engine().makeStatus(kStepKey, 1);
        platform::Random& random = engine().random();
        if (platform::ClipPtr ontploffing = object->childPtr("ontploffing")) {
            ontploffing->x = clip->x;
            for (int n = 0; n < kStreaks; ++n) {
                platform::Clip* streak = ontploffing->child("b" + std::to_string(n));
                platform::ClipPtr binnen = streak ? streak->childPtr("binnen") : nullptr;
                if (!binnen) continue;
                binnen->scaleX = 0;
                binnen->scaleY = random.range(3, 5);
                world.tweenFrom(binnen, random.range(0.3, 0.5),
                                {{Prop::ScaleY, 0}, {Prop::ScaleX, 3}});
            }
            if (platform::ClipPtr rond = ontploffing->childPtr("rond")) {
                rond->scaleX = rond->scaleY = 100;
                rond->alpha = 0;
                world.tweenFrom(rond, 1, {{Prop::Alpha, 1}});
            }
        }
        // Back to the first thing: it alone is marked again.
        for (const Thing& each : things_)
            if (platform::Clip* binnen = part(each.clip, "binnen"))
                binnen->gotoAndStop(each.number);
        mark(step());
        resetSpullen(object);
    };
    platform::ClipPtr binnen = thing.clip->childPtr("binnen");
    if (!binnen) {
        blast();
        return;
    }
    world.tween(binnen, 0.7, {{Prop::Y, thing.restY - kLiftHeight}},
                timing(0, Ease::BackOut, blast));
}

void ThingsTrick::mark(int number) {
    for (const Thing& thing : things_)
        if (thing.number == number)
            if (platform::Clip* binnen = part(thing.clip, "binnen"))
                binnen->gotoAndStop(number + kMarked);
}

// The shown thing under the pointer.
ThingsTrick::Thing* ThingsTrick::thingUnder() {
    for (Thing& thing : things_)
        if (thing.clip->visible && world.clickedOn(thing.clip.get())) return &thing;
    return nullptr;
}

} // namespace engine::stage

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
namespace engine::stage {
namespace {

// The podium's miniature shows the trick's frame 2: Mr Bimlow behind the table.
void spullenShown(wereld1& world, const WorldItem& miniature) {
    miniature->gotoAndStop(2);
    world.setUpAs(35, miniature);
}

} // namespace
} // namespace engine::stage

template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::stage::ThingsTrick>() {
    using namespace words;
    using Unit = stage::ThingsTrick;
    static constexpr TapRow taps[] = {{35, ANY, R, always, CLICK(clickSpullen)}};
    static constexpr ObjectRow setUp[] = {{35, 1, MAKE(makeSpullen)}};
    static constexpr MiniatureRow miniatures[] = {preparedBy("spullen", 35, &stage::spullenShown)};
    static constexpr StatusReset resets[] = {{stage::kStepKey}};
    static constexpr UnitDeclaration unit{
        .taps = taps, .setUp = setUp, .miniatures = miniatures, .resets = resets};
    return unit;
}
// clang-format on
