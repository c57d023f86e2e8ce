// The show's counter of acts: how a trick is won and how the act selection clears the
// tricks for a fresh performance.
#include "ShowProgress.h"

#include "engine/UnitEngine.h"
#include "engine/wereld1.h"
#include "engine/wereld1Routes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::stage {

namespace {

constexpr int kPodium = 10;

} // namespace

void winNow(wereld1& world) {
    if (!world.attached()) return;
    UnitEngine& engine = *world.unitEngine();
    engine.moveRoom(kPodium);
    engine.makeStatus("win", 1);
}

void resetAllLevels(wereld1& world) {
    if (!world.attached()) return;
    UnitEngine& engine = *world.unitEngine();
    for (const routes::StatusReset& reset : routes::statusResets()) {
        const std::string name(reset.key);
        switch (reset.kind) {
        case routes::StatusReset::Kind::value:
            engine.makeStatus(name, 0);
            break;
        case routes::StatusReset::Kind::numbered:
            for (int n = reset.first; n <= reset.last; ++n)
                engine.makeStatus(name + std::to_string(n), 0);
            break;
        case routes::StatusReset::Kind::array:
            engine.makeStatusArray(name, std::make_shared<std::vector<int>>());
            break;
        }
    }
}

} // namespace engine::stage
