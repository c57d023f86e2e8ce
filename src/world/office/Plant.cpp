// The plant (view 92). A press tilts it and ruffles its leaves, a release lets it swing
// back; after three pulls the next press throws it over.
#include "Plant.h"

#include "OfficeParts.h"
#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "services/Sounds.h"
#include "world/SharedKeys.h"

namespace engine::office {

namespace {

using platform::Ease;
using platform::Prop;

constexpr int kPullsBeforeItFalls = 3;
constexpr double kFall = 600;

} // namespace

void Plant::clickPlant(const WorldItem& object, int, bool release) {
    if (!object) return;
    const bool fallen = engine().getStatus(keys::kPlantDown) != 0;
    if (!release) {
        if (step_ >= kPullsBeforeItFalls && !fallen)
            tipOver(object);
        else
            pull(object);
    } else if (!fallen) {
        letGo(object);
    }
}

void Plant::tipOver(const WorldItem& object) {
    world.tween(object.clip, 0.3, {{Prop::Rotation, -90}});
    world.tween(object.clip, 0.6, {{Prop::Y, object->y + kFall}}, timing(0.2));
    engine().makeStatus(keys::kPlantDown);
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.7);
    engine().sounds().playSound("Pot_Cracks", 0.7);
}

// The leaves are the plant's child clips (the pot is drawn on the plant itself).
void Plant::pull(const WorldItem& object) {
    world.tween(object.clip, 0.3, {{Prop::Rotation, -5.0 - 5.0 * step_}});
    for (const platform::ClipPtr& leaf : object->children()) {
        if (!leaf->symbol()) continue;
        const double rest = rest_.try_emplace(leaf.get(), leaf->rotation).first->second;
        leaf->rotation = rest;
        world.tween(leaf, 0.7, {{Prop::Rotation, rest - randomIn(engine().random(), 0, 15)}});
    }
}

void Plant::letGo(const WorldItem& object) {
    world.tween(object.clip, 0.7, {{Prop::Rotation, 0}}, timing(0, Ease::BounceOut));
    for (const platform::ClipPtr& leaf : object->children()) {
        const auto rest = rest_.find(leaf.get());
        if (rest == rest_.end()) continue;
        world.tween(leaf, 0.7 + randomIn(engine().random(), 0, 1),
                    {{Prop::Rotation, rest->second}});
    }
    ++step_;
    engine().sounds().playSound(anyOf(engine().random(), "Woosh", 10), 0.4);
}

} // namespace engine::office

// ---- The unit as the engine reads it: its rows, its miniature, its resets, its parts ----
#include "engine/UnitDeclaration.h"

// clang-format off
template <>
const engine::routes::UnitDeclaration& engine::routes::declarationOf<engine::office::Plant>() {
    using namespace words;
    using Unit = office::Plant;
    static constexpr TapRow taps[] = {{92, 1, PR, always, CLICK(clickPlant)}};
    static constexpr UnitDeclaration unit{.taps = taps};
    return unit;
}
// clang-format on
